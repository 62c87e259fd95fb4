/*
 * Turns cubics and whole paths into polylines and checks that the curve stays within the requested
 * tolerance of them. FlattenCubic adds to a list that already holds the start point,
 * FlatteningSteps gives the number of pieces, and Flatten handles a path subpath by subpath.
 */
#include "Curves/Flatten.h"

#include <gtest/gtest.h>

#include <algorithm>

using Curves::Cubic;
using Math::Point;

namespace {

// Distance from p to the nearest piece of the polyline, which must have at least one point. The
// clamp keeps the foot on the piece: from (0, 0) to (10, 0) with p at (14, 3), t drops from 1.4 to
// 1 and the distance is 5.
double DistanceToPolyline(const std::vector<Point>& points, Point p) {
    double best = Math::Distance(points[0], p);
    for (size_t i = 1; i < points.size(); ++i) {
        const Point a = points[i - 1], d = points[i] - a;
        const double t = std::clamp(Math::Dot(p - a, d) / Math::Dot(d, d), 0.0, 1.0);
        best = std::min(best, Math::Distance(a + d * t, p));
    }
    return best;
}

}  // namespace

TEST(FlattenTest, EveryCurvePointWithinTolerance) {
    const Cubic cubics[] = {
        {{0, 0}, {0, 10}, {10, 10}, {10, 0}},
        {{0, 0}, {30, 20}, {-20, 20}, {10, 0}},  // a loop
        {{0, 0}, {50, 100}, {50, -100}, {100, 0}},  // an S with an inflection
    };
    for (const Cubic& cubic : cubics) {
        for (double tolerance : {1.0, 0.1, 0.001}) {
            std::vector<Point> points{cubic.p0};
            Curves::FlattenCubic(cubic, tolerance, points);
            // Compared exactly, so that the next segment of a path starts where this one ended.
            EXPECT_EQ(points.back(), cubic.p3);
            for (int i = 0; i <= 1000; ++i)
                EXPECT_LE(DistanceToPolyline(points, cubic.At(i / 1000.0)), tolerance) << tolerance;
        }
    }
}

TEST(FlattenTest, StraightCubicIsOneStepAndBadToleranceIsBounded) {
    // Evenly spaced points on a line make the cubic linear in t, so one piece is exact.
    EXPECT_EQ(Curves::FlatteningSteps({{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0.01), 1);
    // No finite number of pieces reaches a tolerance of 0 on a curve, so the cap decides.
    EXPECT_EQ(Curves::FlatteningSteps({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 0), Curves::kMaxFlatteningSteps);
}

TEST(FlattenTest, OnePolylinePerDrawnSubpath) {
    Curves::Path path;
    path.MoveTo({0, 0}).LineTo({1, 0}).CurveTo({1, 1}, {1, 1}, {0, 1}).Close();
    path.MoveTo({5, 5});  // no segments: nothing to draw
    path.MoveTo({2, 2}).LineTo({3, 3});
    const std::vector<Curves::Polyline> lines = Curves::Flatten(path, 0.1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].closed);
    EXPECT_EQ(lines[0].points.front(), (Point{0, 0}));
    // The start is not repeated at the end of a closed outline; the closed flag alone carries the
    // closing line.
    EXPECT_EQ(lines[0].points.back(), (Point{0, 1}));
    EXPECT_GT(lines[0].points.size(), 3u);
    EXPECT_FALSE(lines[1].closed);
    EXPECT_EQ(lines[1].points, (std::vector<Point>{{2, 2}, {3, 3}}));
}
