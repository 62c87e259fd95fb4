#include <gtest/gtest.h>

#include "Math/LineClip.h"

namespace Math {
namespace {

TEST(LineClip, TheLineEntersAndLeavesTheRectangleOnce) {
    const Rect box{0, 0, 10, 10};
    struct Case {
        const char* name;
        Point p0, p1;
        bool crosses;
        double t0, t1;
    } cases[] = {
        {"across, left to right", {-5, 5}, {15, 5}, true, 0.25, 0.75},
        {"down through it", {5, 20}, {5, 0}, true, 0.5, 1.0},
        {"a diagonal through two corners", {-10, -10}, {20, 20}, true, 1.0 / 3, 2.0 / 3},
        // Through one corner and out of the opposite edge: the corner is one crossing.
        {"through a corner and an edge", {0, 0}, {10, 5}, true, 0, 1},
        // The corner lies on the left and the top edge; the exit is the bottom.
        {"in at a corner, out at the bottom", {0, 10}, {5, 0}, true, 0, 1},
        {"touching a corner only", {-5, 5}, {5, 15}, false, 0, 0},
        {"missing it", {-5, 20}, {15, 20}, false, 0, 0},
        {"no direction", {5, 5}, {5, 5}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double t0 = -1, t1 = -1;
        ASSERT_EQ(IntersectLineWithRect(c.p0, c.p1, box, t0, t1), c.crosses);
        if (!c.crosses) continue;
        EXPECT_NEAR(t0, c.t0, 1e-12);
        EXPECT_NEAR(t1, c.t1, 1e-12);
    }
}

TEST(LineClip, InterpolatedPointsRoundHalvesAwayFromZero) {
    EXPECT_EQ(InterpolatePoint(0.5, {0, 0}, {101, -101}).x, 51);
    EXPECT_EQ(InterpolatePoint(0.5, {0, 0}, {101, -101}).y, -51);
    EXPECT_EQ(InterpolatePoint(0.25, {10, 10}, {14, 10}).x, 11);
}

}  // namespace
}  // namespace Math
