/*
 * Checks the helpers for nearest points and collinearity against tables worked out by hand. A line
 * is given by two points, which may coincide and then stand for a single point. The nearest-point
 * results are compared coordinate by coordinate, while the collinearity tests read the tolerance
 * as a distance from the line.
 */
#include "Math/Lines.h"

#include <gtest/gtest.h>

using Math::Point;

TEST(LinesTest, NearestOnLineAndSegment) {
    // onLine is the foot of the perpendicular on the endless line, onSegment the same foot held
    // between a and b. For (10, 0) against (0, 0)-(10, 10) the parameter is 100 / 200 = 0.5, so
    // both are (5, 5).
    struct Case {
        Point a, b, p;
        Point onLine, onSegment;
    };
    const Case cases[] = {
        {{0, 0}, {10, 0}, {4, 3}, {4, 0}, {4, 0}},              // foot inside
        {{0, 0}, {10, 0}, {-5, 2}, {-5, 0}, {0, 0}},            // before the start
        {{0, 0}, {10, 0}, {15, -2}, {15, 0}, {10, 0}},          // past the end
        {{0, 0}, {10, 10}, {10, 0}, {5, 5}, {5, 5}},            // slanted
        {{3, 4}, {3, 4}, {9, 9}, {3, 4}, {3, 4}},               // no direction
        {{1e8, 1e8}, {1e8 + 2, 1e8}, {1e8 + 1, 0}, {1e8 + 1, 1e8}, {1e8 + 1, 1e8}},  // far out, short
    };
    for (const Case& c : cases) {
        const Point line = Math::NearestOnLine(c.a, c.b, c.p), segment = Math::NearestOnSegment(c.a, c.b, c.p);
        // Near 1e8 neighbouring doubles lie about 1.5e-8 apart, so for the far-out row this margin
        // leaves no room for a rounding error.
        EXPECT_NEAR(line.x, c.onLine.x, 1e-9);
        EXPECT_NEAR(line.y, c.onLine.y, 1e-9);
        EXPECT_NEAR(segment.x, c.onSegment.x, 1e-9);
        EXPECT_NEAR(segment.y, c.onSegment.y, 1e-9);
    }
}

TEST(LinesTest, Collinearity) {
    struct Case {
        Point a, b, c;
        double tolerance;
        bool collinear;
    };
    // The limit itself still counts as collinear. In the last row (1, 0) lies about 0.707 from the
    // line y = x, more than 0.5.
    const Case cases[] = {
        {{0, 0}, {10, 0}, {25, 0}, 0, true},
        {{0, 0}, {10, 0}, {25, 0.5}, 0.5, true},    // on the tolerance
        {{0, 0}, {10, 0}, {25, 0.51}, 0.5, false},
        {{0, 0}, {0, 0}, {7, 3}, 0, true},          // coincident points
        {{0, 0}, {1, 1}, {-1000, -1000}, 0, true},  // behind the first point
        {{0, 0}, {1, 1}, {1, 0}, 0.5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Math::AreCollinear(c.a, c.b, c.c, c.tolerance), c.collinear) << c.c.x << "," << c.c.y;
}

TEST(LinesTest, OneLineWhicheverPointsNameIt) {
    EXPECT_TRUE(Math::AreLinesCollinearAndParallel({0, 0}, {10, 0}, {-50, 0}, {100, 0}, 0));
    EXPECT_FALSE(Math::AreLinesCollinearAndParallel({0, 0}, {10, 0}, {0, 1}, {10, 1}, 0.5));  // parallel only
    EXPECT_FALSE(Math::AreLinesCollinearAndParallel({0, 0}, {10, 0}, {0, 0}, {10, 10}, 0.5));  // crossing
    EXPECT_TRUE(Math::AreLinesCollinearAndParallel({5, 5}, {5, 5}, {0, 0}, {10, 10}, 0));      // a point on it
    EXPECT_FALSE(Math::AreLinesCollinearAndParallel({5, 6}, {5, 6}, {0, 0}, {10, 10}, 0.5));
}
