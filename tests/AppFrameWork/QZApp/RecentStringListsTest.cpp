/*
 * Checks a most-recently-used text list kept as numbered keys in one section of the preferences
 * file. Unlike the recent file list, reading and writing work position by position: a missing key
 * leaves the entry in memory, and an empty entry leaves the key in the file.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AppFrameWork/QZApp/RecentStringLists.h"
#include "AppFrameWork/QZApp/TempHome.h"
#include "Preferences/IniProfile.h"
#include "services/Preferences/WPreferences.h"

namespace {

constexpr const wchar_t* kSection = L"Internet Toolbar Settings";

class RecentStringLists : public ::testing::Test {
protected:
    // The fallback text tells a key that is absent from one that holds an empty value.
    QvoString Stored(const wchar_t* key) {
        wchar_t buffer[400];
        QvoPref::IniProfile::GetString(kSection, key, L"<none>", buffer, 400, WPreferences::GetIniPathName());
        return buffer;
    }
    void Store(const wchar_t* key, const QvoString& value) {
        ASSERT_TRUE(QvoPref::IniProfile::WriteString(kSection, key, value, WPreferences::GetIniPathName()));
    }
    TempHome home;
    CMRUStringList urls{kSection, L"UrlPath", 3, 1};
};

TEST_F(RecentStringLists, AddMovesToTheFrontCaseAsideDropsTheOldestAndRefusesUnderscores) {
    // The list goes a; b a; c b a; A c b; d A c.
    for (const wchar_t* text : {L"a", L"b", L"c", L"A", L"d"}) urls.AddFile(text);
    EXPECT_EQ(urls.Items(), (std::vector<QvoString>{L"d", L"A", L"c"}));
    urls.AddFile(L"_blank");
    EXPECT_EQ(urls.Items(), (std::vector<QvoString>{L"d", L"A", L"c"}));
    // 1 + 5 + 1: the refused "_blank" counts as a request although the list stays the same.
    EXPECT_EQ(urls.GetChangeCount(), 7) << "one at creation, one per request";
    urls.Remove(0);
    EXPECT_EQ(urls.Items(), (std::vector<QvoString>{L"A", L"c", L""}));
}

TEST_F(RecentStringLists, ReadingFillsOnlyThePositionsTheFileHoldsCutToTheBuffer) {
    urls.AddFile(L"kept");
    // 300 characters come back as 259, which leaves room for the terminator in a buffer of 260.
    Store(L"UrlPath3", QvoString(300, L'x'));
    urls.ReadList();
    EXPECT_EQ(urls.Items()[0], L"kept");
    EXPECT_EQ(urls.Items()[1], L"");
    EXPECT_EQ(urls.Items()[2], QvoString(259, L'x'));
}

TEST_F(RecentStringLists, WritingSkipsEmptyEntriesSoTheirOldKeysStay) {
    Store(L"UrlPath2", L"old");
    urls.AddFile(L"new");
    // Positions 2 and 3 are empty, so key 2 keeps its old text and key 3 is not created.
    urls.WriteList();
    EXPECT_EQ(Stored(L"UrlPath1"), L"new");
    EXPECT_EQ(Stored(L"UrlPath2"), L"old");
    EXPECT_EQ(Stored(L"UrlPath3"), L"<none>");
}

}  // namespace
