#include "Math/Conics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using Math::Point;

namespace {

constexpr double kPi = std::numbers::pi;

Point OnArc(const Math::CircularArc& arc, double angle) {
    return arc.center + Point{std::cos(angle), std::sin(angle)} * arc.radius;
}

}  // namespace

TEST(ConicsTest, ArcThroughThreePoints) {
    struct Case {
        Point a, b, c;
        Point center;
        double radius, sweep;
    };
    const Case cases[] = {
        {{10, 0}, {0, 10}, {-10, 0}, {0, 0}, 10, kPi},               // upper half, counter-clockwise
        {{-10, 0}, {0, 10}, {10, 0}, {0, 0}, 10, -kPi},              // the same, clockwise
        {{10, 0}, {0, -10}, {0, 10}, {0, 0}, 10, -1.5 * kPi},        // the long way round
        {{5, 3}, {8, 6}, {11, 3}, {8, 3}, 3, -kPi},
        {{1e8, 0}, {1e8 + 1, 1}, {1e8 + 2, 0}, {1e8 + 1, 0}, 1, -kPi},  // small, far from the origin
    };
    for (const Case& c : cases) {
        const auto arc = Math::ArcThroughPoints(c.a, c.b, c.c);
        ASSERT_TRUE(arc) << c.a.x;
        EXPECT_NEAR(arc->center.x, c.center.x, 1e-6);
        EXPECT_NEAR(arc->center.y, c.center.y, 1e-6);
        EXPECT_NEAR(arc->radius, c.radius, 1e-6);
        EXPECT_NEAR(arc->sweep, c.sweep, 1e-6);
        // It starts at a, passes b halfway in angle order, and ends at c.
        EXPECT_NEAR(Math::Distance(OnArc(*arc, arc->startAngle), c.a), 0, 1e-6);
        EXPECT_NEAR(Math::Distance(OnArc(*arc, arc->startAngle + arc->sweep), c.c), 0, 1e-6);
        const Point toB = c.b - arc->center;
        double atB = std::atan2(toB.y, toB.x) - arc->startAngle;
        while (atB * arc->sweep < 0) atB += arc->sweep > 0 ? 2 * kPi : -2 * kPi;
        EXPECT_LT(std::abs(atB), std::abs(arc->sweep));
    }
}

TEST(ConicsTest, NoArcThroughDegeneratePoints) {
    const Point degenerate[][3] = {
        {{0, 0}, {5, 5}, {10, 10}},    // collinear
        {{0, 0}, {10, 10}, {5, 5}},    // collinear, middle point last
        {{3, 3}, {3, 3}, {8, 1}},      // two coincide
        {{3, 3}, {8, 1}, {3, 3}},      // the ends coincide
        {{3, 3}, {3, 3}, {3, 3}},
    };
    for (const auto& p : degenerate) EXPECT_FALSE(Math::ArcThroughPoints(p[0], p[1], p[2])) << p[1].x;
}

TEST(ConicsTest, TangentsToEllipseTouchIt) {
    const Math::EllipseFrame frames[] = {
        {{0, 0}, {10, 0}, {0, 10}},   // circle
        {{5, -3}, {20, 0}, {0, 8}},   // axis-aligned ellipse
        {{1, 2}, {6, 8}, {-4, 3}},    // rotated
        {{0, 0}, {10, 0}, {6, 5}},    // skewed
    };
    const Point from[] = {{40, 0}, {-25, 31}, {3, -60}};
    for (const auto& e : frames) {
        for (const Point p : from) {
            const Math::TangentPoints tangents = Math::TangentPointsToEllipse(e, p);
            ASSERT_EQ(tangents.count, 2);
            EXPECT_GT(Math::Distance(tangents.points[0], tangents.points[1]), 1e-6);
            for (int i = 0; i < 2; ++i) {
                // On the ellipse, and the line from p runs along its tangent there.
                const Point q = tangents.points[i] - e.center;
                const double det = Math::Cross(e.u, e.v);
                const double c = Math::Cross(q, e.v) / det, s = Math::Cross(e.u, q) / det;
                EXPECT_NEAR(c * c + s * s, 1, 1e-9);
                const Point tangent = e.v * c - e.u * s;
                const Point ray = tangents.points[i] - p;
                EXPECT_NEAR(Math::Cross(ray, tangent) / (Math::Length(ray) * Math::Length(tangent)), 0, 1e-9);
            }
        }
    }
}

TEST(ConicsTest, TangentsFromInsideOnAndCollapsed) {
    const Math::EllipseFrame circle{{0, 0}, {10, 0}, {0, 10}};
    EXPECT_EQ(Math::TangentPointsToEllipse(circle, {3, 4}).count, 0);
    EXPECT_EQ(Math::TangentPointsToEllipse(circle, {0, 0}).count, 0);
    const Math::TangentPoints on = Math::TangentPointsToEllipse(circle, {6, 8});
    ASSERT_EQ(on.count, 1);
    EXPECT_EQ(on.points[0], (Point{6, 8}));
    EXPECT_EQ(Math::TangentPointsToEllipse({{0, 0}, {10, 0}, {20, 0}}, {0, 50}).count, 0);  // a line
    EXPECT_EQ(Math::TangentPointsToEllipse({{0, 0}, {0, 0}, {0, 0}}, {0, 50}).count, 0);    // a point
}
