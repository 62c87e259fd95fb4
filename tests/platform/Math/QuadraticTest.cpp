#include "Math/Quadratic.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Case {
    const char* name;
    double a, b, c;
    std::vector<double> roots;
};

}  // namespace

TEST(QuadraticTest, RootsAscendingAndAccurate) {
    const Case cases[] = {
        {"two roots", 1, -3, 2, {1, 2}},
        {"double root once", 1, 2, 1, {-1}},
        {"no real root", 1, 0, 1, {}},
        {"linear", 0, 2, -4, {2}},
        {"constant", 0, 0, 1, {}},
        {"root at zero", 3, 0, 0, {0}},
        // The textbook formula loses the small root to cancellation.
        {"tiny against large root", 1, -1e8, 1, {1e-8, 1e8}},
        // The plain discriminant rounds to 0 and merges two distinct roots.
        {"nearly double root", 94906265.625, -189812534, 94906268.375, {1, 1.0000000289759583}},
    };
    for (const Case& c : cases) {
        const Math::QuadraticRoots r = Math::SolveQuadratic(c.a, c.b, c.c);
        ASSERT_EQ(r.count, int(c.roots.size())) << c.name;
        for (int i = 0; i < r.count; ++i) EXPECT_NEAR(r.roots[i], c.roots[i], 1e-15 * std::abs(c.roots[i])) << c.name;
    }
}
