#include "services/Components/ComponentManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Component/Extensions.h"
#include "Config/Folders.h"
#include "Config/Settings.h"
#include "ResourceLib/Resources.h"
#include "Win32/Registry.h"
#include "../../platform/Utilities/TempHome.h"

namespace fs = std::filesystem;

namespace {

// A component that lives in the test and notes its release.
class FakeComponent final : public IDrawComponent {
public:
    FakeComponent(uint8_t id, std::vector<std::string>* log, const wchar_t* name = L"fake")
        : m_id{0x0F1C0000, 0, 0, {0, 0, 0, 0, 0, 0, 0, id}}, m_log(log), m_name(name) {}
    void GetInterface(const GUID&, void** out) override { *out = nullptr; }
    int32_t Initialize(IDrawAppInterface*) override { return 0; }
    void Release() override {
        if (m_log) m_log->push_back("release " + std::to_string(m_id.Data4[7]));
        delete this;
    }
    GUID GetId() const override { return m_id; }
    const wchar_t* GetName() const override { return m_name; }
    void* GetResourceModule() const override { return nullptr; }

private:
    GUID m_id;
    std::vector<std::string>* m_log;
    const wchar_t* m_name;
};

class ComponentManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("QZ_FIXTURE_LOG", (home.Path() + "/log").c_str(), 1);
        DebugIgnoreComponent = QvoString();
    }
    void TearDown() override {
        ::unsetenv("QZ_FIXTURE_LOG");
        DebugIgnoreComponent = QvoString();
        WBoxID::ResetForTesting();
    }
    // Puts a fixture library into the add-ons folder under a name.
    QvoString Install(const char* fixture, const std::string& relative) {
        const fs::path target = fs::path(INIGetAddonsDir().ToUtf8()) / relative;
        fs::create_directories(target.parent_path());
        fs::copy_file(fs::path(QZ_COMPONENT_FIXTURE_DIR) / (std::string(fixture) + ".so"), target);
        return QvoString::FromUtf8(target.string());
    }
    std::vector<std::string> Log() const {
        std::vector<std::string> lines;
        std::ifstream in(home.Path() + "/log");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static uint8_t LastByte(IDrawCoreComponent* component) { return component ? component->GetId().Data4[7] : 0; }

    TempHome home;
};

// Writes one registry entry of a component list.
void WriteListEntry(const wchar_t* list, const wchar_t* entry, const wchar_t* name, DWORD type, const void* data,
                    DWORD size) {
    HKEY key = nullptr;
    const QvoString path = WBoxID::GetProductRegistryKey() + L"\\" + list + L"\\" + entry;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
}

void WriteListString(const wchar_t* list, const wchar_t* entry, const wchar_t* name, const QvoString& value) {
    WriteListEntry(list, entry, name, REG_SZ, value.c_str(), DWORD((value.length() + 1) * sizeof(wchar_t)));
}

}  // namespace

TEST_F(ComponentManagerTest, CoreComponentsLoadInIdentifierOrderWithoutDuplicates) {
    Install("core_first", "A/Widgetcore.so");
    Install("core_duplicate", "B/Othercore.so");
    Install("core_early", "C/Earlycore.so");
    Install("core_aside", "D/Asidecore.so");
    Install("core_failing", "E/Failingcore.so");
    Install("addon_one", "F/NotCore.so");  // not a core library
    CCoreComponentManager manager;
    ASSERT_TRUE(manager.LoadComponents());
    EXPECT_EQ(manager.ComponentCount(), 2u);
    EXPECT_EQ(manager.SetAsideCount(), 1u);
    EXPECT_EQ(LastByte(manager.GetFirstComponent()), 1);  // byte order, not load order
    EXPECT_EQ(LastByte(manager.GetNextComponent()), 2);
    EXPECT_EQ(manager.GetNextComponent(), nullptr);
    EXPECT_EQ(manager.FindComponent(GUID{0x0F1C0000, 0, 0, {0, 0, 0, 0, 0, 0, 0, 3}}), nullptr);  // aside
    const std::vector<std::string> log = Log();
    // The duplicate is refused before it is initialised; only registered components are connected.
    EXPECT_EQ(std::count(log.begin(), log.end(), "initialize core_duplicate"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "connect core_first"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "connect core_aside"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "create addon_one"), 0);
    manager.UnloadComponents();
    const std::vector<std::string> after = Log();
    for (const char* released : {"release core_first", "release core_early", "release core_aside"})
        EXPECT_EQ(std::count(after.begin(), after.end(), released), 1) << released;
}

TEST_F(ComponentManagerTest, RegisteringAndRemovingCoreComponents) {
    std::vector<std::string> log;
    CCoreComponentManager manager;
    auto* first = new FakeComponent(7, &log);
    EXPECT_TRUE(manager.AddComponent(first));
    EXPECT_TRUE(manager.AddComponent(new FakeComponent(7, &log)));  // a duplicate is released
    EXPECT_EQ(log, std::vector<std::string>{"release 7"});
    EXPECT_EQ(manager.FindComponent(first->GetId()), first);
    EXPECT_TRUE(manager.IsComponentRegistered(first));

    DebugIgnoreComponent = QvoString(L"{0F1C0000-0000-0000-0000-000000000009}");
    EXPECT_FALSE(manager.AddComponent(new FakeComponent(9, &log)));
    EXPECT_EQ(manager.SetAsideCount(), 1u);

    FakeComponent probe(7, nullptr);
    EXPECT_TRUE(manager.AddInterface(&probe));
    EXPECT_EQ(manager.FindInterface(probe.GetId()), &probe);
    EXPECT_TRUE(manager.RemoveInterface(&probe));
    EXPECT_FALSE(manager.RemoveInterface(&probe));
    EXPECT_TRUE(manager.RemoveComponent(&probe));  // the stored one, by identifier
    EXPECT_FALSE(manager.RemoveComponent(&probe));
    EXPECT_EQ(log.back(), "release 7");
}

TEST_F(ComponentManagerTest, RegistryListEntriesCountOnlyWhenWellFormed) {
    WBoxID::SetProductRegistryKeyForTesting(L"Software\\Test\\QZCore");
    const QvoString first = Install("core_first", "lib/first.so");
    const QvoString early = Install("core_early", "lib/early.so");
    const QvoString hostBits = QvoString::Format(L"%d", ApplicationInfo::Settings::GetInstance().GetHostBits());
    // Entry 1: no matching host bits. Entry 2: a library path longer than the
    // value buffer counts as absent, so its class names the library.
    WriteListString(L"CoreComponentList", L"1", L"HostID", L"0");
    WriteListString(L"CoreComponentList", L"1", L"InprocServer32", first);
    WriteListString(L"CoreComponentList", L"2", L"HostID", hostBits);
    WriteListString(L"CoreComponentList", L"2", L"InprocServer32", first + QvoString(std::wstring(300, L'x')));
    WriteListString(L"CoreComponentList", L"2", L"CLSID", L"{0F1C0000-0000-0000-0000-0000000000AA}");
    HKEY classKey = nullptr;
    RegCreateKeyExW(HKEY_CLASSES_ROOT, L"CLSID\\{0F1C0000-0000-0000-0000-0000000000AA}\\InprocServer32", 0, nullptr, 0,
                    KEY_ALL_ACCESS, nullptr, &classKey, nullptr);
    RegSetValueExW(classKey, L"", 0, REG_SZ, reinterpret_cast<const BYTE*>(early.c_str()),
                   DWORD((early.length() + 1) * sizeof(wchar_t)));
    RegCloseKey(classKey);
    // Entry 3: a host identifier that is not a string.
    const DWORD number = 64;
    WriteListEntry(L"CoreComponentList", L"3", L"HostID", REG_DWORD, &number, sizeof number);
    WriteListString(L"CoreComponentList", L"3", L"InprocServer32", first);
    const std::vector<QvoString> list = CCoreComponentManager::BuildCoreComponentList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front(), early);
}

TEST_F(ComponentManagerTest, AddonComponentsClaimIdentifierBlocks) {
    Install("addon_one", "One/one.so");
    Install("addon_two", "Two/two.so");
    Install("addon_three", "Two/Sub/three.so");
    Install("core_first", "Core/Widgetcore.so");  // left to the core manager
    CComponentManager manager;
    ASSERT_TRUE(manager.LoadAddonComponents());
    EXPECT_EQ(manager.ComponentCount(), 3u);
    const uint32_t* counters = manager.GetCounters();
    EXPECT_EQ(counters[0], 40971u);
    EXPECT_EQ(counters[1], 9051u);
    EXPECT_EQ(counters[2], 515u);
    ASSERT_NE(manager.FindComponentByName(L"addon_two"), nullptr);
    EXPECT_EQ(manager.FindComponentByName(L"addon_four"), nullptr);
    ASSERT_NE(manager.GetFirstComponent(), nullptr);
    manager.GetNextComponent();
    manager.GetNextComponent();
    EXPECT_EQ(manager.GetNextComponent(), nullptr);
    EXPECT_EQ(manager.GetNextComponent(), nullptr);
    manager.UnloadComponents();
}

TEST_F(ComponentManagerTest, PackagesInstalledLaterAreUnloadedTooInReverseOrder) {
    Install("addon_one", "One/one.so");
    auto extensions = std::make_shared<QvoComponent::CExtensionManager>();
    CComponentManager manager;
    manager.LoadAddonComponents();
    EXPECT_TRUE(manager.RegisterAddonPackageInstaller(extensions));
    EXPECT_TRUE(manager.RegisterAddonPackageInstaller(extensions));  // once only
    EXPECT_EQ(extensions->GetInstallerCount(), 1u);

    const fs::path package = fs::path(home.Path()) / "package";
    fs::create_directories(package);
    fs::copy_file(fs::path(QZ_COMPONENT_FIXTURE_DIR) / "addon_two.so", package / "two.so");
    EXPECT_TRUE(extensions->InstallPackage(CComponentManager::kPackageType, QvoString::FromUtf8(package.string())));
    EXPECT_FALSE(extensions->InstallPackage(L"application/zip", QvoString::FromUtf8(package.string())));
    EXPECT_EQ(manager.ComponentCount(), 2u);
    EXPECT_EQ(manager.LibraryCount(), 2u);

    manager.UnloadComponents();
    EXPECT_FALSE(manager.HasInstallerRegistration());
    EXPECT_EQ(extensions->GetInstallerCount(), 0u);
    std::vector<std::string> log = Log();
    const std::vector<std::string> expectedTail{"release addon_two", "release addon_one", "destroy addon_two",
                                                "destroy addon_one"};
    ASSERT_GE(log.size(), expectedTail.size());
    EXPECT_EQ(std::vector<std::string>(log.end() - 4, log.end()), expectedTail);
}

TEST_F(ComponentManagerTest, ResourceConfigurationsRegisterTheirLibrariesAndMaps) {
    const fs::path folder = fs::path(INIGetAddonsDir().ToUtf8()) / "Res";
    fs::create_directories(folder / "res");
    std::ofstream(folder / "res/AddOnIntl.strings") << "0f1c0000-0000-0000-0000-0000000000bb = Hello from the add-on\n";
    std::ofstream(folder / "config.xml")
        << "<config><resources>"
           "<resource name='AddOnTexts' path='res/AddOnIntl.dll'><resourceMap>"
           "<resEntry id='0f1c0000-0000-0000-0000-0000000000bb' string='7'/>"
           "<resEntry id='0f1c0000-0000-0000-0000-0000000000cc'/>"
           "<resEntry string='8'/></resourceMap></resource>"
           "<resource name='' path='res/AddOnIntl.dll'/>"
           "<resource name='Missing' path='res/None.dll'/>"
           "</resources></config>";
    fs::create_directories(fs::path(INIGetAddonsDir().ToUtf8()) / "Broken");
    std::ofstream(fs::path(INIGetAddonsDir().ToUtf8()) / "Broken" / "config.xml") << "<config";

    CComponentManager manager;
    manager.LoadAddonComponents();
    EXPECT_EQ(manager.ResourceLibraryCount(), 1u);
    EXPECT_TRUE(Framework::Resources::HasLegacyComponent(L"AddOnTexts"));
    EXPECT_EQ(Framework::Resources::GetLegacyString(L"AddOnTexts", 7), L"Hello from the add-on");
    EXPECT_TRUE(Framework::Resources::GetLegacyGuid(L"AddOnTexts", 8).IsEmpty());
    manager.UnloadComponents();
    EXPECT_FALSE(Framework::Resources::HasLegacyComponent(L"AddOnTexts"));
}

TEST(ComponentDispatch, NullTargetsAndZeroValuesAreIgnored) {
    CComponentManager manager;
    std::vector<std::string> log;
    manager.AddComponent(new FakeComponent(5, &log, L"five"));
    int target = 0;
    manager.DispatchToComponent(nullptr, GUID{0x0F1C0000, 0, 0, {0, 0, 0, 0, 0, 0, 0, 5}}, 1, 2);
    manager.DispatchToComponent(&target, GUID{0x0F1C0000, 0, 0, {0, 0, 0, 0, 0, 0, 0, 5}}, 1, 0);
    manager.DispatchToComponent(&target, GUID{0x0F1C0000, 0, 0, {0, 0, 0, 0, 0, 0, 0, 6}}, 1, 2);
    EXPECT_TRUE(manager.IsComponentRegistered(manager.FindComponent(GUID{0x0F1C0000, 0, 0, {0, 0, 0, 0, 0, 0, 0, 5}})));
    manager.UnloadComponents();
    EXPECT_EQ(log, std::vector<std::string>{"release 5"});
}
