/*
 * Checks small view helpers for converting and adding coordinates and comparing strings, and the
 * text form of boolean preferences.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/ViewSupport/ViewGeometry.h"
#include "Preferences/Conversion.h"

namespace {

TEST(ViewGeometryTest, ConversionsAndSums) {
    EXPECT_EQ(RectToDoubles(1, -2, 3, 4), (std::array<double, 4>{1, -2, 3, 4}));
    EXPECT_EQ(PointToDoubles(-5, 6), std::make_pair(-5.0, 6.0));
    EXPECT_EQ(AddVector2d({1.5, 2}, {-0.5, 3}), std::make_pair(1.0, 5.0));
}

TEST(ViewGeometryTest, StringDifferenceIsCaseSensitive) {
    EXPECT_TRUE(IsStringDifferent(L"View", L"view"));
    EXPECT_FALSE(IsStringDifferent(L"View", L"View"));
}

// Reading is strict: text such as "true" throws instead of counting as false, so a stored value
// must be spelled exactly as ToText writes it.
TEST(ViewGeometryTest, BoolPreferenceTextIsExactlyOneOrZero) {
    using Policy = QvoPref::Detail::ConversionPolicy<bool>;
    EXPECT_TRUE(Policy::FromText(L"1"));
    EXPECT_FALSE(Policy::FromText(L"0"));
    EXPECT_THROW(Policy::FromText(L"true"), QvoPref::Detail::BadConversion);
    EXPECT_EQ(Policy::ToText(true), L"1");
    EXPECT_EQ(Policy::ToText(false), L"0");
}

}  // namespace
