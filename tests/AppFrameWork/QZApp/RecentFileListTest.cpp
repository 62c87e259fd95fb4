/*
 * Checks the recent file list: its order, its storage as one JSON member of a shared preference,
 * and the menu built from it. Entries live in a fixed number of positions, newest first, with
 * empty strings behind them. Changes stay in memory until WriteList, and ReadList replaces the
 * positions from the preference.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AppFrameWork/QZApp/RecentStringLists.h"
#include "AppFrameWork/QZApp/TempHome.h"
#include "AppFunctionalCore/Preferences/ObjectManagerPreferences.h"
#include "Config/Folders.h"
#include "MFC/Menu.h"
#include "Utilities/Json.h"

namespace {

class RecentFileList : public ::testing::Test {
protected:
    // The preference is global and outlives the test, so it is emptied to keep a stored list from
    // reaching the next one.
    void TearDown() override { QZPrefs::FindFileList.SetValue(Json::Object()); }
    nlohmann::json Stored() { return QZPrefs::FindFileList.GetValue().Value()["Test List"]; }

    TempHome home;
    CFRWFileList files{L"Test List", L"FileName", 3, 1};
};

TEST_F(RecentFileList, AddingMovesCaseInsensitiveRepeatsToTheTopAndDropsTheOldest) {
    // The list goes a; b a; A b; c A b; d c A. The repeat takes over the new spelling, and the
    // fourth distinct path pushes out /b.cdt.
    for (const wchar_t* path : {L"/a.cdt", L"/b.cdt", L"/A.CDT", L"/c.cdt", L"/d.cdt"}) files.AddFile(path);
    EXPECT_EQ(files.Items(), (std::vector<QvoString>{L"/d.cdt", L"/c.cdt", L"/A.CDT"}));
    files.AddFile(L"/a.cdt");  // the last entry: moved up, not doubled
    EXPECT_EQ(files.Items(), (std::vector<QvoString>{L"/a.cdt", L"/d.cdt", L"/c.cdt"}));
    files.ClearEntries();
    // Clearing empties the three positions but does not remove them.
    EXPECT_EQ(files.Items(), (std::vector<QvoString>(3)));
}

TEST_F(RecentFileList, WritesOneMemberPerListAndDropsKeysOfRemovedEntries) {
    files.AddFile(L"/x/two.cdt");
    files.AddFile(L"/x/one.cdt");
    files.WriteList();
    EXPECT_EQ(Stored(), nlohmann::json({{"FileName1", "/x/one.cdt"}, {"FileName2", "/x/two.cdt"}}));
    // The second path moves up to position 1. Writing replaces the list's whole member, so no
    // stale FileName2 is left behind.
    files.Remove(0);
    files.WriteList();
    EXPECT_EQ(Stored(), nlohmann::json({{"FileName1", "/x/two.cdt"}}));

    CFRWFileList again{L"Test List", L"FileName", 3, 1};
    again.ReadList();
    EXPECT_EQ(again.Items(), (std::vector<QvoString>{L"/x/two.cdt", L"", L""}));
}

TEST_F(RecentFileList, ReadingMakesRelativePathsAbsoluteAndSkipsBadMembers) {
    Json::Object value;
    value["Test List"] = {{"FileName1", "sub/rel.cdt"}, {"FileName2", 5}, {"FileName3", "."}};
    QZPrefs::FindFileList.SetValue(value);
    // Reading replaces what was in memory: this path is in none of the three positions afterwards.
    files.AddFile(L"/kept.cdt");
    files.ReadList();
    EXPECT_EQ(files.Items()[0], INIGetAppDir() + L"/sub/rel.cdt");
    EXPECT_EQ(files.Items()[1], L"") << "a number is no path";
    EXPECT_EQ(files.Items()[2], L"") << "the installation folder itself is no file";
}

TEST(RecentFileListMenu, LabelsNumberTheNamesAndAnEmptyListShowsOneDisabledItem) {
    CFRWFileList ten{L"Menu List", L"FileName", 10, 1};
    CMenu menu;
    menu.AppendMenu(MF_STRING, 500, L"placeholder");
    CCmdUI command;
    command.m_pMenu = &menu;
    command.m_nID = 500;
    ten.UpdateMenu(&command);
    ASSERT_EQ(menu.GetMenuItemCount(), 1);
    EXPECT_FALSE(menu.Items()[0].enabled);
    EXPECT_FALSE(menu.Items()[0].text.empty());
    EXPECT_NE(menu.Items()[0].text, L"placeholder");

    // Added from 10 down to 1, so n1 is on top. The next file pushes out n10 and leaves n9 in the
    // tenth position.
    for (int i = 10; i >= 1; --i) ten.AddFile(QvoString::Format(L"/f/n%d.cdt", i));
    ten.AddFile(L"/f/R&D plan.cdt");
    // UpdateMenu writes into the command, as the index checked below shows, so the second run
    // starts with a fresh one.
    command = CCmdUI{};
    command.m_pMenu = &menu;
    command.m_nID = 500;
    ten.UpdateMenu(&command);
    ASSERT_EQ(menu.GetMenuItemCount(), 10);
    // The ampersand in the name is doubled, since a single one would mark a menu shortcut; folder
    // and extension are left out.
    EXPECT_EQ(menu.Items()[0].text, L"&1  R&&D plan");
    EXPECT_EQ(menu.Items()[1].text, L"&2  n1");
    EXPECT_EQ(menu.Items()[9].text, L"1&0  n9");
    // Ids count up from the placeholder's: 500 + 9.
    EXPECT_EQ(menu.Items()[9].id, 509u);
    EXPECT_FALSE(menu.Items()[0].enabled) << "no active document";
    EXPECT_EQ(command.m_nIndex, 9u);
}

}  // namespace
