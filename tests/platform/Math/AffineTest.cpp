#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "Math/Affine.h"

namespace {

using Math::Affine;
using Math::Point;

Affine Rotation(double degrees) {
    const double r = degrees * std::numbers::pi / 180, c = std::cos(r), s = std::sin(r);
    return Affine::FromRecord(c, -s, 0, s, c, 0);
}

void ExpectNear(const Affine& got, const Affine& want, double tolerance) {
    EXPECT_NEAR(got.d11, want.d11, tolerance);
    EXPECT_NEAR(got.d12, want.d12, tolerance);
    EXPECT_NEAR(got.tx, want.tx, tolerance);
    EXPECT_NEAR(got.d21, want.d21, tolerance);
    EXPECT_NEAR(got.d22, want.d22, tolerance);
    EXPECT_NEAR(got.ty, want.ty, tolerance);
}

TEST(AffineTest, ThenAppliesThisTransformFirst) {
    const Affine shift = Affine::FromRecord(1, 0, 10, 0, 1, 0);
    const Affine twice = Affine::FromRecord(2, 0, 0, 0, 2, 0);
    EXPECT_EQ(shift.Then(twice).Apply({1, 1}), (Point{22, 2}));
    EXPECT_EQ(twice.Then(shift).Apply({1, 1}), (Point{12, 2}));
    EXPECT_EQ(shift.ApplyVector({1, 1}), (Point{1, 1}));
}

TEST(AffineTest, InverseUndoesTheTransformBothWays) {
    const Affine cases[] = {
        Affine(),
        Affine::FromRecord(1, 0, -7.5, 0, 1, 3),                      // a shift
        Affine::FromRecord(-1, 0, 0, 0, 1, 0),                        // a mirror
        Rotation(30).Then(Affine::FromRecord(3, 0, 100, 0, 0.5, -40)),  // rotate, stretch, shift
        Affine::FromRecord(1, 0.75, 0, 0, 1, 0),                      // a skew
        Affine::FromRecord(96.0 / 254000, 0, 12, 0, -96.0 / 254000, 300),  // document to device
    };
    for (const Affine& m : cases) {
        const std::optional<Affine> inverse = m.Inverse();
        ASSERT_TRUE(inverse) << m.d11 << " " << m.d22;
        ExpectNear(m.Then(*inverse), Affine(), 1e-9);
        ExpectNear(inverse->Then(m), Affine(), 1e-9);
        const Point p{123.25, -4567.5};
        const Point back = inverse->Apply(m.Apply(p));
        EXPECT_NEAR(back.x, p.x, 1e-6);
        EXPECT_NEAR(back.y, p.y, 1e-6);
    }
}

TEST(AffineTest, ATransformThatCollapsesThePlaneHasNoInverse) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Affine cases[] = {
        Affine::FromRecord(0, 0, 5, 0, 0, 5),          // everything to one point
        Affine::FromRecord(1, 2, 0, 2, 4, 0),          // onto a line
        Affine::FromRecord(1e-160, 0, 0, 0, 1e-160, 0),  // below the tolerance
        Affine::FromRecord(inf, 0, 0, 0, 1, 0),
        Affine::FromRecord(nan, 0, 0, 0, 1, 0),
    };
    for (const Affine& m : cases) EXPECT_FALSE(m.Inverse()) << m.d11 << " " << m.d12;
    // Just above the tolerance still inverts.
    EXPECT_TRUE(Affine::FromRecord(1e-140, 0, 0, 0, 1e-140, 0).Inverse());
}

}  // namespace
