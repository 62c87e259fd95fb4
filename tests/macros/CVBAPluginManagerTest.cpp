/*
 * Loads small prebuilt plug-ins through CVBAPluginManager and checks which of them attach, which
 * identifiers they get and what happens when they are activated and detached. Each test copies the
 * plug-ins it needs into a folder, and their own steps come back as lines of a log file. The
 * fixture puts an application with a reference-counting automation object in place before the
 * first load, and detaches the plug-ins before it takes these away. The last test uses none of
 * this setup.
 */
#include "macros/CVBAPluginManager.h"

#include "../AppFrameWork/QZApp/AppTestFixture.h"

#include <filesystem>
#include <fstream>

#include "Component/AppInterface.h"
#include "Config/Folders.h"

namespace fs = std::filesystem;

namespace {

// The application's automation object, as far as plug-ins see it.
class FakeAutomation final : public IUnknown {
public:
    // A plug-in that asks for any interface gets null and E_NOINTERFACE, so it can do no more with
    // this object than count references.
    HRESULT QueryInterface(const IID&, void** object) override {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++references; }
    // Reaching 0 deletes nothing: the object is a member of the fixture, and the count is there
    // for a test to read.
    ULONG Release() override { return --references; }
    ULONG references = 1;
};

class CVBAPluginManagerTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ::setenv("QZ_FIXTURE_LOG", (home.Path() + "/log").c_str(), 1);
        WQZApp& app = CreateApp();
        QvoComponent::SetAppInterface(&app);
        app.SetAutomationApplication(&automation);
    }
    void TearDown() override {
        // Plug-ins go first, while the application interface and the automation object are still
        // set. After a test that has already called DetachAll this is a second call, whose result
        // is ignored.
        plugins.DetachAll();
        app->SetAutomationApplication(nullptr);
        QvoComponent::SetAppInterface(nullptr);
        ::unsetenv("QZ_FIXTURE_LOG");
        AppTest::TearDown();
    }
    // Copies the library under its own name, or under the given one, and returns the full path.
    // copy_file without options fails when the target exists, so installing one fixture twice in a
    // test needs another folder or another name, such as second.wyj.
    QvoString Install(const char* fixture, const fs::path& folder, const char* name = nullptr) {
        fs::create_directories(folder);
        const fs::path target = folder / (name ? name : (std::string(fixture) + ".wyj"));
        fs::copy_file(fs::path(QZ_ADDON_FIXTURE_DIR) / (std::string(fixture) + ".wyj"), target);
        return QvoString::FromUtf8(target.string());
    }
    fs::path AddOns() const { return fs::path(INIGetAddonsDir().ToUtf8()); }
    std::vector<std::string> Log() const {
        std::vector<std::string> lines;
        std::ifstream in(home.Path() + "/log");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    TempHome home;
    FakeAutomation automation;
    // Declared last and so destroyed first, before the automation object and the home folder.
    CVBAPluginManager plugins;
};

}  // namespace

TEST_F(CVBAPluginManagerTest, OnlyAcceptedAndConnectedPluginsAttach) {
    struct Case {
        const char* fixture;
        bool attached;
    } cases[] = {{"addon_good", true},
                 {"addon_refusing", false},
                 {"addon_unconnected", false},
                 {"addon_throwing", false}};
    // Moves on only when an attach is expected: the first case should get 1, the other three 0.
    uint32_t expected = 1;
    for (const Case& c : cases) {
        const uint32_t id = plugins.LoadPlugin(Install(c.fixture, AddOns() / c.fixture));
        EXPECT_EQ(id, c.attached ? expected++ : 0u) << c.fixture;
    }
    EXPECT_EQ(plugins.AttachedCount(), 1u);
    EXPECT_EQ(plugins.LoadPlugin(QvoString::FromUtf8(home.Path() + "/none.wyj")), 0u);
    EXPECT_EQ(automation.references, 2u);  // the application's own; every one handed out came back
    const std::vector<std::string> log = Log();
    for (const char* step : {"release addon_refusing", "release addon_unconnected"})
        EXPECT_NE(std::find(log.begin(), log.end(), step), log.end()) << step;
}

TEST_F(CVBAPluginManagerTest, ScanningFindsBothPlacesAndCountsAttaches) {
    const QvoString path = Install("addon_good", AddOns() / "Deep" / "Er");
    Install("addon_good", AddOns(), "second.wyj");
    EXPECT_TRUE(plugins.ScanPlugins());
    EXPECT_EQ(plugins.AttachedCount(), 2u);
    EXPECT_TRUE(plugins.UnloadPlugin(1));
    EXPECT_FALSE(plugins.UnloadPlugin(1));
    EXPECT_EQ(plugins.LoadPlugin(path), 3u);  // identifiers are never reused
}

TEST_F(CVBAPluginManagerTest, ActivationIsRetriedUntilItSucceeds) {
    const uint32_t slow = plugins.LoadPlugin(Install("addon_slow_start", AddOns()));
    const uint32_t good = plugins.LoadPlugin(Install("addon_good", AddOns()));
    // The slow plug-in fails its first activation, which must not keep the good one from starting.
    plugins.ActivateAll();
    EXPECT_FALSE(plugins.IsActive(slow));
    EXPECT_TRUE(plugins.IsActive(good));
    // Tries the slow one again but passes over the good one, whose activate line is therefore
    // counted once below.
    plugins.ActivateAll();
    EXPECT_TRUE(plugins.IsActive(slow));
    plugins.DeactivateAll();
    EXPECT_FALSE(plugins.IsActive(good));
    ASSERT_TRUE(plugins.DetachAll());
    const std::vector<std::string> log = Log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "activate addon_good"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "disconnect addon_good"), 1);
}

TEST_F(CVBAPluginManagerTest, InstalledPackagesAttachThroughTheExtensionManager) {
    ASSERT_EQ(app->InitAddOns(), 1);
    auto extensions = std::dynamic_pointer_cast<QvoComponent::CExtensionManager>(app->GetExtensionManager());
    ASSERT_NE(extensions, nullptr);
    EXPECT_EQ(plugins.InstallPluginPackage(QvoString::FromUtf8(home.Path())), nullptr);  // nothing loadable
    plugins.ScanPlugins();  // registers this manager's installer too
    const fs::path package = fs::path(home.Path()) / "installed";
    // The good plug-in lies in a subfolder and the other one refuses. The install still succeeds
    // with one attached, so subfolders are searched and a refusal does not fail the package.
    Install("addon_good", package / "sub");
    Install("addon_refusing", package);
    EXPECT_TRUE(extensions->InstallPackage(CVBAPluginManager::kPackageType, QvoString::FromUtf8(package.string())));
    EXPECT_EQ(plugins.AttachedCount(), 1u);
    EXPECT_EQ(plugins.RegistrationCount(), 1u);
    ASSERT_TRUE(plugins.DetachAll());
    EXPECT_EQ(plugins.RegistrationCount(), 0u);
    // The shared instance is a different manager from the fixture's, and TearDown detaches only
    // the latter.
    CVBAPluginManager::GetInstance().DetachAll();
}

TEST(CVBAPluginManagerWithoutApplication, DetachesNothing) {
    CVBAPluginManager plugins;
    EXPECT_FALSE(plugins.DetachAll());
}
