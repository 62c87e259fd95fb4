/*
 * Tests three separate helpers: the nesting depth of DelayInitRegistrar, the language codes of
 * IGLB_UILanguage, and the folders, startup and mutex of WorkspaceManager. The registrar, the
 * language object and the call journal are shared instances that outlive a test, so the tests
 * measure from a starting value or undo what they set. Each workspace test creates a TempHome
 * before its manager, because the manager's paths lie under that home.
 */
#include <gtest/gtest.h>

#include "CommonUtil/DelayInitRegistrar.h"
#include "CommonUtil/UILanguage.h"
#include "CommonUtil/WorkspaceManager.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "platform/Utilities/TempHome.h"

namespace {

TEST(DelayInitRegistrarTest, PhasesNestAndAStrayCloseIsIgnored) {
    DelayInitRegistrar& registrar = DelayInitRegistrar::GetInst();
    int base = registrar.GetDepth();
    registrar.Open(true);
    registrar.Open(false);
    EXPECT_EQ(registrar.GetDepth(), base + 2);
    registrar.Close(false);
    registrar.Close(true);
    EXPECT_EQ(registrar.GetDepth(), base);
    // An unmatched Close can be tried only when no phase was open at the start; otherwise it would
    // close a phase that belongs to someone else.
    if (base == 0) {
        registrar.Close(true);
        EXPECT_EQ(registrar.GetDepth(), 0);
    }
}

TEST(UILanguageTest, TheLanguageIsATwoLetterCode) {
    IGLB_UILanguage& language = IGLB_UILanguage::GetInst();
    language.InitLanguage();
    EXPECT_EQ(language.GetLanguageCode().length(), 2u);
    EXPECT_EQ(language.GetLanguageCode(), language.GetLanguageCode().ToUpper());
    EXPECT_FALSE(language.GetResourceLanguageCode().empty());
}

TEST(WorkspaceManagerTest, StartupMakesTheWorkspaceAndRegistersItsIcons) {
    TempHome home;
    WorkspaceManager manager;
    int iconCalls = 0;
    WorkspaceStartupInfo info;
    info.applicationName = L"QZCore";
    info.registerIcons = [&] { ++iconCalls; };
    ASSERT_TRUE(manager.Startup(info));
    EXPECT_TRUE(manager.IsStarted());
    EXPECT_EQ(iconCalls, 1);
    EXPECT_TRUE(manager.GetWorkspaceFolder().StartsWith(home.WidePath().view()));
    EXPECT_TRUE(SystemIO::Folder::Exists(manager.GetWorkspaceFolder()));
    EXPECT_TRUE(manager.GetPreferencesFilePath().EndsWith(L"/Workspaces/Default/Preferences.ini"));
}

TEST(WorkspaceManagerTest, WorkspacesAreTheFoldersWithTheCurrentOneAlwaysListed) {
    TempHome home;
    WorkspaceManager manager;
    // Before Startup the current workspace is already listed, each entry being a display name and
    // an identifier.
    auto before = manager.GetWorkspaces();
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0].first, QvoString(L"Default"));
    EXPECT_EQ(before[0].second, QvoString(L"wksp_Default"));
    // The path steps out of the current workspace folder, so Lite becomes its sibling and shows up
    // as a second workspace.
    SystemIO::Folder::Create(SystemIO::Path::Combine(manager.GetWorkspaceFolder(), L"../Lite"));
    manager.Startup(WorkspaceStartupInfo{});
    auto after = manager.GetWorkspaces();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].first, QvoString(L"Default"));
    EXPECT_EQ(after[1].first, QvoString(L"Lite"));
}

TEST(WorkspaceManagerTest, AFailedStartupIsReported) {
    TempHome home;
    // The failure is armed before Startup runs. The checks below are EXPECTs, which carry on after
    // a mismatch, so DisarmAll is still reached and the shared journal does not fail Startup in
    // later tests.
    QvoUtils::CallJournal::Instance().ArmFailure("WorkspaceManager.Startup");
    WorkspaceManager manager;
    EXPECT_FALSE(manager.Startup(WorkspaceStartupInfo{}));
    EXPECT_FALSE(manager.IsStarted());
    QvoUtils::CallJournal::Instance().DisarmAll();
}

TEST(WorkspaceManagerTest, TheMutexLivesWithTheUsersFolders) {
    TempHome home;
    WorkspaceManager manager;
    QvoUtils::InterProcessMutex& mutex = manager.GetMutex();
    EXPECT_TRUE(mutex.GetLockFilePath().StartsWith(home.WidePath().view()));
    EXPECT_TRUE(mutex.wait_for(100));
    // Released here so that the lock is not still held when the manager and the home are
    // destroyed.
    mutex.unlock();
}

}  // namespace
