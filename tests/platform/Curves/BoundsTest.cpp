/*
 * Compares the boxes that Bounds returns with extents worked out by hand, for plain paths and for
 * paths seen through a six-number transform. The curves are chosen so that a box round the control
 * points would be visibly too large. Apply is checked on its own because the rotated case uses it
 * to find the expected centre.
 */
#include "Curves/Bounds.h"

#include "Curves/Shapes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

using Curves::Path;
using Math::Rect;

namespace {

void ExpectNear(const Rect& actual, const Rect& expected, double tolerance) {
    EXPECT_NEAR(actual.left, expected.left, tolerance);
    EXPECT_NEAR(actual.bottom, expected.bottom, tolerance);
    EXPECT_NEAR(actual.right, expected.right, tolerance);
    EXPECT_NEAR(actual.top, expected.top, tolerance);
}

}  // namespace

TEST(BoundsTest, CubicExtremumInsideNotControlPolygon) {
    // Height along the curve is 30t(1 - t), which peaks at 7.5 for t = 0.5, while the control
    // points reach 10.
    const Path arch = Path().MoveTo({0, 0}).CurveTo({0, 10}, {10, 10}, {10, 0});
    EXPECT_EQ(Curves::Bounds(arch), (Rect{0, 0, 10, 7.5}));
}

TEST(BoundsTest, QuarterCircleTurnsOnlyAtItsEnds) {
    const double k = Curves::kKappa;
    const Path quarter = Path().MoveTo({1, 0}).CurveTo({1, k}, {k, 1}, {0, 1});
    EXPECT_EQ(Curves::Bounds(quarter), (Rect{0, 0, 1, 1}));
}

TEST(BoundsTest, RotatedEllipseMatchesTheAnalyticBox) {
    const double rx = 5, ry = 2, angle = std::numbers::pi / 6;
    const double cs = std::cos(angle), sn = std::sin(angle);
    const std::array<double, 6> rotate{cs, sn, -sn, cs, 1, -2};
    const Path ellipse = Curves::Ellipse({3, 4}, rx, ry);

    const Math::Point center = Curves::Apply(rotate, {3, 4});
    // Half the extent of a rotated ellipse along each axis. Here hx is the root of 18.75 + 1,
    // about 4.44, and hy the root of 6.25 + 3, about 3.04.
    const double hx = std::sqrt(rx * rx * cs * cs + ry * ry * sn * sn);
    const double hy = std::sqrt(rx * rx * sn * sn + ry * ry * cs * cs);
    // The cubics stray from the true ellipse by under 0.03 % of the radius;
    // the control polygon's box would be off by far more.
    const Rect box = Curves::Bounds(ellipse, rotate);
    ExpectNear(box, Rect{center.x - hx, center.y - hy, center.x + hx, center.y + hy}, 2e-3);
    ExpectNear(box, Curves::Bounds(Curves::Transformed(ellipse, rotate)), 1e-12);
}

TEST(BoundsTest, PathsWithoutSegmentsHaveNoBox) {
    EXPECT_TRUE(Curves::Bounds(Path()).IsEmpty());
    EXPECT_TRUE(Curves::Bounds(Path().MoveTo({3, 3})).IsEmpty());
    // The lone move to (3, 3) must not widen the box, or its right and top would be 3.
    EXPECT_EQ(Curves::Bounds(Path().MoveTo({3, 3}).MoveTo({0, 0}).LineTo({1, 2})), (Rect{0, 0, 1, 2}));
}

TEST(TransformTest, SixDoublesMapXWithACEAndYWithBDF) {
    const double m[6] = {1, 2, 3, 4, 5, 6};
    // Six different coefficients expose a mix-up: with 2 and 3 swapped, x would be 26 instead of
    // 36.
    EXPECT_EQ(Curves::Apply(m, {1, 10}), (Math::Point{1 + 30 + 5, 2 + 40 + 6}));
}
