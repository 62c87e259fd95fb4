/*
 * Checks how a grid is widened so that its lines do not crowd together at the current zoom. One
 * helper doubles a spacing until it reaches a minimum, the other grows it in steps of 2, 3, 5 or
 * 10 towards a ruler tick, and AdjustGridSpacingToZoom chooses between them for each direction on
 * its own. Inputs from which multiplying would never arrive, such as zero, are covered so that the
 * loops are shown to end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AppFunctionalCore/Grid/GridZoom.h"

using namespace QZGrid;

struct DoublingCase {
    double spacing;
    double minimum;
    double expected;
};

class GridDoublingTest : public ::testing::TestWithParam<DoublingCase> {};

TEST_P(GridDoublingTest, DoublesToTheMinimumAndAlwaysEnds) {
    EXPECT_DOUBLE_EQ(DoubleSpacingToMinimum(GetParam().spacing, GetParam().minimum), GetParam().expected);
}

// 10 goes through 20 and 40 to 80, the first value not below 60. Zero, negative and NaN spacings
// cannot grow by doubling, so they take the minimum itself; a minimum of zero or less leaves the
// spacing alone.
INSTANTIATE_TEST_SUITE_P(Grid, GridDoublingTest,
                         ::testing::Values(DoublingCase{10, 60, 80}, DoublingCase{60, 60, 60},
                                           DoublingCase{100, 60, 100}, DoublingCase{0, 60, 60},
                                           DoublingCase{-5, 60, 60}, DoublingCase{NAN, 60, 60},
                                           DoublingCase{10, 0, 10}, DoublingCase{10, -60, 10}));

struct TickCase {
    double spacing;
    double tick;
    int divisions;
    double unitScale;
    double expected;
};

class GridRulerTickTest : public ::testing::TestWithParam<TickCase> {};

TEST_P(GridRulerTickTest, GrowsToTheTickAndAlwaysEnds) {
    const TickCase& c = GetParam();
    EXPECT_DOUBLE_EQ(GrowSpacingToRulerTick(c.spacing, c.tick, c.divisions, c.unitScale), c.expected);
}

// With 4 divisions a tick of 700 is reached by doubling, 100, 200, 400, 800; with 3 divisions by
// tripling, 100, 300, 900. In the scaled case the value handed back is the scaled one, 100 * 2
// doubled twice to 800.
INSTANTIATE_TEST_SUITE_P(Grid, GridRulerTickTest,
                         ::testing::Values(TickCase{100, 100, 10, 1, 100},    // already there
                                           TickCase{100, 50, 10, 1, 100},     // never shrinks
                                           TickCase{100, 200, 7, 1, 200},     // exactly 2
                                           TickCase{100, 300, 7, 1, 300},     // exactly 3
                                           TickCase{100, 5000, 4, 1, 5000},   // 10, then exactly 5
                                           TickCase{100, 1000, 10, 1, 1000},  // 10 is not above 10: by 5, then 2
                                           TickCase{100, 700, 4, 1, 800},     // not a multiple of 3: by 2
                                           TickCase{100, 700, 3, 1, 900},     // a multiple of 3: by 3
                                           TickCase{100, 1000, 2, 2, 800},    // scaled: 200 against 500, by 2 twice
                                           TickCase{0, 1000, 10, 1, 1000},    // zero spacing takes the tick
                                           TickCase{-10, 1000, 10, 1, 1000},  // so does a negative one
                                           TickCase{100, 1000, 10, 0, 1000}));  // no unit scale counts as 1

TEST(GridZoomTest, TheMinimumIsSixPixelsWhenEnforced) {
    GridSpacings spacings{10, 0};
    GridZoomContext context;
    context.horizontalRuler = RulerTicks{1000, 10};
    context.verticalRuler = RulerTicks{1000, 10};
    // At 10 and 20 units per pixel six pixels are 60 and 120 units, so 10 doubles to 80 and the
    // zero spacing takes 120. The ruler ticks of 1000 play no part while the minimum is enforced.
    AdjustGridSpacingToZoom(spacings, 10, 20, context);
    EXPECT_DOUBLE_EQ(spacings.horizontal, 80);
    EXPECT_DOUBLE_EQ(spacings.vertical, 120);
}

TEST(GridZoomTest, WithoutTheMinimumTheRulerTicksDecide) {
    GridSpacings spacings{100, 100};
    GridZoomContext context;
    context.enforceMinimumSpacing = false;
    context.horizontalRuler = RulerTicks{700, 4};
    context.verticalRuler = RulerTicks{700, 3};
    AdjustGridSpacingToZoom(spacings, 1000, 1000, context);
    EXPECT_DOUBLE_EQ(spacings.horizontal, 800);
    EXPECT_DOUBLE_EQ(spacings.vertical, 900);

    GridSpacings noRulers{10, 10};
    // Enforcement is still off here, but without a horizontal ruler the six-pixel minimum takes
    // over for that direction, so 10 grows to 80.
    context.horizontalRuler.reset();
    AdjustGridSpacingToZoom(noRulers, 10, 10, context);
    EXPECT_DOUBLE_EQ(noRulers.horizontal, 80);
}
