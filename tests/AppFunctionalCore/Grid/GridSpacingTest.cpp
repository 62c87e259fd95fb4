/*
 * Checks how grid spacings are worked out from the document's units, frequencies and scales. Each
 * case sets up a fake document, lets ComputeGridSpacing fill the record, and compares both
 * spacings as well as whether an error was reported. Where no usable spacing comes out, the result
 * is the largest allowed spacing instead of zero, infinity or NaN.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AppFunctionalCore/Grid/Grid.h"
#include "FakeGridDocument.h"
#include "Math/Units.h"

using QZGrid::GridRecord;
using QZGridTest::FakeGridDocument;

struct SpacingCase {
    const char* name;
    int unit;
    double frequency;
    double drawingScale;
    double unitScale;
    double expected;
    bool reportsError;
};

class GridSpacingTest : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(GridSpacingTest, FollowsTheUnitFrequencyAndScale) {
    const SpacingCase& c = GetParam();
    FakeGridDocument document;
    document.grid.horizontalUnit = c.unit;
    document.grid.verticalUnit = c.unit;
    document.grid.horizontalFrequency = c.frequency;
    document.grid.verticalFrequency = c.frequency;
    document.grid.drawingScale = c.drawingScale;
    document.unitScale = c.unitScale;
    GridRecord grid{&document};
    QZGrid::ComputeGridSpacing(grid);
    EXPECT_DOUBLE_EQ(grid.horizontalSpacing, c.expected);
    EXPECT_DOUBLE_EQ(grid.verticalSpacing, c.expected);
    EXPECT_EQ(!document.errors.empty(), c.reportsError);
}

// The spacing is the unit's length divided by the frequency and by the drawing scale: a centimetre
// is 100000 units, so frequency 4 at scale 2 gives 100000 / 4 / 2 = 12500. The scaled inch is
// multiplied by the unit scale, 254000 * 2 = 508000. A frequency of 1e-6 would give 254000000000
// and is capped. Only the unknown unit 99 reports an error; zero, negative and NaN inputs are
// capped silently.
INSTANTIATE_TEST_SUITE_P(
    Grid, GridSpacingTest,
    ::testing::Values(SpacingCase{"inch", 1, 1, 1, 1, kInternalUnitsPerInch, false},
                      SpacingCase{"noUnitIsInch", 0, 2, 1, 1, 127000, false},
                      SpacingCase{"millimetre", 2, 1, 1, 1, 10000, false},
                      SpacingCase{"centimetreAtScale", 5, 4, 2, 1, 12500, false},
                      SpacingCase{"point", 4, 1, 1, 1, 3528, false},
                      SpacingCase{"cicero", 12, 1, 1, 1, 45110.778714, false},
                      SpacingCase{"pixel", 38, 5, 1, 1, 500, false},
                      SpacingCase{"scaledInch", 6, 1, 1, 2, 508000, false},
                      SpacingCase{"customMapsToMillimetre", FakeGridDocument::kCustomUnit, 1, 1, 1, 10000, false},
                      SpacingCase{"unknownUnitIsInch", 99, 1, 1, 1, kInternalUnitsPerInch, true},
                      SpacingCase{"mileIsCapped", 8, 1, 1, 1, QZGrid::kMaxGridSpacing, false},
                      SpacingCase{"tinyFrequencyIsCapped", 1, 1e-6, 1, 1, QZGrid::kMaxGridSpacing, false},
                      SpacingCase{"zeroFrequency", 1, 0, 1, 1, QZGrid::kMaxGridSpacing, false},
                      SpacingCase{"negativeFrequency", 1, -2, 1, 1, QZGrid::kMaxGridSpacing, false},
                      SpacingCase{"zeroDrawingScale", 1, 1, 0, 1, QZGrid::kMaxGridSpacing, false},
                      SpacingCase{"nanFrequency", 1, NAN, 1, 1, QZGrid::kMaxGridSpacing, false},
                      SpacingCase{"scaledInchWithoutScale", 6, 1, 1, 0, QZGrid::kMaxGridSpacing, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridSpacingTest, EachDirectionHasItsOwnUnitAndFrequency) {
    FakeGridDocument document;
    // The 4 is the vertical frequency and the 5 the vertical unit, so a millimetre over 2 gives
    // 5000 across and a centimetre over 4 gives 25000 down.
    document.grid = {2, 4, 2, 5, 1, {}};
    GridRecord grid{&document};
    QZGrid::ComputeGridSpacing(grid);
    EXPECT_DOUBLE_EQ(grid.horizontalSpacing, 5000);
    EXPECT_DOUBLE_EQ(grid.verticalSpacing, 25000);
}

TEST(GridSpacingTest, ADocumentWithoutPreferencesKeepsTheSpacings) {
    FakeGridDocument document;
    document.hasPreferences = false;
    // 7 and 9 are values no unit here would yield, so finding them again shows that the record was
    // not written at all.
    GridRecord grid{&document, 7, 9};
    QZGrid::ComputeGridSpacing(grid);
    EXPECT_EQ(grid.horizontalSpacing, 7);
    EXPECT_EQ(grid.verticalSpacing, 9);
}
