/*
 * Formats numbers through ids from the format table and parses numbers back from text.
 */
#include <gtest/gtest.h>

#include "DocUtil/FormatTable.h"
#include "DocUtil/NumberFormat.h"

namespace {

TEST(NumberFormat, NumbersShowAsTheirFormatSays) {
    struct Case {
        const wchar_t* format;
        double value;
        const wchar_t* text;
    };
    // 2.5 under "0" must give 3, which rules out rounding half to even, and a date format shows a
    // plain 7 unchanged.
    const Case cases[] = {
        {L"General", 12.5, L"12.5"},    {L"General", 0.1, L"0.1"},       {L"0.00", 3, L"3.00"},
        {L"0", 2.5, L"3"},              {L"#,##0", 1234567, L"1,234,567"}, {L"#,##0.0", -1234.56, L"-1,234.6"},
        {L"#,##0", 999, L"999"},        {L"dd/mm/yyyy", 7, L"7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FMTFormatDouble(FMTLoadFormatString(c.format), c.value), QvoString(c.text)) << c.format;
}

TEST(NumberFormat, OnlyAWholeFiniteNumberReadsBack) {
    double value = 0;
    EXPECT_TRUE(FMTStringToDouble(L" 12.5 ", value));
    EXPECT_EQ(value, 12.5);
    // 1e999 overflows a double and nan is not finite, so both fail.
    for (const wchar_t* text : {L"", L"12a", L"abc", L"1e999", L"nan"}) EXPECT_FALSE(FMTStringToDouble(text, value)) << text;
}

}  // namespace
