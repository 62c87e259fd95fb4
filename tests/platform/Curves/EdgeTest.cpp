/*
 * Exercises the queries on a single edge, which may be a segment, an infinite line or a cubic:
 * nearest point, crossings, self-crossing, tangent points and perpendicular feet. Answers carry
 * parameters as well as points, and the checks feed those parameters back through At to confirm
 * that both describe the same place. Two cubics are shared by the tests: an arch peaking at (5,
 * 7.5) and a loop that crosses itself. Where a count is known it is asserted before the results
 * are indexed.
 */
#include "Curves/Edge.h"

#include <gtest/gtest.h>

#include <random>

using Curves::Edge;
using Math::Point;

namespace {

const Edge kArch = Edge::Curve({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
const Edge kLoop = Edge::Curve({{0, 0}, {30, 20}, {-20, 20}, {10, 0}});

// The nearest sampled point of the edge (t over [0, 1], or [-50, 50] for a line).
double SampledDistance(const Edge& edge, Point p) {
    // A line has no ends, so a finite stretch is sampled. A stretch that missed the nearest point
    // would make the comparison weaker, not make a right answer fail.
    const bool line = edge.kind == Edge::Kind::InfiniteLine;
    const double from = line ? -50 : 0, to = line ? 50 : 1;
    constexpr int kSamples = 200000;
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i <= kSamples; ++i) best = std::min(best, Math::Distance(edge.At(from + (to - from) * i / kSamples), p));
    return best;
}

}  // namespace

TEST(EdgeTest, NearestPointAgreesWithDenseSampling) {
    const Edge edges[] = {Edge::Segment({0, 0}, {10, 5}), Edge::InfiniteLine({1, 1}, {3, 2}), kArch, kLoop};
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-15, 25);
    for (const Edge& edge : edges) {
        for (int i = 0; i < 40; ++i) {
            const Point p{coordinate(random), coordinate(random)};
            const Curves::EdgePoint nearest = Curves::NearestOnEdge(edge, p);
            EXPECT_NEAR(Math::Distance(nearest.point, edge.At(nearest.t)), 0, 1e-9);
            // One-sided on purpose: the samples lie on the edge, so the true nearest point can
            // never be farther away than the best of them.
            EXPECT_LE(Math::Distance(nearest.point, p), SampledDistance(edge, p) + 1e-6) << p.x << "," << p.y;
        }
    }
}

TEST(EdgeTest, CrossingsLieOnBothEdges) {
    struct Case {
        Edge a, b;
        size_t count;
    };
    // The arch is at height 5 where 30t(1 - t) = 5, so t is about 0.211 or 0.789 and x about 1.15
    // or 8.85. The infinite line meets both places, while the segment that stops at x = 4 meets
    // just the first.
    const Case cases[] = {
        {Edge::Segment({0, 0}, {10, 10}), Edge::Segment({0, 10}, {10, 0}), 1},
        {Edge::Segment({0, 0}, {1, 1}), Edge::Segment({0, 10}, {10, 0}), 0},  // segments stop short
        {Edge::InfiniteLine({0, 0}, {1, 1}), Edge::Segment({0, 10}, {10, 0}), 1},
        {Edge::InfiniteLine({0, 0}, {1, 0}), Edge::InfiniteLine({5, -1}, {5, 1}), 1},
        {Edge::InfiniteLine({0, 0}, {1, 0}), Edge::InfiniteLine({0, 1}, {1, 1}), 0},  // parallel
        {kArch, Edge::InfiniteLine({0, 5}, {1, 5}), 2},
        {kArch, Edge::Segment({-1, 5}, {4, 5}), 1},
        {kArch, Edge::Curve({{0, 8}, {3, 0}, {7, 0}, {10, 8}}), 2},
        {kArch, Edge::Segment({3, 3}, {3, 3}), 0},  // a point crosses nothing
    };
    for (const Case& c : cases) {
        // Swapping the arguments must keep the count and exchange the roles: t belongs to the
        // first edge and other to the second.
        for (bool swapped : {false, true}) {
            const Edge& first = swapped ? c.b : c.a;
            const Edge& second = swapped ? c.a : c.b;
            const auto crossings = Curves::EdgeIntersections(first, second);
            ASSERT_EQ(crossings.size(), c.count);
            for (size_t i = 0; i < crossings.size(); ++i) {
                EXPECT_NEAR(Math::Distance(first.At(crossings[i].t), crossings[i].point), 0, 1e-6);
                EXPECT_NEAR(Math::Distance(second.At(crossings[i].other), crossings[i].point), 0, 1e-6);
                if (i > 0) {
                    // Crossings come in rising order of t along the first edge, whichever edge
                    // that is; equal values are allowed.
                    EXPECT_LE(crossings[i - 1].t, crossings[i].t);
                }
            }
        }
    }
}

TEST(EdgeTest, OnlyALoopingCubicCrossesItself) {
    const auto loop = Curves::EdgeSelfIntersection(kLoop);
    ASSERT_EQ(loop.size(), 1u);
    // The crossing is listed once, with the smaller parameter first. The loop is symmetric about x
    // = 5 and meets itself at (5, 3.75), where t is about 0.067 and 0.933.
    EXPECT_LT(loop[0].t, loop[0].other);
    EXPECT_NEAR(Math::Distance(kLoop.At(loop[0].t), kLoop.At(loop[0].other)), 0, 1e-6);
    EXPECT_TRUE(Curves::EdgeSelfIntersection(kArch).empty());
    // The same loop at other sizes: one crossing, its two points one.
    for (double size : {100.0, 1000.0, 254000.0}) {
        const Edge scaled = Edge::Curve({{0, 0}, {30 * size, 20 * size}, {-20 * size, 20 * size}, {10 * size, 0}});
        const auto found = Curves::EdgeSelfIntersection(scaled);
        ASSERT_EQ(found.size(), 1u) << size;
        // Scaling the control points leaves the parameters alone but stretches the distances, so
        // the tolerance grows with the size.
        EXPECT_NEAR(Math::Distance(scaled.At(found[0].t), scaled.At(found[0].other)), 0, 1e-6 * size);
    }
    EXPECT_TRUE(Curves::EdgeSelfIntersection(Edge::Segment({0, 0}, {5, 5})).empty());
}

TEST(EdgeTest, TangentPointsTouchTheCubicAlongTheLineFromThePoint) {
    const Point from{5, 20};
    const auto points = Curves::TangentPoints(kArch, from);
    ASSERT_EQ(points.size(), 2u);
    for (const Curves::EdgePoint& p : points) {
        const double h = 1e-6;
        // A central difference stands in for the derivative; only its direction matters, since the
        // next line divides by its length.
        const Point slope = kArch.At(p.t + h) - kArch.At(p.t - h);
        // The cross product over both lengths is the sine of the angle between the sight line and
        // the curve, which is zero at a tangent point.
        EXPECT_NEAR(Math::Cross(p.point - from, slope) / (Math::Length(p.point - from) * Math::Length(slope)), 0, 1e-6);
    }
    EXPECT_TRUE(Curves::TangentPoints(Edge::Segment({0, 0}, {1, 0}), from).empty());
    // From a point inside the arch no line touches it.
    EXPECT_TRUE(Curves::TangentPoints(kArch, {5, 3}).empty());
}

TEST(EdgeTest, PerpendicularFeet) {
    EXPECT_EQ(Curves::PerpendicularFeet(Edge::Segment({0, 0}, {10, 0}), {4, 7}).at(0).point, (Point{4, 0}));
    // The foot would be (14, 0), beyond the segment's end, so there is none; the infinite line
    // through the same points keeps it.
    EXPECT_TRUE(Curves::PerpendicularFeet(Edge::Segment({0, 0}, {10, 0}), {14, 7}).empty());
    EXPECT_EQ(Curves::PerpendicularFeet(Edge::InfiniteLine({0, 0}, {10, 0}), {14, 7}).at(0).point, (Point{14, 0}));
    // Two equal points give the line no direction, so nothing can be perpendicular to it.
    EXPECT_TRUE(Curves::PerpendicularFeet(Edge::InfiniteLine({2, 2}, {2, 2}), {14, 7}).empty());
    const Point from{5, 12};
    const auto feet = Curves::PerpendicularFeet(kArch, from);
    ASSERT_FALSE(feet.empty());
    for (const Curves::EdgePoint& foot : feet) {
        const double h = 1e-6;
        const Point slope = kArch.At(foot.t + h) - kArch.At(foot.t - h);
        // Same normalisation as for tangents, but with the dot product, so this is the cosine and
        // vanishes at a right angle.
        EXPECT_NEAR(Math::Dot(foot.point - from, slope) / (Math::Length(foot.point - from) * Math::Length(slope)), 0, 1e-6);
    }
}
