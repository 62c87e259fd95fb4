/*
 * Asks NearestOnOutline for the closest outline point and checks its distance, segment index,
 * parameter and position against geometry or brute-force sampling. A result has to be tested with
 * Found first, since an empty path or a distance limit can leave nothing to report.
 */
#include "Curves/Distance.h"

#include "Curves/Cubic.h"

#include <gtest/gtest.h>

#include <random>

using Curves::Path;
using Math::Point;

TEST(DistanceTest, ArchMidpointFromAboveAndBelow) {
    // B(0.5) = (5, 7.5); the arch's radius of curvature there is 3.75.
    const Path arch = Path().MoveTo({0, 0}).CurveTo({0, 10}, {10, 10}, {10, 0});
    // The point below stands 1.25 above the centre of curvature at (5, 3.75), so the top is still
    // the nearest place from there.
    for (const auto& [p, distance] : {std::pair{Point{5, 12}, 4.5}, std::pair{Point{5, 5}, 2.5}}) {
        const Curves::OutlinePoint nearest = Curves::NearestOnOutline(arch, p);
        ASSERT_TRUE(nearest.Found());
        EXPECT_NEAR(nearest.distance, distance, 1e-12);
        EXPECT_NEAR(nearest.t, 0.5, 1e-9);
        EXPECT_EQ(nearest.segment, 0u);
        EXPECT_NEAR(nearest.point.y, 7.5, 1e-12);
    }
    EXPECT_NEAR(Curves::NearestOnOutline(arch, {-3, -4}).distance, 5, 1e-12);  // beyond the start
}

TEST(DistanceTest, OnlyClosedSubpathsHaveAClosingLine) {
    Path open = Path().MoveTo({0, 0}).LineTo({10, 0}).LineTo({10, 10}).LineTo({0, 10});
    Path closed = open;
    closed.Close();
    const Curves::OutlinePoint onClosing = Curves::NearestOnOutline(closed, {-1, 5});
    EXPECT_EQ(onClosing.segment, 3u);  // segments.size(): the closing line
    EXPECT_NEAR(onClosing.t, 0.5, 1e-12);
    EXPECT_NEAR(onClosing.distance, 1, 1e-12);
    // Without the closing line the nearest places are the ends (0, 0) and (0, 10), 1 across and 5
    // along, hence the root of 26.
    EXPECT_NEAR(Curves::NearestOnOutline(open, {-1, 5}).distance, std::sqrt(26.0), 1e-12);
}

TEST(DistanceTest, NothingFoundBeyondTheLimit) {
    const Path line = Path().MoveTo({0, 0}).LineTo({10, 0});
    EXPECT_FALSE(Curves::NearestOnOutline(line, {5, 3}, 2.9).Found());
    // The limit is inclusive: a line exactly 3 away is found with a limit of 3.
    EXPECT_TRUE(Curves::NearestOnOutline(line, {5, 3}, 3).Found());
    EXPECT_FALSE(Curves::NearestOnOutline(Path(), {0, 0}).Found());
}

TEST(DistanceTest, LoopingCubicAgreesWithDenseSampling) {
    // A cubic that crosses itself: several local minima for most points.
    const Curves::Cubic loop{{0, 0}, {30, 20}, {-20, 20}, {10, 0}};
    const Path path = Path().MoveTo(loop.p0).CurveTo(loop.p1, loop.p2, loop.p3);
    std::mt19937 random(3);
    std::uniform_real_distribution<double> coordinate(-10, 20);
    constexpr int kSamples = 20000;
    for (int i = 0; i < 50; ++i) {
        const Point p{coordinate(random), coordinate(random)};
        double sampled = Math::Distance(loop.p0, p);
        // Sampling can only overestimate the true distance, so the answer may lie below this value
        // by the sampling error but above it by no more than rounding.
        for (int s = 1; s <= kSamples; ++s) sampled = std::min(sampled, Math::Distance(loop.At(double(s) / kSamples), p));
        const Curves::OutlinePoint nearest = Curves::NearestOnOutline(path, p);
        EXPECT_LE(nearest.distance, sampled + 1e-12) << p.x << "," << p.y;
        EXPECT_GE(nearest.distance, sampled - 1e-5) << p.x << "," << p.y;
        // The reported t has to lead back to the reported distance on the original cubic, not on
        // some split piece of it.
        EXPECT_NEAR(Math::Distance(loop.At(nearest.t), p), nearest.distance, 1e-12);
    }
}
