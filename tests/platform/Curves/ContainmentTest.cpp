#include "Curves/Containment.h"

#include "Curves/Shapes.h"
#include "Curves/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using Curves::FillRule;
using Curves::Path;

namespace {

// A 10 x 10 square with a round hole of radius 2 in its middle, the hole
// drawn the same way round as the square or the opposite way.
Path SquareWithHole(Curves::ArcDirection holeDirection) {
    Path path = Curves::Rectangle({0, 0, 10, 10});
    const Path hole = Curves::Arc({5, 5}, 2, 2, 0, 0, holeDirection, Curves::ArcClosure::Chord);
    path.subpaths.push_back(hole.subpaths[0]);
    return path;
}

}  // namespace

TEST(ContainmentTest, HoleSameWayFillsOnlyUnderNonZero) {
    const Path same = SquareWithHole(Curves::ArcDirection::Positive);
    const Path opposite = SquareWithHole(Curves::ArcDirection::Negative);
    const struct {
        Math::Point p;
        int sameWinding, oppositeWinding;
    } cases[] = {
        {{5, 5}, 2, 0},       // the hole's centre
        {{5, 6.9}, 2, 0},     // just inside the hole's rim
        {{5, 7.1}, 1, 1},     // just outside it
        {{1, 1}, 1, 1},       // the square's corner
        {{11, 5}, 0, 0},      // right of everything, level with the hole
        {{-1, 5}, 0, 0},      // left of everything
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Curves::WindingNumber(same, c.p), c.sameWinding) << c.p.x << "," << c.p.y;
        EXPECT_EQ(Curves::WindingNumber(opposite, c.p), c.oppositeWinding) << c.p.x << "," << c.p.y;
        EXPECT_EQ(Curves::Contains(same, c.p, FillRule::NonZero), c.sameWinding != 0);
        EXPECT_EQ(Curves::Contains(same, c.p, FillRule::EvenOdd), c.sameWinding % 2 != 0);
        EXPECT_EQ(Curves::Contains(opposite, c.p, FillRule::NonZero), c.oppositeWinding != 0);
        EXPECT_EQ(Curves::Contains(opposite, c.p, FillRule::EvenOdd), c.oppositeWinding % 2 != 0);
    }
}

TEST(ContainmentTest, RaysThroughVerticesAndCurveJoinsCountOnce) {
    const Path diamond = Path().MoveTo({-1, 0}).LineTo({0, -1}).LineTo({1, 0}).LineTo({0, 1}).Close();
    const Path circle = Curves::Ellipse({0, 0}, 1, 1);  // its cubics meet on the x axis
    const Path clockwise = Curves::Arc({0, 0}, 1, 1, 0, 0, Curves::ArcDirection::Negative, Curves::ArcClosure::Chord);
    EXPECT_EQ(Curves::WindingNumber(diamond, {0, 0}), 1);
    EXPECT_EQ(Curves::WindingNumber(diamond, {-2, 0}), 0);
    EXPECT_EQ(Curves::WindingNumber(circle, {0, 0}), 1);
    EXPECT_EQ(Curves::WindingNumber(circle, {-2, 0}), 0);
    EXPECT_EQ(Curves::WindingNumber(circle, {0, 0.99}), 1);  // level with the top's tangent cubics
    EXPECT_EQ(Curves::WindingNumber(clockwise, {0, 0}), -1);
}

TEST(ContainmentTest, RotatedEllipseAgreesWithItsEquation) {
    const double rx = 5, ry = 2, cs = std::cos(0.5), sn = std::sin(0.5);
    const double rotate[6] = {cs, sn, -sn, cs, 0, 0};
    const Path ellipse = Curves::Transformed(Curves::Ellipse({0, 0}, rx, ry), rotate);
    for (int i = 0; i <= 60; ++i) {
        for (int j = 0; j <= 60; ++j) {
            const Math::Point p{-6 + i * 0.2 + 0.013, -6 + j * 0.2 + 0.007};
            const double u = cs * p.x + sn * p.y, v = -sn * p.x + cs * p.y;  // rotated back
            const double radius = std::sqrt(u * u / (rx * rx) + v * v / (ry * ry));
            if (std::abs(radius - 1) < 1e-3) continue;  // where the cubics stray from the ellipse
            EXPECT_EQ(Curves::WindingNumber(ellipse, p), radius < 1 ? 1 : 0) << p.x << "," << p.y;
        }
    }
}
