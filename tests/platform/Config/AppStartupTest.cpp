/*
 * Covers the parsing of the command line, the startup status texts, the product identity and the
 * user's folders. AppStartup is a single shared instance and each Parse replaces what the one
 * before it found, so the parsing tests finish by parsing a bare program name. The status history
 * is not reset that way and is compared with its earlier length.
 */
#include <gtest/gtest.h>

#include "Config/AppStartup.h"
#include "Config/Folders.h"
#include "Config/Settings.h"
#include "platform/Utilities/TempHome.h"

namespace {

using ApplicationInfo::AppStartup;

struct CommandLineCase {
    const char* name;
    std::vector<QvoString> args;  // after the program name
    std::vector<QvoString> files;
    bool userControl;
    bool automation;
    bool embedding;
    size_t errors;
};
// GoogleTest finds this overload by the type of its argument and prints a failing case by name.
void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }

class AppStartupParseTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(AppStartupParseTest, SplitsFilesSwitchesAndFlags) {
    const CommandLineCase& c = GetParam();
    // Parse expects the program name first, as in a real argument list, and does not report it as
    // a file.
    std::vector<QvoString> argv{L"qzcore"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    AppStartup& startup = AppStartup::GetInstance();
    startup.Parse(argv);
    EXPECT_EQ(startup.GetFileList(), c.files);
    EXPECT_EQ(startup.IsUserControl(), c.userControl);
    EXPECT_EQ(startup.IsAutomationStart(), c.automation);
    EXPECT_EQ(startup.IsEmbeddingServer(), c.embedding);
    EXPECT_EQ(startup.GetErrors().size(), c.errors);
    startup.Parse({L"qzcore"});
}

// The case names become parts of test names, so they must be unique and made of letters, digits or
// underscores. Words of the form NAME=value without a dash stay in the file list in their place.
// Both -Automation and -embedding turn off user control, yet a file given beside them is kept.
// After a bare -- even -MIN is a file.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppStartupParseTest,
    ::testing::Values(
        CommandLineCase{"Nothing", {}, {}, true, false, false, 0},
        CommandLineCase{"FilesInOrder", {L"b.pxe", L"COMPSOURCE=a;b", L"WATERMARK=x"},
                        {L"b.pxe", L"COMPSOURCE=a;b", L"WATERMARK=x"}, true, false, false, 0},
        CommandLineCase{"SwitchesAreNotFiles", {L"-MIN", L"a.pxe", L"-FACTORY"}, {L"a.pxe"}, true, false, false, 0},
        CommandLineCase{"Automation", {L"-Automation"}, {}, false, true, false, 0},
        CommandLineCase{"Embedding", {L"-embedding", L"doc.pxe"}, {L"doc.pxe"}, false, false, true, 0},
        CommandLineCase{"DashDashEndsOptions", {L"--", L"-MIN", L"--strict"}, {L"-MIN", L"--strict"}, true, false,
                        false, 0},
        CommandLineCase{"ALoneDashIsAFile", {L"-"}, {L"-"}, true, false, false, 0},
        CommandLineCase{"ScriptWithoutFile", {L"--script"}, {}, true, false, false, 1},
        CommandLineCase{"UnknownLongOption", {L"--colour"}, {}, true, false, false, 1}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return std::string(info.param.name); });

TEST(AppStartupTest, NamedListsSwitchesAndConsoleOptions) {
    AppStartup& startup = AppStartup::GetInstance();
    // A named list takes its value after = or a colon, ignores the case of the name and keeps the
    // order given, hence first, second. --script takes the next argument as its file.
    startup.Parse({L"qzcore", L"-DL_PARAMS=first", L"-dl_params:second", L"-min", L"--script", L"run.qzs",
                   L"--strict"});
    EXPECT_EQ(startup.GetNamedList(L"DL_PARAMS"), (std::vector<QvoString>{L"first", L"second"}));
    EXPECT_TRUE(startup.GetNamedList(L"OTHER").empty());
    EXPECT_TRUE(startup.HasSwitch(L"MIN"));
    EXPECT_FALSE(startup.HasSwitch(L"FACTORY"));
    EXPECT_EQ(startup.GetConsoleScript(), QvoString(L"run.qzs"));
    EXPECT_TRUE(startup.IsStrict());
    // The second way to write the option. The dash is its value here, whereas a dash standing
    // alone is listed as a file. Strict is off again because this line does not ask for it.
    startup.Parse({L"qzcore", L"--script=-"});
    EXPECT_EQ(startup.GetConsoleScript(), QvoString(L"-"));
    EXPECT_FALSE(startup.IsStrict());
    startup.Parse({L"qzcore"});
}

TEST(AppStartupTest, TheDefaultSinkKeepsTheStatusTexts) {
    AppStartup& startup = AppStartup::GetInstance();
    // Texts from earlier tests may already be in the history, so the count is taken relative to
    // this.
    size_t before = startup.GetStatusHistory().size();
    startup.GetStatusSink().SetStatusText(L"Reading preferences...");
    ASSERT_EQ(startup.GetStatusHistory().size(), before + 1);
    EXPECT_EQ(startup.GetStatusHistory().back(), QvoString(L"Reading preferences..."));
    startup.GetStatusSink().Close();
    EXPECT_TRUE(startup.IsStatusClosed());
}

TEST(SettingsTest, ProductIdentityAndRegistryKey) {
    EXPECT_EQ(ApplicationInfo::Settings::GetInstance().GetProductName(), QvoString(L"QZCore"));
    EXPECT_EQ(ApplicationInfo::Resources::GetString(1), QvoString(L"QZCore"));
    EXPECT_TRUE(ApplicationInfo::Resources::GetString(2).empty());
    wchar_t buffer[260];
    EXPECT_EQ(BOXIDGetRegistryInfo(buffer, 260), 1);
    EXPECT_EQ(QvoString(buffer), WBoxID::GetProductRegistryKey());
    // An empty key makes the query return 0 instead of 1. The override is global, so it is reset
    // before anything else relies on the key.
    WBoxID::SetProductRegistryKeyForTesting(L"");
    EXPECT_EQ(BOXIDGetRegistryInfo(buffer, 260), 0);
    WBoxID::ResetForTesting();
    EXPECT_TRUE(QvoBoxInfo::GetFullVersionString().StartsWith(L"22."));
}

TEST(FoldersTest, UserFoldersFollowTheHomeAndHaveNoTrailingSeparator) {
    // Needed before the folder calls, whose results are expected to lie under this home.
    TempHome home;
    EXPECT_FALSE(INIGetAppDir().empty());
    EXPECT_FALSE(INIGetAppDir().EndsWith(L"/"));
    EXPECT_TRUE(INIGetAddonsDir().StartsWith(home.WidePath().view()));
    EXPECT_TRUE(INIGetAddonsDir().EndsWith(L"/Addons"));
    EXPECT_TRUE(INIGetHelpFileAppDir().StartsWith(INIGetHelpFileDir().view()));
}

}  // namespace
