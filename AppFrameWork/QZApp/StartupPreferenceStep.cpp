/*
 * Decides whether this is a factory-settings start, describes the application to the workspace
 * manager and starts that manager. RunStartupPreferenceStep records the decision, builds the
 * start-up information and passes it on. The registry path helpers feed that information and
 * report a missing product key instead of giving a partial path. The icon registration is handed
 * over as a function pointer and reads the workspaces from the manager when called.
 */
#include "AppFrameWork/QZApp/StartupPreferenceStep.h"

#include <atomic>

#include "AppFrameWork/QZApp/LoaderApplication.h"
#include "Config/AppStartup.h"
#include "Config/Settings.h"
#include "ResourceLib/Resources.h"
#include "Styles/StyleSheets.h"
#include "ToolLibs/Managers.h"
#include "UiLibs/KeyContext.h"
#include "Utilities/CallJournal.h"
#include "Win32/Environment.h"

namespace {

constexpr const wchar_t* kVersion = L"22";
constexpr unsigned kFactorySettingsKey = 119;  // F8
// Atomic, so that it can be read from any thread while the step sets it.
std::atomic<bool> g_factorySettingsStart{false};

}  // namespace

bool IsFactorySettingsStart() { return g_factorySettingsStart.load(); }
void SetFactorySettingsStart(bool on) { g_factorySettingsStart.store(on); }

bool GetProductRegistryPath(QvoString& path, bool withRoot) {
    path.Empty();
    // Already in the path when a missing product key makes the function return false, so callers
    // must check the result before using the path.
    if (withRoot) path = L"HKEY_CURRENT_USER\\";
    QvoString key = WBoxID::GetProductRegistryKey();
    if (key.empty()) return false;
    path += key + L"\\" + ApplicationInfo::Settings::GetInstance().GetVersionSubkey();
    return true;
}

QvoString GetApplicationPreferencesKey() {
    QvoString path;
    // The call fills path before the text is appended; without a product key the result is empty,
    // not a lone root.
    return GetProductRegistryPath(path, true) ? path + L"\\Application Preferences" : QvoString();
}

bool AreFactorySettingsRequested() {
    // GetKeyState sets the top bit for a key that is down, which makes its value negative.
    if (KeyContext::IsKeyDown(kFactorySettingsKey) || GetKeyState(VK_F8) < 0) return true;
    return ApplicationInfo::AppStartup::GetInstance().HasSwitch(L"FACTORY");
}

WorkspaceStartupInfo MakeWorkspaceStartupInfo(const StartupRecord& record, bool factorySettings) {
    WorkspaceStartupInfo info;
    info.applicationName = ApplicationInfo::Settings::GetInstance().GetProductName();
    info.version = kVersion;
    info.preferencesKey = GetApplicationPreferencesKey();
    QvoString registryPath;
    // Without a product key the field keeps its default.
    if (GetProductRegistryPath(registryPath, false) && !registryPath.empty()) info.registryPath = registryPath;
    info.factorySettings = factorySettings;
    info.colourTables = {
        {ZipContainerSchema::GetContentFilename(L"rgb.pxe"), STY2GetDefaultStyleSheetName(StyleColorModel::RGB)},
        {ZipContainerSchema::GetContentFilename(L"cmyk.pxe"), STY2GetDefaultStyleSheetName(StyleColorModel::CMYK)},
    };
    info.registerIcons = &RegisterWorkspaceIcons;
    // A start without a loader is allowed and passes a null window.
    info.interactionMode = CurrentUserInteractionMode(record.loader ? record.loader->GetWindow() : nullptr);
    return info;
}

bool RunStartupPreferenceStep(StartupRecord& record) {
    QvoUtils::JournalStep("RunStartupPreferenceStep");
    // Answering false here makes StartApp skip the framework run and return 1.
    if (QvoUtils::FailurePoint("RunStartupPreferenceStep")) return false;
    // Kept apart from the factory answer, which is also true for the "FACTORY" switch with no key
    // held.
    bool heldF8 = KeyContext::IsKeyDown(kFactorySettingsKey) || GetKeyState(VK_F8) < 0;
    bool factory = AreFactorySettingsRequested();
    if (heldF8) {
        // TODO: reset the machine-learning manager once it offers a reset.
        QvoML::GetMLManager();
    }
    // Set before Startup, so code that asks IsFactorySettingsStart while the workspaces load gets
    // the answer for this run.
    SetFactorySettingsStart(factory);
    WorkspaceStartupInfo info = MakeWorkspaceStartupInfo(record, factory);
    GetWorkspaceManager().Startup(info);
    if (factory) {
        // TODO: PenTablet::ResetPenTabletSetting() once the pen-tablet layer has it.
        QvoUtils::JournalStep("ResetPenTabletSetting");
        if (info.applicationName.Contains(L"Mavik VINTREL")) {
            // TODO: delete the object-data local file (GetObjectDataLocalFile) once
            // the object-data subsystem offers it.
            QvoUtils::JournalStep("DeleteObjectDataLocalFile");
        }
    }
    return true;
}

void RegisterWorkspaceIcons() {
    for (const auto& [name, icon] : GetWorkspaceManager().GetWorkspaces()) {
        // An icon that can already be found is left alone, so repeating the call does not register
        // it again.
        if (Framework::Resources::GetIcon(icon)) continue;
        // The entry only borrows the texts of the current pair, so it is registered within the
        // same pass of the loop.
        Framework::Resources::RegistrarMapEntry entry{icon.c_str(), 0, name.c_str()};
        Framework::Resources::AddLegacyResources(L"wkspIcon", &entry, 1, Framework::Resources::ResourceType::Icon);
    }
}
