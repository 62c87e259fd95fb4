/*
 * Checks the foot of the perpendicular from a point to the line through A and B, and its parameter
 * t, 0 at A and 1 at B.
 */
#include <gtest/gtest.h>

#include "snapping/PointOnLine.h"

TEST(PointOnLineTest, TheFootAndItsParameterAlongTheLine) {
    // For (3, 1) on (1, 1)-(3, 3), t = (2 * 2 + 0 * 2) / 8 = 0.5. It isn't clamped to 0..1.
    const struct {
        Math::Point a, b, p;
        double t;
        Math::Point foot;
        bool onLine;
    } cases[] = {
        {{0, 0}, {10, 0}, {5, 7}, 0.5, {5, 0}, true},
        {{0, 0}, {10, 0}, {-5, 3}, -0.5, {-5, 0}, true},   // before A
        {{0, 0}, {0, 4}, {1, 8}, 2, {0, 8}, true},         // past B
        {{1, 1}, {3, 3}, {3, 1}, 0.5, {2, 2}, true},
        {{2, 5}, {2, 5}, {9, 9}, 0, {2, 5}, false},        // no line
    };
    for (const auto& c : cases) {
        const PointOnLineResult r = PointOnLine(c.a, c.b, c.p);
        EXPECT_EQ(r.onLine, c.onLine);
        EXPECT_DOUBLE_EQ(r.t, c.t);
        EXPECT_DOUBLE_EQ(r.foot.x, c.foot.x);
        EXPECT_DOUBLE_EQ(r.foot.y, c.foot.y);
    }
}
