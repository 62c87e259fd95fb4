/*
 * Checks the start of the application from the loader's call down to the workspace manager.
 * StartApp is run with an armed failure to see that it unwinds in order; PrepareStartupRecord is
 * checked for the record and callbacks it fills in, and RunStartupPreferenceStep for what it hands
 * to the workspace manager. Much of this works on process-wide state, such as the journal, the
 * pressed keys, the parsed command line and the product's registry key, so the fixture puts that
 * back after a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "AppFrameWork/QZApp/LoaderApplication.h"
#include "AppFrameWork/QZApp/StartApp.h"
#include "AppFrameWork/QZApp/StartupCallbacks.h"
#include "AppFrameWork/QZApp/StartupPreferenceStep.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "CommonUtil/DelayInitRegistrar.h"
#include "Config/AppStartup.h"
#include "Config/Settings.h"
#include "ResourceLib/Resources.h"
#include "UiLibs/KeyContext.h"
#include "UtilUi/AppStateManager.h"
#include "Utilities/CallJournal.h"
#include "platform/Utilities/TempHome.h"

namespace {

class TestLoaderText final : public ILoaderTextSource {
public:
    const wchar_t* GetText() const override { return L"test loader"; }
};

// A loader without a window. Its text source is a member, so the pointer it gives out is valid no
// longer than the loader itself.
class TestLoader final : public ILoaderApplication {
public:
    // An arbitrary value other than null, recognised again when the registered component is
    // compared with it.
    HINSTANCE GetModuleInstance() const override { return reinterpret_cast<HINSTANCE>(uintptr_t{0x4000}); }
    HWND GetWindow() const override { return nullptr; }
    const ILoaderTextSource* GetTextSource() const override { return &text; }
    TestLoaderText text;
};

// Keeps the application slot empty for the test and puts it back.
class EmptyApplicationSlot {
public:
    // Instance() returns the slot by reference, so assigning to it really empties the
    // application's place. The destructor restores it even when an assertion leaves the test
    // early.
    EmptyApplicationSlot() : m_saved(WQZApp::Instance()) { WQZApp::Instance() = nullptr; }
    ~EmptyApplicationSlot() { WQZApp::Instance() = m_saved; }

private:
    // Not owned, just remembered.
    WQZApp* m_saved;
};

class StartAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Entries left by earlier tests are removed before recording begins, so the journal holds
        // this test's steps alone.
        QvoUtils::CallJournal::Instance().Clear();
        QvoUtils::CallJournal::Instance().SetRecording(true);
    }
    // Undoes what a test may have changed globally. An armed failure, a held key, a factory switch
    // or an empty registry key left behind would change how the next start behaves.
    void TearDown() override {
        QvoUtils::CallJournal::Instance().DisarmAll();
        QvoUtils::CallJournal::Instance().SetRecording(false);
        QvoUtils::CallJournal::Instance().Clear();
        KeyContext::ReleaseAllKeys();
        ApplicationInfo::AppStartup::GetInstance().Parse({L"qzcore"});
        WBoxID::ResetForTesting();
        SetFactorySettingsStart(false);
    }
    // The journal's steps among those named.
    static std::vector<std::string> StepsAmong(const std::set<std::string>& names) {
        std::vector<std::string> steps;
        // Order and repeats are kept, so a step that ran twice appears twice in the result.
        for (const std::string& s : QvoUtils::CallJournal::Instance().Entries())
            if (names.count(s)) steps.push_back(s);
        return steps;
    }

    TempHome home;
    TestLoader loader;
};

TEST_F(StartAppTest, AFailedPreferenceStepGivesOneWithoutTheFrameworkYetClosesEverything) {
    // Makes the named step fail when StartApp reaches it, after the language resources have been
    // loaded.
    QvoUtils::CallJournal::Instance().ArmFailure("RunStartupPreferenceStep");
    // The depth is compared with its value before the run, not with zero, as registrars may
    // already be open.
    int depthBefore = DelayInitRegistrar::GetInst().GetDepth();

    // The failure shows in the exit code, but the start still goes through its closing steps.
    EXPECT_EQ(StartApp(&loader), 1);

    std::vector<std::string> expected{"StartApp",
                                      "SetAppStateManager",
                                      "AFX_MAINTAIN_STATE2.Enter",
                                      "DelayInitRegistrar.Open(true)",
                                      "IGLB_UILanguage.InitLanguage",
                                      "IGLB_UILanguage.LoadResourceLibrary",
                                      "RunStartupPreferenceStep",
                                      "DelayInitRegistrar.Close(true)",
                                      "DeleteAppStateManager",
                                      "AFX_MAINTAIN_STATE2.Leave",
                                      "StartAppEnd"};
    // The expected list is both filter and sequence: a step that is missing, repeated or out of
    // place fails, while other journal entries are ignored. The state manager is deleted before
    // the module state is left.
    EXPECT_EQ(StepsAmong({expected.begin(), expected.end()}), expected);
    // Needs a query of its own, because the filter above would hide this step.
    EXPECT_TRUE(StepsAmong({"Framework.Run"}).empty());
    EXPECT_EQ(QvoUtlUI::GetAppStateManager(), nullptr);
    EXPECT_EQ(DelayInitRegistrar::GetInst().GetDepth(), depthBefore);
    // The loader's module stays registered after the failed run.
    EXPECT_EQ(Framework::Resources::GetLegacyComponent(L"LoaderApplication"), loader.GetModuleInstance());
}

TEST_F(StartAppTest, TheRecordCarriesTheModuleTheLoaderAndItsText) {
    ViewClassRegistration registration;
    StartupRecord record;
    PrepareStartupRecord(record, &loader, registration);
    EXPECT_NE(record.moduleInstance, nullptr);
    EXPECT_EQ(record.loader, &loader);
    EXPECT_EQ(record.loaderText, QvoString(L"test loader"));
    EXPECT_EQ(record.workspaceManager, nullptr);
    // The callbacks are merely tested for being set; the next test calls them.
    EXPECT_TRUE(record.idle && record.ddeCommand && record.oleTemplates && record.macroHostQuery &&
                record.macroHostNotification && record.message && record.applicationSlot && record.printPreview &&
                record.viewClass);
}

// The framework may call back before the application object exists. The callbacks then answer from
// the empty slot: the macro host query says true for both arguments, while idle, DDE command,
// message and print preview say false.
TEST_F(StartAppTest, CallbacksBeforeTheApplicationExistsGiveTheirEmptyValues) {
    EmptyApplicationSlot empty;
    ViewClassRegistration registration;
    StartupRecord record;
    PrepareStartupRecord(record, nullptr, registration);
    MSG msg{nullptr, WM_USER, 0, 0, 0, {}};
    EXPECT_FALSE(record.idle(0));
    EXPECT_FALSE(record.idle(1));
    EXPECT_FALSE(record.ddeCommand(L"[FileOpen(\"a.pxe\")]"));
    EXPECT_TRUE(record.macroHostQuery(true));
    EXPECT_TRUE(record.macroHostQuery(false));
    EXPECT_FALSE(record.message(&msg));
    EXPECT_FALSE(record.printPreview(true));
    // These two return nothing; it is enough that they come back without an application.
    record.oleTemplates();
    record.macroHostNotification();
    // The slot itself, not what it holds.
    EXPECT_EQ(record.applicationSlot(), static_cast<void*>(&WQZApp::Instance()));
    EXPECT_TRUE(record.loaderText.empty());
}

TEST_F(StartAppTest, TheViewClassCallbackRegistersExactlyWQZViewInSdiView) {
    // Stands in for the framework's registrar, noting each request and accepting it.
    struct Recorder : Framework::IViewClassRegistrar {
        bool RegisterViewClass(const QvoString& name, const QvoString& kind) override {
            calls.emplace_back(name, kind);
            return true;
        }
        std::vector<std::pair<QvoString, QvoString>> calls;
    } registrar;
    ViewClassRegistration registration;
    StartupRecord record;
    PrepareStartupRecord(record, &loader, registration);
    EXPECT_TRUE(record.viewClass(registrar));
    ASSERT_EQ(registrar.calls.size(), 1u);
    EXPECT_EQ(registrar.calls[0].first, QvoString(L"WQZView"));
    EXPECT_EQ(registrar.calls[0].second, QvoString(L"view,sdiView"));
}

// The flag decides whether the root key's name is put in front. The preferences key has the root
// in its text.
TEST_F(StartAppTest, ProductRegistryPathWithAndWithoutRoot) {
    QvoString path;
    ASSERT_TRUE(GetProductRegistryPath(path, true));
    EXPECT_EQ(path, QvoString(L"HKEY_CURRENT_USER\\Software\\Mavik\\QZCore\\22.0"));
    ASSERT_TRUE(GetProductRegistryPath(path, false));
    EXPECT_EQ(path, QvoString(L"Software\\Mavik\\QZCore\\22.0"));
    EXPECT_EQ(GetApplicationPreferencesKey(),
              QvoString(L"HKEY_CURRENT_USER\\Software\\Mavik\\QZCore\\22.0\\Application Preferences"));
}

TEST_F(StartAppTest, WithoutAProductRegistryKeyThePathsAreEmpty) {
    WBoxID::SetProductRegistryKeyForTesting(L"");
    // Old text shows that the output is overwritten even when the call fails.
    QvoString path = L"left over";
    EXPECT_FALSE(GetProductRegistryPath(path, true));
    // On failure the root alone may be left in the path, so a caller must go by the return value
    // and not by whether the text is empty.
    EXPECT_EQ(path, QvoString(L"HKEY_CURRENT_USER\\"));
    EXPECT_FALSE(GetProductRegistryPath(path, false));
    EXPECT_TRUE(path.empty());
    StartupRecord record;
    // The startup information does not pass on that bare root: both of its paths are empty.
    WorkspaceStartupInfo info = MakeWorkspaceStartupInfo(record, false);
    EXPECT_TRUE(info.preferencesKey.empty());
    EXPECT_TRUE(info.registryPath.empty());
}

// Runs the real step and reads back what the manager received. The preferences key comes with the
// root's name, the registry path without it, and the two colour tables must arrive in the order
// RGB, CMYK.
TEST_F(StartAppTest, ThePreferenceStepTellsTheWorkspaceManagerEverything) {
    StartupRecord record;
    EXPECT_TRUE(RunStartupPreferenceStep(record));
    const WorkspaceStartupInfo& info = GetWorkspaceManager().GetStartupInfo();
    EXPECT_EQ(info.applicationName, ApplicationInfo::Settings::GetInstance().GetProductName());
    EXPECT_EQ(info.version, QvoString(L"22"));
    EXPECT_EQ(info.preferencesKey, GetApplicationPreferencesKey());
    EXPECT_TRUE(info.furtherText.empty());
    EXPECT_EQ(info.registryPath, QvoString(L"Software\\Mavik\\QZCore\\22.0"));
    EXPECT_FALSE(info.factorySettings);
    ASSERT_EQ(info.colourTables.size(), 2u);
    // Only the end of the path is fixed; the folder before it depends on the installation.
    EXPECT_TRUE(info.colourTables[0].first.EndsWith(L"/rgb.pxe"));
    EXPECT_EQ(info.colourTables[0].second, QvoString(L"Default RGB"));
    EXPECT_TRUE(info.colourTables[1].first.EndsWith(L"/cmyk.pxe"));
    EXPECT_EQ(info.colourTables[1].second, QvoString(L"Default CMYK"));
    EXPECT_TRUE(static_cast<bool>(info.registerIcons));
    EXPECT_EQ(info.interactionMode, UserInteractionMouse);
    EXPECT_FALSE(IsFactorySettingsStart());
    // The manager let the icons be registered while it started.
    EXPECT_NE(Framework::Resources::GetIcon(L"wksp_Default"), nullptr);
}

TEST_F(StartAppTest, FactorySettingsByF8HeldOrTheFactorySwitch) {
    StartupRecord record;
    // 119 is the virtual key code of F8.
    KeyContext::SetKeyDown(119, true);
    EXPECT_TRUE(RunStartupPreferenceStep(record));
    EXPECT_TRUE(IsFactorySettingsStart());
    EXPECT_TRUE(GetWorkspaceManager().GetStartupInfo().factorySettings);
    // Released before the command line is tried, so that the switch alone decides the next answer.
    KeyContext::ReleaseAllKeys();

    ApplicationInfo::AppStartup::GetInstance().Parse({L"qzcore", L"-FACTORY"});
    EXPECT_TRUE(AreFactorySettingsRequested());
    // Parsing replaces the earlier command line, so the factory switch no longer counts.
    ApplicationInfo::AppStartup::GetInstance().Parse({L"qzcore", L"-MIN"});
    EXPECT_FALSE(AreFactorySettingsRequested());
}

}  // namespace
