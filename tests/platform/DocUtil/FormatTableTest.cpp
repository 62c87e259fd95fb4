/*
 * Loads format texts into the format table and reads their kind and text back through the id,
 * where 0 stands for no format.
 */
#include <gtest/gtest.h>

#include <string>

#include "DocUtil/FormatTable.h"

namespace {

TEST(FormatTable, AFormatsKindComesFromItsPlaceholders) {
    // In "\\0 units" the backslash makes the 0 literal, which leaves no placeholder, so the kind
    // is text and not number.
    const struct {
        const wchar_t* format;
        int type;
    } cases[] = {
        {L"", kFormatGeneral},         {L"General", kFormatGeneral}, {L"GENERAL", kFormatGeneral},
        {L"0.00", kFormatNumber},      {L"#,##0", kFormatNumber},    {L"dd/mm/yyyy", kFormatDate},
        {L"hh:mm", kFormatDate},       {L"\"dd\" 0", kFormatNumber},  // quoted placeholders are literal
        {L"\\0 units", kFormatText},  {L"@", kFormatText},
    };
    for (const auto& c : cases) {
        const int id = FMTLoadFormatString(c.format);
        ASSERT_GT(id, 0);
        EXPECT_EQ(FMTGetFormatType(id), c.type) << std::wstring(c.format).c_str();
        EXPECT_EQ(FMTGetFormatString(id), QvoString(c.format));
    }
}

TEST(FormatTable, OneIdPerTextAndNoneForWhatTheTableCannotHold) {
    EXPECT_EQ(FMTLoadFormatString(L"0.000"), FMTLoadFormatString(L"0.000"));
    EXPECT_NE(FMTLoadFormatString(L"0.000"), FMTLoadFormatString(L"0.0000"));
    // One character over kLongestFormat must give id 0; the getters below answer unknown ids with
    // 0 or an empty text.
    EXPECT_EQ(FMTLoadFormatString(QvoString(std::wstring(kLongestFormat + 1, L'0').c_str())), 0);
    EXPECT_EQ(FMTGetFormatType(0), 0);
    EXPECT_EQ(FMTGetFormatType(1 << 20), 0);
    EXPECT_TRUE(FMTGetFormatString(-1).IsEmpty());
}

}  // namespace
