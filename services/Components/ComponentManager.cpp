/*
 * Loads component libraries, creates one component from each through an exported function, and
 * keeps the components for lookup and walking until they are released. Core components are stored
 * by id, and some are set aside instead of registered. Add-on components are kept in load order,
 * with id and name maps beside it, and their libraries and resource modules are held for an
 * orderly shutdown. Each manager has a single walking position, so two walks over the same manager
 * disturb each other. Add-ons must be unloaded explicitly, while the core manager also unloads in
 * its destructor.
 */
#include "services/Components/ComponentManager.h"

#include <algorithm>
#include <cstring>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "CommonUtil/AddOns.h"
#include "CommonUtil/UILanguage.h"
#include "Config/Folders.h"
#include "DocEngine/DrawAppInterface.h"
#include "MFC/ModuleState.h"
#include "ResourceLib/Resources.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "Xml/WXmlDoc.h"

// Holds the id of a core component that RegisterComponent is to set aside. An empty text, or one
// that yields no GUID, excludes nothing.
CSecretAppPrefObject<QvoString> DebugIgnoreComponent(L"QZCore", L"DebugIgnoreComponent", QvoString());

// Compares raw bytes, which gives a consistent order but not a numeric one. On a little-endian
// machine a first field of 0x100 sorts before 1, because its lowest byte is 0.
bool GuidByteLess::operator()(const GUID& a, const GUID& b) const noexcept {
    return std::memcmp(&a, &b, sizeof(GUID)) < 0;
}

// ---- core components ----

CCoreComponentManager::~CCoreComponentManager() { UnloadComponents(); }

// A library that fails to load, lacks the entry point or yields no component is passed over, and
// the loop goes on. The result therefore does not tell whether anything was registered.
bool CCoreComponentManager::LoadComponents() {
    QvoUtils::JournalStep("CCoreComponentManager::LoadComponents");
    if (QvoUtils::FailurePoint("CCoreComponentManager::LoadComponents")) return false;
    const std::vector<QvoString> paths = BuildCoreComponentList();
    IDrawAppInterface* application = DRAWGetAppInterface();
    for (const QvoString& path : paths) {
        QvoUtils::QvoLibrary library(path);
        if (!library.Load()) continue;
        auto create = library.GetFunction<CreateDrawCoreComponentProc>("CreateDrawCoreComponent");
        IDrawCoreComponent* component = create ? create() : nullptr;
        if (!component) continue;
        // A component given up before it is registered is released at once.
        if (IsComponentRegistered(component)) {
            component->Release();
            continue;
        }
        // A negative result rejects the component and 1 has it set aside; other results go on to
        // normal registration.
        const int32_t result = component->Initialize(application);
        if (result < 0) {
            component->Release();
            continue;
        }
        if (!RegisterComponent(component, result == 1) || FindComponent(component->GetId()) != component) continue;
        // Starts as null, so a component that does not fill it in is simply not connected.
        void* connection = nullptr;
        component->GetInterface(IID_IDrawCoreComponentConnection, &connection);
        if (connection) static_cast<IDrawCoreComponentConnection*>(connection)->Connect(this);
        // The library stays loaded: its component lives on.
    }
    return true;
}

// Takes over the caller's reference to a non-null component on each path: it is stored, set aside
// or released. The answer is also true for a duplicate id, whose object has just been released, so
// true alone does not mean that this object is the stored one.
bool CCoreComponentManager::RegisterComponent(IDrawCoreComponent* component, bool setAside) {
    if (!component) return false;
    const GUID id = component->GetId();
    // A component set aside cannot be found by id, but it keeps its reference until
    // UnloadComponents.
    if (setAside) {
        m_setAside.push_back(component);
        return false;
    }
    const QvoString ignored = DebugIgnoreComponent;
    const std::optional<GUID> ignoredId = ignored.IsEmpty() ? std::nullopt : GuidFromString(ignored.view());
    if (ignoredId && *ignoredId == id) {
        m_setAside.push_back(component);
        return false;
    }
    if (m_components.count(id)) {
        component->Release();
        return true;
    }
    m_components[id] = component;
    return true;
}

// Releases what the manager owns and leaves it empty, so the destructor's call after an explicit
// unload finds nothing more to release.
bool CCoreComponentManager::UnloadComponents() {
    AFX_MAINTAIN_STATE2 moduleState(AfxGetStaticModuleState());
    for (auto& [id, component] : m_components) {
        // The entry is emptied before the release, so a lookup made from within Release gets null
        // and not the dying component.
        IDrawCoreComponent* released = component;
        component = nullptr;
        if (released) released->Release();
    }
    m_components.clear();
    // The cursor may have pointed at an entry that clear has just destroyed.
    m_cursor = m_components.end();
    std::vector<IDrawCoreComponent*> setAside;
    // Moved to a local list first, so that calls coming back during Release cannot change the list
    // being walked.
    setAside.swap(m_setAside);
    for (IDrawCoreComponent* component : setAside) component->Release();
    // Interfaces are only forgotten, as AddInterface took no reference to them.
    m_interfaces.clear();
    return true;
}

// Matches by id, so another object with the same id counts as registered too.
bool CCoreComponentManager::IsComponentRegistered(IDrawCoreComponent* component) const {
    return component && m_components.count(component->GetId()) != 0;
}

// Looks up by id and releases the stored object, which need not be the one passed in.
bool CCoreComponentManager::RemoveComponent(IDrawCoreComponent* component) {
    if (!component) return false;
    const auto found = m_components.find(component->GetId());
    if (found == m_components.end()) return false;
    IDrawCoreComponent* stored = found->second;
    // Erasing the entry would leave the cursor dangling. Parked at the end, it makes the next
    // GetNextComponent answer null, so a walk stops here.
    if (m_cursor == found) m_cursor = m_components.end();
    m_components.erase(found);
    stored->Release();
    return true;
}

// Stores a bare pointer without adding a reference, so the object must be removed before it goes
// away. For an id already present the first object stays, and the answer is still true.
bool CCoreComponentManager::AddInterface(IDrawCoreComponent* object) {
    if (!object) return false;
    m_interfaces.emplace(object->GetId(), object);
    return true;
}

bool CCoreComponentManager::RemoveInterface(IDrawCoreComponent* object) {
    return object && m_interfaces.erase(object->GetId()) != 0;
}

IDrawCoreComponent* CCoreComponentManager::GetFirstComponent() {
    m_cursor = m_components.begin();
    return m_cursor == m_components.end() ? nullptr : m_cursor->second;
}

// Once the end is reached the cursor stays there and further calls keep answering null, until
// GetFirstComponent starts again.
IDrawCoreComponent* CCoreComponentManager::GetNextComponent() {
    if (m_cursor == m_components.end()) return nullptr;
    ++m_cursor;
    return m_cursor == m_components.end() ? nullptr : m_cursor->second;
}

IDrawCoreComponent* CCoreComponentManager::FindComponent(const GUID& id) const {
    const auto found = m_components.find(id);
    return found == m_components.end() ? nullptr : found->second;
}

IDrawCoreComponent* CCoreComponentManager::FindInterface(const GUID& id) const {
    const auto found = m_interfaces.find(id);
    return found == m_interfaces.end() ? nullptr : found->second;
}

// ---- add-on components ----

CComponentManager::CComponentManager(uint32_t firstCounter, uint32_t secondCounter, uint32_t thirdCounter)
    : m_counters{firstCounter, secondCounter, thirdCounter} {}

// The handlers given to the extension service capture this manager, so their registrations go
// before the other members. Components and libraries are not released here; that takes
// UnloadComponents.
CComponentManager::~CComponentManager() {
    m_installerRegistration.reset();
    m_configRegistration.reset();
}

bool CComponentManager::LoadAddonComponents() {
    QvoUtils::JournalStep("CComponentManager::LoadAddonComponents");
    std::vector<QvoString> paths = BuildMasterComponentList();
    for (const QvoString& path : FindAddonLibraries(INIGetAddonsDir())) paths.push_back(path);
    LoadLibrariesAndComponents(paths);
    return true;
}

// Works in stages: all libraries are loaded, then the resource configurations, and only then are
// components created, so the resources are in place when Initialize runs. Package installation
// comes through here too, so it can run again after startup; only libraries loaded by the current
// call are asked for a component.
void CComponentManager::LoadLibrariesAndComponents(const std::vector<QvoString>& paths) {
    std::vector<std::shared_ptr<QvoUtils::QvoLibrary>> loaded;
    for (const QvoString& path : paths) {
        auto library = std::make_shared<QvoUtils::QvoLibrary>(path);
        if (library->Load()) loaded.push_back(std::move(library));
    }
    // Libraries of earlier loads stay held, so every library gets its
    // destroy call and is unloaded at shutdown.
    m_libraries.insert(m_libraries.end(), loaded.begin(), loaded.end());

    std::vector<QvoString> configurations, approved;
    SystemIO::File::Find(INIGetAddonsDir(), L"config.xml", configurations, true);
    for (const QvoString& file : configurations)
        if (AddOns::ShouldLoadAddOn(SystemIO::Path::GetFolderName(file))) approved.push_back(file);
    for (auto& resource : LoadResourceConfigurations(approved)) m_resourceLibraries.push_back(resource);
    IGLB_UILanguage::GetInst().RefreshResources();

    IDrawAppInterface* application = DRAWGetAppInterface();
    for (const auto& library : loaded) {
        if (!library->IsLoaded()) continue;
        auto create = library->GetFunction<CreateMavikComponentProc>("CreateMavikComponent");
        IDrawComponent* component = create ? create() : nullptr;
        if (!component) continue;
        // Compares pointers, not ids: this catches a library that hands out the same object again,
        // for instance when it is listed twice. The extra reference is given back.
        if (IsComponentRegistered(component)) {
            component->Release();
            continue;
        }
        component->Initialize(application);
        void* claim = nullptr;
        component->GetInterface(IID_IDrawComponentIdClaim, &claim);
        if (claim) {
            uint32_t counts[3] = {};
            // The component gets the next free number of three ranges and reports how many it
            // takes of each. Counters of 100, 200, 300 and counts of 5, 0, 2 leave 105, 200, 302
            // for the next component.
            static_cast<IDrawComponentIdClaim*>(claim)->ClaimIds(m_counters[0], &counts[0], m_counters[1], &counts[1],
                                                                 m_counters[2], &counts[2]);
            for (int i = 0; i < 3; ++i) m_counters[i] += counts[i];
        }
        AddComponent(component);
    }
}

// Loads the resource modules named in the configuration files and registers their identifiers. It
// returns name and module pairs, which the caller must keep so that UnloadComponents can remove
// and free them.
std::vector<std::pair<QvoString, HMODULE>> CComponentManager::LoadResourceConfigurations(
    const std::vector<QvoString>& files) {
    using Framework::Resources::RegistrarMapEntry;
    using Framework::Resources::ResourceType;
    std::vector<std::pair<QvoString, HMODULE>> loaded;
    for (const QvoString& file : files) {
        WXmlDoc document;
        if (!document.LoadFromFile(file)) continue;
        const QvoString folder = SystemIO::Path::GetFolderName(file);
        for (WXmlNode resource : document.SelectNodes(L"/config/resources/resource")) {
            const QvoString name = resource.GetAttribute(L"name");
            const QvoString path = resource.GetAttribute(L"path");
            const QvoString localizedText = resource.GetAttribute(L"localized");
            const bool localized = localizedText == L"true" || localizedText == L"1";
            if (name.IsEmpty() || path.IsEmpty()) continue;
            const bool relative = path[0] != L'/';
            // Only a relative path can take the localized route; an absolute one is loaded as
            // given, even when marked localized.
            HMODULE module = localized && relative
                                 ? IGLB_UILanguage::GetInst().LoadLocalizedResourceLibrary(path, folder)
                                 : IGLB_UILanguage::GetInst().LoadResourceLibraryFromPath(
                                       relative ? SystemIO::Path::Combine(folder, path) : path);
            if (!module) continue;
            loaded.emplace_back(name, module);
            Framework::Resources::AddLegacyComponent(name, module);
            // Keeps the identifier texts alive while the entries point at them.
            std::vector<std::wstring> ids;
            // Runs parallel to the identifier list, one element in each per number found. An entry
            // "X" with string 101 and icon 7 adds "X" twice, beside (String, 101) and (Icon, 7).
            std::vector<std::pair<ResourceType, int>> numbers;
            for (WXmlNode entry : resource.SelectNodes(L"resourceMap/resEntry")) {
                const QvoString id = entry.GetAttribute(L"id");
                if (id.IsEmpty()) continue;
                const std::pair<ResourceType, const wchar_t*> kinds[] = {
                    {ResourceType::String, L"string"}, {ResourceType::Icon, L"icon"}, {ResourceType::Cursor, L"cursor"}};
                for (const auto& [type, attribute] : kinds) {
                    // A missing or non-numeric attribute reads as 0 and is skipped, so 0 cannot be
                    // used as a resource number.
                    const int number = std::wcstol(entry.GetAttribute(attribute).c_str(), nullptr, 10);
                    if (number == 0) continue;
                    ids.emplace_back(id.view());
                    numbers.emplace_back(type, number);
                }
            }
            for (ResourceType type : {ResourceType::String, ResourceType::Icon, ResourceType::Cursor}) {
                // Pointers into the identifier texts are taken only now that the list is complete;
                // growing it could move the strings and leave them dangling.
                std::vector<RegistrarMapEntry> entries;
                for (size_t i = 0; i < numbers.size(); ++i)
                    if (numbers[i].first == type) entries.push_back({ids[i].c_str(), numbers[i].second, L""});
                if (!entries.empty())
                    Framework::Resources::AddLegacyResources(name, entries.data(), entries.size(), type);
            }
        }
    }
    return loaded;
}

// Registers once; a later call, or one without a service, only reports the present state. The
// answer speaks for the installer alone, not for the configuration handler.
bool CComponentManager::RegisterAddonPackageInstaller(const std::shared_ptr<QvoComponent::IExtensionManager>& service) {
    if (!service || m_installerRegistration) return HasInstallerRegistration();
    auto installer = QvoComponent::MakeSimpleFileExtensionInstaller(
        {kPackageType},
        [this](const QvoString& folder) {
            LoadLibrariesAndComponents(FindAddonLibraries(folder));
            return QvoComponent::InstallHandle();
        },
        [](const QvoString&, const QvoComponent::InstallHandle&) { return QvoComponent::UnloadResult(); },
        [](const QvoComponent::InstallHandle&, const QvoString&) { return false; });
    if (installer) m_installerRegistration = service->RegisterInstaller({kPackageType}, installer);
    m_configRegistration = service->RegisterResourceConfigHandler([this](const std::vector<QvoString>& files) {
        for (auto& resource : LoadResourceConfigurations(files)) m_resourceLibraries.push_back(resource);
        return true;
    });
    return HasInstallerRegistration();
}

// Registrations go first, so the service's handlers do not add components during the teardown.
// Components are released before their libraries are unloaded because their code lives there, and
// the resource modules are freed last.
bool CComponentManager::UnloadComponents() {
    m_installerRegistration.reset();
    m_configRegistration.reset();
    std::vector<IDrawComponent*> components;
    // The list is taken over and the maps are cleared before any release, so lookups made
    // meanwhile find nothing.
    components.swap(m_loadOrder);
    m_byId.clear();
    m_byName.clear();
    m_index = 0;
    for (auto it = components.rbegin(); it != components.rend(); ++it) (*it)->Release();
    std::vector<std::shared_ptr<QvoUtils::QvoLibrary>> libraries;
    libraries.swap(m_libraries);
    // Libraries go in reverse load order, each getting its destroy call while its code is still
    // mapped.
    for (auto it = libraries.rbegin(); it != libraries.rend(); ++it) {
        if (auto destroy = (*it)->GetFunction<DestroyMavikComponentProc>("DestroyMavikComponent")) destroy();
        (*it)->Unload();
    }
    for (const auto& [name, module] : m_resourceLibraries) {
        Framework::Resources::RemoveLegacyComponent(name);
        IGLB_UILanguage::GetInst().FreeResourceLibrary(module);
    }
    m_resourceLibraries.clear();
    return true;
}

bool CComponentManager::IsComponentRegistered(IDrawComponent* component) const {
    return std::find(m_loadOrder.begin(), m_loadOrder.end(), component) != m_loadOrder.end();
}

void CComponentManager::AddComponent(IDrawComponent* component) {
    if (!component || IsComponentRegistered(component)) return;
    m_loadOrder.push_back(component);
    // For an id or name already taken the first component keeps the entry; the later one is
    // reached only by walking the load order. A null name is filed as the empty text.
    m_byId.emplace(component->GetId(), component);
    const wchar_t* name = component->GetName();
    m_byName.emplace(QvoString(name ? name : L""), component);
    if (void* module = component->GetResourceModule())
        Framework::Resources::AddLegacyComponent(QvoString(name ? name : L""), static_cast<HMODULE>(module));
}

IDrawComponent* CComponentManager::GetFirstComponent() {
    m_index = 0;
    return m_loadOrder.empty() ? nullptr : m_loadOrder.front();
}

IDrawComponent* CComponentManager::GetNextComponent() {
    // Adding to the index, not subtracting from the size, keeps the test right for an empty list,
    // where size - 1 would wrap.
    if (m_index + 1 >= m_loadOrder.size()) return nullptr;  // the index stays on the last
    return m_loadOrder[++m_index];
}

IDrawComponent* CComponentManager::FindComponentByName(const QvoString& name) const {
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

IDrawComponent* CComponentManager::FindComponent(const GUID& id) const {
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : found->second;
}

// Passes the two values to the handler the component offers for the target. A zero second value,
// an unknown id, or a component without a dispatch interface or handler ends the call silently.
void CComponentManager::DispatchToComponent(void* target, const GUID& id, intptr_t first, intptr_t second) {
    if (!target || second == 0) return;
    IDrawComponent* component = FindComponent(id);
    if (!component) return;
    void* dispatch = nullptr;
    component->GetInterface(IID_IDrawComponentDispatch, &dispatch);
    if (!dispatch) return;
    if (IDrawComponentRequestHandler* handler = static_cast<IDrawComponentDispatch*>(dispatch)->GetHandler(target))
        handler->Handle(first, second);
}

IDrawComponentManager* GetAppComponentManager() {
    WQZApp* app = WQZApp::Get();
    return app ? app->GetAddonComponentManager() : nullptr;
}
