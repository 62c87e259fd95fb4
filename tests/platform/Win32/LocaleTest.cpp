/*
 * Checks that GetLocaleInfoW answers with set values for the user's default locale, and that a
 * test can replace the list separator. The replacement is shared state, so the fixture resets it
 * after each test.
 */
#include "Win32/Locale.h"

#include <gtest/gtest.h>

namespace {

class LocaleTest : public ::testing::Test {
protected:
    void TearDown() override { QvoWin32::SetLocaleInfoOverride(LOCALE_SLIST, QvoString()); }
};

TEST_F(LocaleTest, TheListSeparatorIsFixedAndSizedLikeWindows) {
    wchar_t buffer[4] = {};
    // A size of 0 asks for the length needed, terminator included: "," needs 2.
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SLIST, nullptr, 0), 2);
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SLIST, buffer, 4), 2);
    EXPECT_STREQ(buffer, L",");
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, 4), 2);
    EXPECT_STREQ(buffer, L".");
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, 0x7777, buffer, 4), 0);
    EXPECT_EQ(GetLocaleInfoW(0x409, LOCALE_SLIST, buffer, 4), 0);  // no other locale
}

TEST_F(LocaleTest, ASettingLongerThanTheBufferFails) {
    QvoWin32::SetLocaleInfoOverride(LOCALE_SLIST, L";;;;");
    wchar_t buffer[4] = {L'x', 0, 0, 0};
    // Four semicolons and a terminator need 5 places, so a buffer of 4 gets 0 back and keeps its
    // "x".
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SLIST, buffer, 4), 0);
    EXPECT_STREQ(buffer, L"x");
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SLIST, nullptr, 0), 5);
    QvoWin32::SetLocaleInfoOverride(LOCALE_SLIST, L";");
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SLIST, buffer, 4), 2);
    EXPECT_STREQ(buffer, L";");
}

}  // namespace
