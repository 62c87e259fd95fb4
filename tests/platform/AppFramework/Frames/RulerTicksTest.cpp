/*
 * Tests how a ruler spaces its ticks and what it writes beside them. ChooseMajorStep turns a unit,
 * a resolution, a scale and a subdivision base into a major step, and RulerLabelText then formats
 * the label of a tick from that step and the tick's index. The remaining tests cover the
 * subdivision base of a unit, the heights of minor ticks, how many ticks share a label, and which
 * tick indices cover a visible range. Custom unit mappings are shared state, so the test that sets
 * them also clears them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "Framework/Frames/RulerTicks.h"
#include "Framework/Frames/RulerUnits.h"
#include "Math/Units.h"

namespace {

using namespace Framework;
namespace U = Framework::RulerUnits;

// A kilometre is about 39370.08 inches, and 300 times that gives this number.
constexpr double k300ppi = 11811024.0;  // 300 pixels per inch, in pixels per kilometre

// The step is in the ruler's unit and the pixels are the distance between two major ticks. In
// these cases the step is the multiplier times a power of the base: 2/8 is 0.25, 8/20 is 0.4, and
// 2 x 6 is 12.
struct StepCase {
    const char* name;
    int unit;
    double resolution, scale;
    int base;
    double step;
    int multiplier, subdivisions;
    double pixels;
};

class RulerMajorStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(RulerMajorStepTest, ChoosesStepSubdivisionsAndPixels) {
    const StepCase& c = GetParam();
    const RulerMajorStep major = ChooseMajorStep(c.unit, c.resolution, c.scale, c.base);
    ASSERT_TRUE(major.IsValid());
    EXPECT_NEAR(major.step.step, c.step, 1e-9);
    EXPECT_EQ(major.step.multiplier, c.multiplier);
    EXPECT_EQ(major.subdivisions, c.subdivisions);
    EXPECT_NEAR(major.pixels, c.pixels, 1e-3);
    EXPECT_GE(major.pixels / std::max(1, major.subdivisions), 5.0);  // minor ticks stay readable
    // The minor distance is in internal units and leaves the drawing scale out, so c.scale does
    // not appear here.
    const double minorInternal = U::ConvertUnitToBase(c.unit, c.resolution, c.step / std::max(1, c.subdivisions));
    EXPECT_NEAR(major.minorInternal, minorInternal, 1e-6);
}

// Two cases worked through: at 450 pixels an inch, 12 points are a sixth of an inch, so 75 pixels.
// A scale of 2 makes 600 pixels of an inch, so an eighth is enough to reach the same 75.
INSTANTIATE_TEST_SUITE_P(
    Units, RulerMajorStepTest,
    ::testing::Values(
        // 50 pixels are a sixth of an inch: a quarter inch of 75 pixels, eighths 9.375 apart.
        StepCase{"Inch300", U::kInch, k300ppi, 1.0, 8, 0.25, 2, 8, 75.0},
        StepCase{"Millimetre300", U::kMillimetre, k300ppi, 1.0, 10, 5.0, 5, 10, 5.0 / kMillimetresPerInch * 300},
        StepCase{"MillimetreZoomed", U::kMillimetre, 10 * k300ppi, 1.0, 10, 0.5, 5, 10, 0.5 / kMillimetresPerInch * 3000},
        StepCase{"PointsBaseSix", U::kPoint, 1.5 * k300ppi, 1.0, 6, 12.0, 2, 6, 75.0},
        // Base 20: 0.2 inch leaves 3-pixel minor spaces, so the step doubles.
        StepCase{"InchBaseTwenty", U::kInch, k300ppi, 1.0, 20, 0.4, 8, 20, 120.0},
        StepCase{"InchBaseSeven", U::kInch, k300ppi, 1.0, 7, 1.0, 1, 7, 300.0},
        // Pixel rulers: one minor tick per pixel, and never below one pixel.
        StepCase{"PixelFive", U::kPixel, k300ppi, 10.0, 10, 5.0, 5, 5, 50.0},
        StepCase{"PixelBelowOne", U::kPixel, k300ppi, 100.0, 10, 1.0, 1, 1, 100.0},
        StepCase{"DrawingScale", U::kInch, k300ppi, 2.0, 8, 0.125, 1, 8, 75.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RulerMajorStep, NoStepWhereTheDistanceWouldBeZeroOrEndless) {
    // The clock catches a search for a step that runs on with extreme input such as a scale of
    // 1e300.
    const auto started = std::chrono::steady_clock::now();
    struct Case {
        int unit;
        double resolution, scale;
    } cases[] = {
        {U::kInch, 0.0, 1.0},      // zero resolution: a step of 0 pixels
        {U::kInch, -5.0, 1.0},     // negative resolution
        {U::kInch, k300ppi, 1e-9},  // scale below 1e-8
        {U::kInch, k300ppi, 0.0},
        {U::kInch, k300ppi, 1e300},  // a step too small for any fraction
        {U::kInch, 1e-300, 1.0},     // a step beyond any number
        {99, k300ppi, 1.0},          // unknown unit
    };
    for (const Case& c : cases) {
        const RulerMajorStep major = ChooseMajorStep(c.unit, c.resolution, c.scale, 8);
        EXPECT_FALSE(major.IsValid()) << c.resolution << " " << c.scale;
        // An invalid result also carries a step of zero, not a half-finished value from the
        // search.
        EXPECT_EQ(major.step.step, 0.0);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
}

TEST(RulerSubdivisionBase, FollowsTheUnitAndItsCustomMapping) {
    EXPECT_EQ(RulerSubdivisionBase(U::kInch), 8);
    EXPECT_EQ(RulerSubdivisionBase(U::kMile), 8);
    EXPECT_EQ(RulerSubdivisionBase(U::kMillimetre), 10);
    EXPECT_EQ(RulerSubdivisionBase(U::kPixel), 10);
    EXPECT_EQ(RulerSubdivisionBase(U::kPica), 6);
    EXPECT_EQ(RulerSubdivisionBase(U::kYard), 6);
    EXPECT_EQ(RulerSubdivisionBase(77), 10);
    // 200 leads to 201 and that to inches, so the base is found by following the mappings to a
    // built-in unit.
    ASSERT_TRUE(U::SetCustomUnit(200, 201));
    ASSERT_TRUE(U::SetCustomUnit(201, U::kInch));
    EXPECT_EQ(RulerSubdivisionBase(200), 8);  // through two mappings
    ASSERT_TRUE(U::SetCustomUnit(202, 203));
    ASSERT_TRUE(U::SetCustomUnit(203, 202));
    EXPECT_EQ(RulerSubdivisionBase(202), 10);  // a cycle ends
    // Built-in units cannot be mapped to another one.
    EXPECT_FALSE(U::SetCustomUnit(U::kInch, U::kMillimetre));
    // The mappings live outside the test, so they are set back to 0 to keep them from later tests.
    for (int unit : {200, 201, 202, 203}) U::SetCustomUnit(unit, 0);
}

// The label stands for k times the step: with quarter inches, k = 5 is 1 1/4.
struct LabelCase {
    const char* name;
    int unit;
    double resolution;
    int base, fractionMode;
    long k;
    const wchar_t* label;
    bool mixed;
};

class RulerLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(RulerLabelTest, FormatsTheMajorTick) {
    const LabelCase& c = GetParam();
    RulerMajorStep major = ChooseMajorStep(c.unit, c.resolution, 1.0, c.base);
    ASSERT_TRUE(major.IsValid());
    EXPECT_EQ(RulerLabelText(major.step, c.k, major.subdivisions, c.fractionMode, L"."), QvoString(c.label));
    // Formatting the label sets mixedFraction in the step, which is why major is not const and why
    // this check must come after the label: the same step gives false for k = 1 and true for k =
    // 5.
    EXPECT_EQ(major.step.mixedFraction != 0, c.mixed);
}

// Mode 0 gives decimals and mode 1 gives fractions even with base 10. Mode 2 uses fractions for
// the bases 8 and 20 but decimals for 10. Fractions are reduced, so 8/20 reads 2/5, and the sign
// is dropped: -7 steps of 5 read 35.
INSTANTIATE_TEST_SUITE_P(
    Labels, RulerLabelTest,
    ::testing::Values(LabelCase{"Zero", U::kInch, k300ppi, 8, 2, 0, L" 0", false},
                      LabelCase{"Quarter", U::kInch, k300ppi, 8, 2, 1, L" 1/4 ", false},
                      LabelCase{"Half", U::kInch, k300ppi, 8, 2, 2, L" 1/2 ", false},
                      LabelCase{"ThreeQuarters", U::kInch, k300ppi, 8, 2, 3, L" 3/4 ", false},
                      LabelCase{"WholeInch", U::kInch, k300ppi, 8, 2, 4, L" 1", false},
                      LabelCase{"Mixed", U::kInch, k300ppi, 8, 2, 5, L" 1  1/4 ", true},
                      LabelCase{"NegativeHasNoSign", U::kInch, k300ppi, 8, 2, -5, L" 1  1/4 ", true},
                      LabelCase{"DecimalMode", U::kInch, k300ppi, 8, 0, 3, L" 0.75", false},
                      LabelCase{"FractionsEvenWithTen", U::kMillimetre, 10 * k300ppi, 10, 1, 1, L" 1/2 ", false},
                      LabelCase{"DecimalWithTen", U::kMillimetre, 10 * k300ppi, 10, 2, 3, L" 1.5", false},
                      LabelCase{"TwoFifths", U::kInch, k300ppi, 20, 2, 1, L" 2/5 ", false},
                      LabelCase{"WholeMillimetres", U::kMillimetre, k300ppi, 10, 2, -7, L" 35", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RulerLabel, DecimalLabelsTakeTheSeparator) {
    RulerMajorStep major = ChooseMajorStep(U::kMillimetre, 10 * k300ppi, 1.0, 10);
    EXPECT_EQ(RulerLabelText(major.step, 3, major.subdivisions, 2, L","), QvoString(L" 1,5"));
}

TEST(RulerMinorTicks, HeightsFollowTheSubdivisionPattern) {
    struct Case {
        int n;
        std::vector<int> heights;  // for a major tick of 16 pixels
    } cases[] = {
        {1, {}},
        {2, {8}},
        {4, {5, 8, 5}},
        {7, {8, 8, 8, 8, 8, 8}},
        {8, {3, 5, 3, 8, 3, 5, 3}},
        {10, {5, 5, 5, 5, 8, 5, 5, 5, 5}},
        {20, {5, 5, 5, 5, 8, 5, 5, 5, 5, 8, 5, 5, 5, 5, 8, 5, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        std::vector<int> heights;
        // The ends 0 and n are major ticks, so the minor ones run from 1 to n - 1, and n = 1 has
        // none.
        for (int i = 1; i < c.n; ++i) heights.push_back(MinorTickHeight(c.n, i, 16));
        EXPECT_EQ(heights, c.heights) << c.n;
    }
    EXPECT_EQ(MinorTickHeight(8, 4, 7), 3);  // 8 x 7 / 16, integer division
    // Above 20 the pattern of 10 repeats.
    EXPECT_EQ(MinorTickHeight(30, 5, 16), 8);
    // 15 falls on place 5 of the second ten and gets the middle height; 11 falls on place 1 and
    // gets the short one.
    EXPECT_EQ(MinorTickHeight(30, 15, 16), 8);
    EXPECT_EQ(MinorTickHeight(30, 11, 16), 5);
}

TEST(RulerLabelInterval, LabelsEveryNthTickThatLeavesRoom) {
    EXPECT_EQ(RulerLabelInterval(60, 50), 1);
    // Two ticks give only 40 of the 50 pixels needed, three give 60. With 25 pixels two give
    // exactly 50, which is enough.
    EXPECT_EQ(RulerLabelInterval(20, 50), 3);
    EXPECT_EQ(RulerLabelInterval(25, 50), 2);
    // A distance of zero gives 0, meaning no interval at all, instead of a division by zero.
    EXPECT_EQ(RulerLabelInterval(0, 50), 0);
}

TEST(RulerMajorRange, CoversBothEndsAndOneMore) {
    const RulerTickRange range = RulerMajorRange(-0.3, 1.1, 0.25);
    // Tick -2 lies at -0.5, the first at or before -0.3. Tick 5 at 1.25 already covers 1.1, and 6
    // is the extra one.
    EXPECT_EQ(range.first, -2);
    EXPECT_EQ(range.last, 6);
    // With first above last, a loop from first to last does not run.
    EXPECT_GT(RulerMajorRange(0, 1, 0).first, RulerMajorRange(0, 1, 0).last);  // no step, no ticks
}

}  // namespace
