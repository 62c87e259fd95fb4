/*
 * Converts an outline and a stroke style into the region the stroke covers, then probes that
 * region with points. One test compares a solid round stroke with distances from NearestOnOutline
 * over a grid, another pins down caps, joins and dashes with single points, and the last separates
 * refusal from an empty result. StrokeRegion returns an optional that is empty on refusal, so it
 * is asserted before use.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Curves/Containment.h"
#include "Curves/Distance.h"
#include "Curves/Shapes.h"
#include "Curves/Stroke.h"

namespace Curves {
namespace {

// Stroke regions are read under the nonzero rule, so parts that overlap with the same direction
// still count as covered.
bool In(const Path& region, Math::Point p) { return Contains(region, p, FillRule::NonZero); }

// Against the distance oracle: a point is covered exactly when it lies
// within half the width of the outline (points near that border skipped).
TEST(CurveStrokes, ASolidRoundStrokeCoversWhatLiesWithinHalfItsWidth) {
    const Path circle = Ellipse({500, 500}, 300, 200);
    // An open path brings round caps into the comparison: near its ends, lying within 40 of the
    // outline means lying in a half disc.
    const Path open = Path().MoveTo({100, 100}).CurveTo({300, 900}, {700, -300}, {900, 600});
    StrokeStyle style;
    style.width = 80;
    style.cap = StrokeStyle::Cap::Round;
    style.join = StrokeStyle::Join::Round;
    for (const Path* path : {&circle, &open}) {
        const std::optional<Path> region = StrokeRegion(*path, style, 0.5);
        ASSERT_TRUE(region);
        int checked = 0;
        for (double x = 0; x <= 1000; x += 23.7)
            for (double y = -100; y <= 1000; y += 19.3) {
                const double distance = NearestOnOutline(*path, {x, y}).distance;
                // Half of the width 80 is 40; distances between 37 and 43 are left out as too
                // close to the border.
                if (std::abs(distance - 40) < 3) continue;
                EXPECT_EQ(In(*region, {x, y}), distance < 40) << x << "," << y;
                ++checked;
            }
        // The grid has 43 by 57 points, 2451 in all, so well over half must survive the skipping.
        EXPECT_GT(checked, 1500);
    }
}

TEST(CurveStrokes, CapsJoinsAndDashesShapeTheRegion) {
    // A horizontal line from (0, 0) to (1000, 0), 100 wide.
    const Path line = Path().MoveTo({0, 0}).LineTo({1000, 0});
    // The turn at (1000, 0) has its outer corner at (1050, -50). The probe (1045, -45) is about 64
    // from the turn: within the miter's tip but outside a round join of radius 50.
    const Path corner = Path().MoveTo({0, 0}).LineTo({1000, 0}).LineTo({1000, 1000});
    struct Case {
        const char* name;
        const Path* path;
        StrokeStyle::Cap cap;
        StrokeStyle::Join join;
        // Lengths are in stroke widths. At width 100, {2, 1} draws 0 to 200, skips to 300 and
        // draws again; {2} alone alternates 200 on and 200 off; {0, 3} puts dots of radius 50 at
        // 0, 300, 600 and so on.
        std::vector<double> dashes;
        Math::Point point;
        bool covered;
    } cases[] = {
        {"butt ends at the end", &line, StrokeStyle::Cap::Butt, StrokeStyle::Join::Miter, {}, {-20, 0}, false},
        {"square reaches half a width past it", &line, StrokeStyle::Cap::Square, StrokeStyle::Join::Miter, {}, {-45, 45}, true},
        {"round is a half circle", &line, StrokeStyle::Cap::Round, StrokeStyle::Join::Miter, {}, {-45, 45}, false},
        {"round reaches its radius", &line, StrokeStyle::Cap::Round, StrokeStyle::Join::Miter, {}, {-45, 0}, true},
        {"a miter fills the corner", &corner, StrokeStyle::Cap::Butt, StrokeStyle::Join::Miter, {}, {1045, -45}, true},
        {"a round join rounds it", &corner, StrokeStyle::Cap::Butt, StrokeStyle::Join::Round, {}, {1045, -45}, false},
        {"a dash is drawn", &line, StrokeStyle::Cap::Butt, StrokeStyle::Join::Miter, {2, 1}, {150, 0}, true},
        {"its gap is not", &line, StrokeStyle::Cap::Butt, StrokeStyle::Join::Miter, {2, 1}, {250, 0}, false},
        {"the pattern repeats", &line, StrokeStyle::Cap::Butt, StrokeStyle::Join::Miter, {2, 1}, {350, 0}, true},
        {"an odd pattern swaps on and off", &line, StrokeStyle::Cap::Butt, StrokeStyle::Join::Miter, {2}, {250, 0}, false},
        {"a zero dash with round caps is a dot", &line, StrokeStyle::Cap::Round, StrokeStyle::Join::Miter, {0, 3}, {300, 30}, true},
        {"and between the dots nothing", &line, StrokeStyle::Cap::Round, StrokeStyle::Join::Miter, {0, 3}, {150, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StrokeStyle style;
        style.width = 100;
        style.cap = c.cap;
        style.join = c.join;
        style.dashes = c.dashes;
        const std::optional<Path> region = StrokeRegion(*c.path, style, 0.5);
        ASSERT_TRUE(region);
        EXPECT_EQ(In(*region, c.point), c.covered);
    }
}

TEST(CurveStrokes, WhatCannotBeStrokedIsRefused) {
    const Path line = Path().MoveTo({0, 0}).LineTo({1000, 0});
    StrokeStyle none;
    // A style with no width set is refused instead of giving an empty region.
    EXPECT_FALSE(StrokeRegion(line, none, 0.5));
    StrokeStyle wide;
    wide.width = 10;
    // A coordinate of 1e300 is finite, but its square overflows a double.
    EXPECT_FALSE(StrokeRegion(Path().MoveTo({0, 0}).LineTo({1e300, 0}), wide, 0.5));
    // Dashes finer than any count the offset takes.
    StrokeStyle fine = wide;
    // At width 10 a dash and its gap take 0.02 together, which makes 500 million dashes along the
    // line below.
    fine.dashes = {0.001, 0.001};
    EXPECT_FALSE(StrokeRegion(Path().MoveTo({0, 0}).LineTo({1e7, 0}), fine, 0.5));
    // Having nothing to stroke is not an error: the optional is engaged and its path has no
    // subpaths.
    const std::optional<Path> empty = StrokeRegion(Path(), wide, 0.5);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->subpaths.empty());
}

}  // namespace
}  // namespace Curves
