/*
 * Checks that FormatWithTexts fills a format only when its text conversions match the given texts
 * in number, and otherwise returns the format unchanged.
 */
#include <gtest/gtest.h>

#include "snapping/Guidelines/TextFormat.h"

TEST(TextFormatTest, OnlyAFormatThatFitsItsTextsIsFilled) {
    const struct {
        const wchar_t* format;
        std::vector<QvoString> texts;
        const wchar_t* filled;
    } cases[] = {
        {L"%ls %ls", {L"1", L"inches"}, L"1 inches"},
        {L"%s, 100%%", {L"x"}, L"x, 100%"},
        {L"%ls %ls", {L"1"}, L"%ls %ls"},           // too few texts
        {L"%ls", {L"1", L"2"}, L"%ls"},             // too many
        {L"%d %ls", {L"1", L"2"}, L"%d %ls"},       // another conversion
        {L"%ls%n", {L"1"}, L"%ls%n"},
        {L"%ls", {L"it's %ls"}, L"it's %ls"},      // a text is never read as a format
        {L"plain", {}, L"plain"},
    };
    // The format is streamed on failure to tell which row broke, as all rows share this one line.
    for (const auto& c : cases) EXPECT_EQ(FormatWithTexts(c.format, c.texts), QvoString(c.filled)) << QvoString(c.format).ToUtf8();
}
