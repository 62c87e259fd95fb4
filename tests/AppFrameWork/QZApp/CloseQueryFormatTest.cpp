#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/FormatWithValue.h"

TEST(CloseQueryFormat, FillsOneIntegerConversion) {
    struct Case {
        const wchar_t* format;
        long long value;
        const wchar_t* expected;
    } cases[] = {
        {L"%d files", 3, L"3 files"},
        {L"%I64d bytes", 5000000000LL, L"5000000000 bytes"},
        {L"[%5ld]", 42, L"[   42]"},
        {L"%x", 255, L"ff"},
        {L"100%% of %u", 7, L"100% of 7"},
        {L"no number", 1, L"no number"},
        // Formats that cannot take one number come back unfilled.
        {L"%s here", 1, L"%s here"},
        {L"%d and %d", 1, L"%d and %d"},
        {L"%n", 1, L"%n"},
        {L"trailing %", 1, L"trailing %"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatWithValue(c.format, c.value), c.expected) << QvoString(c.format).ToUtf8();
}
