/*
 * Runs the preferences store against a real INI file in a temporary home: a test changes a
 * preference object, WritePreferences puts the value on disk, and ReadPreferences or a freshly
 * built store brings it back. A recording host replaces the application, collecting error texts
 * and supplying the workspace file and folder settings. The host, the mutex timeout, armed
 * failures and the storage of the three preference managers are shared by the process, so TearDown
 * resets them. When a test changes the file directly, it must also call IniProfile::Forget, so
 * that the next read takes the new bytes.
 */
#include "CommonUtil/WorkspaceManager.h"
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "Preferences/IniIoPolicy.h"
#include "Preferences/IniProfile.h"
#include "Preferences/PrefObject.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "platform/Utilities/TempHome.h"
#include "services/Preferences/PreferencesHost.h"
#include "services/Preferences/WPreferences.h"
#include "services/Preferences/WorkspaceMutex.h"

namespace {

// Answers the store's questions from plain fields that a test can set at any moment. Error texts
// are kept in order, so both their number and their wording can be checked.
class RecordingHost : public WPreferencesHost {
public:
    void ShowError(const QvoString& text) override { errors.push_back(text); }
    bool IsSyncingWorkspace() const override { return syncing; }
    // Falls back to the ordinary preferences path while workspaceFile is empty, so only a test
    // that sets the field gets a separate file.
    QvoString GetWorkspacePreferencesFile() const override {
        return workspaceFile.empty() ? WPreferences::GetIniPathName() : workspaceFile;
    }
    std::vector<FolderSetting> GetFolderSettings() override {
        std::vector<FolderSetting> settings;
        // The loop variable is a reference, so both lambdas bind to the element inside folders and
        // the setter changes the host's own text. Resizing folders while the settings are in use
        // would leave them dangling.
        for (QvoString& folder : folders)
            settings.push_back({[&folder] { return folder; }, [&folder](const QvoString& text) { folder = text; }});
        return settings;
    }
    std::vector<QvoString> errors;
    bool syncing = false;
    QvoString workspaceFile;
    std::vector<QvoString> folders;
};

// Gives the raw file content with no INI parsing, so comparisons see the exact escaping, order and
// spelling on disk.
std::string Bytes(const QvoString& path) {
    std::string bytes;
    SystemIO::File::ReadAll(path, bytes);
    return bytes;
}

class WPreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetPreferencesHost(&host);
        // A short wait keeps the test in which the mutex is already held from stalling; TearDown
        // sets 10000 again.
        WPreferences::SetMutexTimeout(50);
        QvoPref::IniProfile::Forget(path);
    }
    void TearDown() override {
        SetPreferencesHost(nullptr);
        WPreferences::SetMutexTimeout(10000);
        QvoUtils::CallJournal::Instance().DisarmAll();
        // The managers are singletons that outlive the fixture. Detaching their storage keeps the
        // next test from starting with a store bound to this test's home.
        CAppPrefManager::GetInstance().SetStorage(nullptr);
        CBoxPrefManager::GetInstance().SetStorage(nullptr);
        CDocPrefManager::GetInstance().SetStorage(nullptr);
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    void WriteFile(const std::string& bytes) {
        ASSERT_TRUE(SystemIO::File::WriteAll(path, bytes));
        QvoPref::IniProfile::Forget(path);
    }

    // Declaration order matters: home must be constructed before path, because GetIniPathName runs
    // during member initialisation and its result has to lie in the temporary home.
    TempHome home;
    RecordingHost host;
    QvoString path = WPreferences::GetIniPathName();
    CAppPrefObject<int> count{L"Test Prefs", L"Count", 2};
    CAppPrefObject<QvoString> label{L"Test Prefs", L"Label", QvoString(L"plain")};
};

TEST_F(WPreferencesTest, TheFileIsTheWorkspacesInTheUsersConfigurationFolder) {
    EXPECT_EQ(path, home.WidePath() + L"/config/Workspaces/Default/Preferences.ini");
}

TEST_F(WPreferencesTest, TheFirstRunCreatesTheFileWithoutAnyDefaultInIt) {
    ASSERT_FALSE(SystemIO::File::Exists(path));
    EXPECT_EQ(ReadPreferences(nullptr), 1);
    ASSERT_TRUE(SystemIO::File::Exists(path));
    // The key is absent from the file while count still reads 2, so the default comes from the
    // preference object and not from disk.
    EXPECT_EQ(Bytes(path).find("Count"), std::string::npos);
    EXPECT_EQ(count.GetValue(), 2);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(WPreferencesTest, ASettingWrittenInOneRunIsReadByTheNextStart) {
    ReadPreferences(nullptr);
    count = 7;
    // A leading '>' marks hexadecimal text in this file, as in ">00e9" for é. A value that itself
    // starts with '>' therefore has to be written so that it is not decoded on the way back.
    label = QvoString(L">not escaped by mistake");
    ASSERT_EQ(WritePreferences(1), 1);

    // The next start: a fresh store reads what this run wrote.
    QvoPref::IniProfile::Forget(path);
    // This store shares no values with the one that wrote. Its defaults are 2 and "plain", so 7
    // and the '>' text can only have come from the file.
    QvoPref::GenericPrefs fresh(std::make_unique<QvoPref::IniIoPolicy>(path, QvoString()));
    CPrefStore::Add<int>(fresh, L"Test Prefs/Count", 2, 0, nullptr);
    CPrefStore::Add<QvoString>(fresh, L"Test Prefs/Label", QvoString(L"plain"), 0, nullptr);
    EXPECT_EQ(CPrefStore::GetInt(fresh, L"Test Prefs/Count", nullptr, 2), 7);
    EXPECT_EQ(CPrefStore::Get<QvoString>(fresh, L"Test Prefs/Label", nullptr, L"plain"), QvoString(L">not escaped by mistake"));
}

TEST_F(WPreferencesTest, DocumentAndDialogDefaultsAreKeptInTheSameFile) {
    CDocPrefObject<int> margin(L"Test Prefs", L"DocMargin", 100);
    CBoxPrefObject<bool> firstTime(L"Test Dialog", L"FirstTime", true);
    ReadPreferences(nullptr);
    margin = 250;
    firstTime = false;  // a dialog setting is stored as soon as it changes
    // Checked before WritePreferences runs, so only the immediate store can have put the value
    // there. A false bool is written as 0.
    EXPECT_NE(Bytes(path).find("FirstTime=0"), std::string::npos);
    ASSERT_EQ(WritePreferences(1), 1);
    EXPECT_NE(Bytes(path).find("DocMargin=250"), std::string::npos);
}

TEST_F(WPreferencesTest, ReadingTakesTheFilesValuesWhateverTheirCase) {
    WriteFile("[test prefs]\ncount=11\nLABEL=>00e9\n");
    ReadPreferences(nullptr);
    EXPECT_EQ(count.GetValue(), 11);
    EXPECT_EQ(label.GetValue(), QvoString(L"\u00e9"));
}

TEST_F(WPreferencesTest, SettingsOfComponentsNotLoadedSurviveARewrite) {
    // No preference object is registered for "Some Plugin", so its section survives only if the
    // rewrite carries over entries it does not know. The escaped >0041 is read as A and comes back
    // in plain form, and the sections keep their order.
    WriteFile("[Some Plugin]\nOption=>0041\n[Test Prefs]\nCount=3\n");
    ReadPreferences(nullptr);
    count = 4;
    ASSERT_EQ(WritePreferences(1), 1);
    EXPECT_EQ(Bytes(path), "[Some Plugin]\nOption=A\n[Test Prefs]\nCount=4\n");
}

TEST_F(WPreferencesTest, ADamagedFileIsReportedSetAsideWholeAndReplacedByTheDefaults) {
    // Neither 0xFF nor 0xFE can occur in UTF-8 text. The damage costs the whole file and not just
    // one line: Count falls back to 2 and the original bytes move to the ".damaged" name.
    const std::string damaged = "[Test Prefs]\nCount=\xff\xfe\n";
    WriteFile(damaged);
    EXPECT_EQ(ReadPreferences(nullptr), 1);
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_TRUE(host.errors[0].Contains(L"damaged"));
    EXPECT_TRUE(host.errors[0].Contains(path.view()));
    EXPECT_TRUE(host.errors[0].Contains((path + L".damaged").view()));
    EXPECT_EQ(count.GetValue(), 2);
    EXPECT_EQ(Bytes(path + L".damaged"), damaged);
    EXPECT_TRUE(QvoPref::IniProfile::Check(path));

    count = 9;
    EXPECT_EQ(WritePreferences(1), 1);
    // Overwrites the value in memory, so the 9 read next must come from the replacement file. That
    // read must not add a second error either.
    count = 2;
    ReadPreferences(nullptr);
    EXPECT_EQ(count.GetValue(), 9);
    EXPECT_EQ(host.errors.size(), 1u);

    // A second damaged file does not take the first one's name.
    WriteFile(damaged);
    ReadPreferences(nullptr);
    EXPECT_EQ(Bytes(path + L".damaged.2"), damaged);
    EXPECT_EQ(Bytes(path + L".damaged"), damaged);
}

TEST_F(WPreferencesTest, AFailedWriteIsReportedAndKeepsThePreviousFile) {
    WriteFile("[Test Prefs]\nCount=3\n");
    ReadPreferences(nullptr);
    count = 5;
    // Fails the rename, the step in which an atomic write replaces the target, so the old content
    // with Count=3 has to be still in place.
    QvoUtils::CallJournal::Instance().ArmFailure("SystemIO::File::WriteAtomic.rename");
    EXPECT_EQ(WritePreferences(1), 0);
    EXPECT_FALSE(WPreferences::GetLastError().empty());
    EXPECT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(Bytes(path), "[Test Prefs]\nCount=3\n");
    // The failed write must not lose the pending change: the same call now writes 5 and also
    // clears the last error.
    QvoUtils::CallJournal::Instance().DisarmAll();
    EXPECT_EQ(WritePreferences(1), 1);
    EXPECT_EQ(Bytes(path), "[Test Prefs]\nCount=5\n");
    EXPECT_TRUE(WPreferences::GetLastError().empty());
}

TEST_F(WPreferencesTest, AnotherInstanceHoldingTheMutexMakesTheWriteFailNotHang) {
    ReadPreferences(nullptr);
    count = 6;
    // A second mutex object with the same name plays the other instance. The write gives up after
    // the short timeout from SetUp and returns 0, and it works again once the lock is released.
    QvoUtils::InterProcessMutex other(L"WSManagerMutex");
    ASSERT_TRUE(other.try_lock());
    EXPECT_EQ(WritePreferences(1), 0);
    EXPECT_NE(WPreferences::GetLastError().find("another instance"), std::string::npos);
    other.unlock();
    EXPECT_EQ(WritePreferences(1), 1);
}

TEST_F(WPreferencesTest, AFileLockedElsewhereIsReportedAndStillRead) {
    WriteFile("[Test Prefs]\nCount=8\n");
    const int fd = ::open(path.ToUtf8().c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // An flock lock belongs to the open file description, so this separate open counts as a
    // foreign holder even within one process. The lock is advisory, which leaves the content
    // readable: one error is reported and Count still becomes 8.
    ASSERT_EQ(::flock(fd, LOCK_SH), 0);
    ReadPreferences(nullptr);
    ::close(fd);
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_TRUE(host.errors[0].Contains(path.view()));
    EXPECT_EQ(count.GetValue(), 8);
}

TEST_F(WPreferencesTest, AWorkspaceExchangeUsesTheWorkspacesFile) {
    ReadPreferences(nullptr);
    // From here both writing and reading go to workspaceFile, and the user's own file must not
    // receive the 12.
    host.syncing = true;
    host.workspaceFile = home.File("workspace.ini");
    count = 12;
    ASSERT_EQ(WritePreferences(1), 1);
    EXPECT_NE(Bytes(host.workspaceFile).find("Count=12"), std::string::npos);
    EXPECT_EQ(Bytes(path).find("Count=12"), std::string::npos);

    ASSERT_TRUE(SystemIO::File::WriteAll(host.workspaceFile, "[Test Prefs]\nCount=13\n"));
    QvoPref::IniProfile::Forget(host.workspaceFile);
    ReadPreferences(nullptr);
    EXPECT_EQ(count.GetValue(), 13);
}

TEST_F(WPreferencesTest, FolderSettingsEndInASeparator) {
    // A missing separator is added, an existing one is not doubled, and an empty folder stays
    // empty instead of becoming "/". The 300-character name is cut to 259 characters so that it
    // holds 260 with its separator.
    host.folders = {L"/data/presets", L"/data/ok/", L"", QvoString(300, L'a')};
    NormalizeFolderPreferences();
    EXPECT_EQ(host.folders[0], QvoString(L"/data/presets/"));
    EXPECT_EQ(host.folders[1], QvoString(L"/data/ok/"));
    EXPECT_EQ(host.folders[2], QvoString());
    EXPECT_EQ(host.folders[3], QvoString(259, L'a') + L"/");
}

TEST_F(WPreferencesTest, WindowPlacementRoundTrips) {
    WINDOW_SAVE placement{true, 10, 20, 810, 620, 3};
    ASSERT_TRUE(WPreferences::IniWriteWindow(placement));
    WINDOW_SAVE read;
    ASSERT_TRUE(WPreferences::IniGetWindow(read));
    EXPECT_EQ(read.right, 810);
    EXPECT_EQ(read.showCommand, 3);
}

}  // namespace

// Compares addresses, not names: both accessors must return the same object, so a lock taken
// through one is seen through the other.
TEST_F(WPreferencesTest, TheStoreUsesTheWorkspaceManagersOneMutex) {
    EXPECT_EQ(&WSManagerMutex(), &GetWorkspaceManager().GetMutex());
}
