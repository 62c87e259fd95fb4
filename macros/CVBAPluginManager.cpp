/*
 * Finds plug-in packages on disk, loads each as a shared library, connects the object it hands out
 * to the application's automation object and keeps a record of object and library until it is
 * detached. The start-up scan and the package installer both go through LoadPlugin, so the same
 * conditions hold for both. Activation is a separate pass over the records, each with its own
 * active flag. Calls into a plug-in sit in try blocks, so one that throws does not end the loop
 * over the others.
 */
#include "macros/CVBAPluginManager.h"

#include "AppFrameWork/QZApp/WQZApp.h"
#include "CommonUtil/AddOns.h"
#include "Component/AppInterface.h"
#include "Config/Folders.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"

namespace {

// Null when there is no application object or it is of another type, so callers test it.
WQZApp* Application() { return dynamic_cast<WQZApp*>(QvoComponent::GetAppInterface()); }

// The packages of a folder and all its subfolders that may be loaded,
// subfolders first.
void FindAddOnPackages(const QvoString& folder, std::vector<QvoString>& packages) {
    // The subfolders are walked before the folder's own test, so a folder that may not be loaded
    // can still contribute packages from below it.
    for (const QvoString& sub : SystemIO::Folder::GetSubFolders(folder)) FindAddOnPackages(sub, packages);
    if (!AddOns::ShouldLoadAddOn(folder)) return;
    std::vector<QvoString> found;
    // Not recursive: the loop above has already visited the subfolders, and searching them again
    // would list their packages twice.
    SystemIO::File::Find(folder, L"*.wyj", found, false);
    packages.insert(packages.end(), found.begin(), found.end());
}

}  // namespace

CVBAPluginManager& CVBAPluginManager::GetInstance() {
    static CVBAPluginManager manager;
    return manager;
}

// At process exit the plug-ins are not called any more: only let go of them.
CVBAPluginManager::~CVBAPluginManager() = default;

bool CVBAPluginManager::ScanPlugins() {
    QvoUtils::JournalStep("CVBAPluginManager::ScanPlugins");
    std::vector<QvoString> packages;
    SystemIO::File::Find(SystemIO::Path::Combine(INIGetAppDir(), L"Plugins64"), L"*.wyj", packages, false);
    std::vector<QvoString> addOns;
    SystemIO::File::Find(INIGetAddonsDir(), L"*.wyj", addOns, true);
    packages.insert(packages.end(), addOns.begin(), addOns.end());
    bool attached = false;
    // LoadPlugin stands left of the || so that it runs for each package; the other way round,
    // loading would stop at the first success.
    for (const QvoString& package : packages) attached = LoadPlugin(package) != 0 || attached;
    RegisterInstaller();
    return attached;
}

uint32_t CVBAPluginManager::LoadPlugin(const QvoString& path) {
    auto library = std::make_shared<QvoUtils::QvoLibrary>(path);
    if (!library->Load()) return 0;
    auto attach = library->GetFunction<AttachPluginProc>("AttachPlugin");
    // The second name is the decorated C++ form of the same function, for packages that export it
    // without extern "C".
    if (!attach) attach = library->GetFunction<AttachPluginProc>("?AttachPlugin@@YAKPEAPEAUIQZAppPlugin@QZCore@@@Z");
    if (!attach) {
        library->Unload();
        return 0;
    }
    QZCore::IQZAppPlugin* plugin = nullptr;
    bool appended = false;
    try {
        if (attach(&plugin) == kAttachPluginAccepted && plugin) {
            IUnknown* automation = nullptr;
            WQZApp* app = Application();
            if (app && app->GetApplicationObject(&automation) >= 0 && automation) {
                const HRESULT connected = plugin->Connect(automation);
                // Gives back the reference obtained for this call; by COM's rules a plug-in that
                // keeps the object takes its own.
                automation->Release();
                if (connected >= 0) {
                    // The number is raised before use, so the first plug-in gets 1 and 0 stays
                    // free to mean refused. The record shares the library, whose code the plug-in
                    // object needs for as long as it lives.
                    m_plugins.push_back({++m_lastIdentifier, plugin, library, false});
                    appended = true;
                }
            }
        }
    } catch (...) {
        // A plug-in that throws counts as refused.
    }
    if (appended) return m_lastIdentifier;
    // A refused object is released before the unload, because its Release is code inside that
    // library.
    try {
        if (plugin) plugin->Release();
    } catch (...) {
    }
    library->Unload();
    return 0;
}

// Runs in a fixed order: disconnect, release, unload. The result reflects the plug-in's answer
// only, and the record has no usable plug-in afterwards, so callers drop it from the list.
bool CVBAPluginManager::Detach(Record& record) {
    bool disconnected = false;
    try {
        disconnected = record.plugin->Disconnect() >= 0;
        record.plugin->Release();
    } catch (...) {
        disconnected = false;
    }
    record.plugin = nullptr;
    if (record.library && record.library->IsLoaded()) record.library->Unload();
    return disconnected;
}

// False stands for an unknown identifier or a failed disconnect; in the second case the record is
// gone all the same.
bool CVBAPluginManager::UnloadPlugin(uint32_t identifier) {
    for (auto it = m_plugins.begin(); it != m_plugins.end(); ++it)
        if (it->identifier == identifier) {
            const bool disconnected = Detach(*it);
            m_plugins.erase(it);
            return disconnected;
        }
    return false;
}

bool CVBAPluginManager::DetachAll() {
    QvoUtils::JournalStep("CVBAPluginManager::DetachAll");
    WQZApp* app = Application();
    if (!app) return false;
    if (auto extensions = app->GetExtensionManager()) {
        std::vector<QvoString> ignored;
        extensions->ListExtensions(ignored);
    }
    m_registrations.clear();
    // The results are ignored, so a plug-in that fails to disconnect does not keep the rest
    // attached.
    for (Record& record : m_plugins) Detach(record);
    m_plugins.clear();
    return true;
}

void CVBAPluginManager::ActivateAll() {
    QvoUtils::JournalStep("CVBAPluginManager::ActivateAll");
    for (Record& record : m_plugins) {
        if (record.active) continue;
        try {
            // Set only on success: a plug-in that failed is tried again at the next call, while
            // active ones are skipped.
            if (record.plugin->Activate() >= 0) record.active = true;
        } catch (...) {
        }
    }
}

void CVBAPluginManager::DeactivateAll() {
    QvoUtils::JournalStep("CVBAPluginManager::DeactivateAll");
    for (Record& record : m_plugins) {
        if (!record.active) continue;
        try {
            if (record.plugin->Deactivate() >= 0) record.active = false;
        } catch (...) {
        }
    }
}

bool CVBAPluginManager::IsActive(uint32_t identifier) const {
    for (const Record& record : m_plugins)
        if (record.identifier == identifier) return record.active;
    return false;
}

QvoComponent::InstallHandle CVBAPluginManager::InstallPluginPackage(const QvoString& folder) {
    std::vector<QvoString> packages;
    FindAddOnPackages(folder, packages);
    auto attached = std::make_shared<std::vector<QvoString>>();
    // One attached package out of several is enough for a handle; refused ones are left out of its
    // list.
    for (const QvoString& package : packages)
        if (LoadPlugin(package)) attached->push_back(package);
    if (attached->empty()) return nullptr;
    return attached;
}

void CVBAPluginManager::RegisterInstaller() {
    // The install callback holds a plain pointer to this manager, which must outlive it. The
    // second callback detaches nothing, so the plug-ins stay recorded until UnloadPlugin or
    // DetachAll.
    auto installer = QvoComponent::MakeSimpleFileExtensionInstaller(
        {kPackageType}, [this](const QvoString& folder) { return InstallPluginPackage(folder); },
        [](const QvoString&, const QvoComponent::InstallHandle&) { return QvoComponent::UnloadResult(); }, nullptr);
    WQZApp* app = Application();
    auto extensions = app ? app->GetExtensionManager() : nullptr;
    if (!installer || !extensions) return;
    if (auto registration = extensions->RegisterInstaller({kPackageType}, installer))
        m_registrations.push_back(std::move(registration));
}
