/*
 * Checks how lengths and angles become text in a chosen unit, and which units are known without
 * being offered in the list. A table gives value, unit, resolution, precision and trimming, and
 * each row is one call of UNITConvToUnitAndStringEx.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CommonUtil/Units.h"
#include "platform/DocEngine/UnitLiterals.h"

namespace {

using namespace unit_literals;

TEST(UnitString, ValuesInTheUnitAtThePrecision) {
    const double dpi72 = ResolutionFromDpi(72);
    // Resolution matters for pixels: at 72 dpi one inch is 72. Trimming drops trailing zeros, so
    // 1.5 inches at three places is 1.5 with it and 1.500 without. Rounding comes before the sign
    // is written: -1/3000 inch is -0.00033, which rounds to 0 and loses its minus. Degrees are
    // rounded but not converted.
    const struct {
        double value;
        int unit;
        double resolution;
        int precision;
        bool trim;
        const wchar_t* text;
    } cases[] = {
        {1.5_in, UNIT_INCHES, 0, 3, true, L"1.5"},
        {1.5_in, UNIT_INCHES, 0, 3, false, L"1.500"},
        {1_in / 3, UNIT_INCHES, 0, 3, true, L"0.333"},
        {2_in / 3, UNIT_INCHES, 0, 2, true, L"0.67"},
        {-2.25_in, UNIT_INCHES, 0, 1, true, L"-2.3"},  // half away from zero
        {1.5_in, UNIT_INCHES, 0, UNIT_PRECISION_WHOLE, true, L"2"},
        {-1.5_in, UNIT_INCHES, 0, UNIT_PRECISION_WHOLE, false, L"-2"},
        {-1_in / 3000, UNIT_INCHES, 0, 3, true, L"0"},  // no "-0"
        {-1_in / 3000, UNIT_INCHES, 0, 3, false, L"0.000"},
        {1_in, UNIT_MILLIMETERS, 0, 3, true, L"25.4"},
        {1_in, UNIT_POINTS, 0, 3, true, L"72"},
        {1_in, UNIT_PIXELS, dpi72, 3, true, L"72"},
        {1_in, UNIT_METERS, 0, 4, true, L"0.0254"},
        {36_in, UNIT_YARDS, 0, 3, true, L"1"},
        {63360_in, UNIT_MILES, 0, 3, true, L"1"},
        {1_in / 14, UNIT_AGATES, 0, 3, true, L"1"},
        {350.25, UNIT_DEGREES, 0, 1, true, L"350.3"},
        {-10, UNIT_DEGREES, 0, UNIT_PRECISION_WHOLE, true, L"-10"},
        {1_in, 15, 0, 3, true, L""},  // unknown unit
    };
    for (const auto& c : cases)
        EXPECT_EQ(UNITConvToUnitAndStringEx(c.value, c.unit, c.resolution, c.precision, c.trim), QvoString(c.text))
            << c.value << " in unit " << c.unit << " precision " << c.precision;
    // The shorter call trims, giving 1.5 and not 1.500.
    EXPECT_EQ(UNITConvToUnitAndString(1.5_in, UNIT_INCHES, 0, 3), QvoString(L"1.5"));
}

TEST(UnitString, UnitsBeyondTheOfferedOnesAreKnownButNotListed) {
    // A unit can be accepted by UNITIsKnownUnit and still be absent from this array, so being
    // missing from it does not make a unit invalid.
    const std::vector<int> offered = UNITGetUnitArray(64);
    for (int unit : {UNIT_MILES, UNIT_KILOMETERS, UNIT_DEGREES, UNIT_CICEROS, UNIT_DIDOTS, UNIT_AGATES, UNIT_YARDS}) {
        EXPECT_TRUE(UNITIsKnownUnit(unit)) << unit;
        EXPECT_EQ(std::count(offered.begin(), offered.end(), unit), 0) << unit;
    }
    EXPECT_EQ(UNITGetUnitAsString(UNIT_METERS, 1), QvoString(L"m"));
    EXPECT_EQ(UNITGetUnitAsString(UNIT_MILES, 4), QvoString(L"miles"));
}

}  // namespace
