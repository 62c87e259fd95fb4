// Core and add-on components: libraries found below the add-ons folder or
// listed in the registry's component lists, each making one component that
// the managers register by identifier (and add-ons by name) for the rest of
// the program to find.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Component/DrawComponent.h"
#include "Component/Extensions.h"
#include "Strings/QvoString.h"
#include "Preferences/PrefObject.h"
#include "Utilities/QvoLibrary.h"
#include "Win32/Guid.h"
#include "Win32/Types.h"

// An interface of one component that the application hands another.
class IComponentConnection {
public:
    virtual void Connect(void* other) = 0;

protected:
    ~IComponentConnection() = default;
};

// Identifiers ordered by their 16 bytes as unsigned bytes, first byte first.
struct GuidByteLess {
    bool operator()(const GUID& a, const GUID& b) const noexcept;
};

class IDrawCoreComponentManager {
public:
    virtual ~IDrawCoreComponentManager() = default;
    virtual bool LoadComponents() = 0;
    virtual bool UnloadComponents() = 0;
    virtual bool IsComponentRegistered(IDrawCoreComponent* component) const = 0;
    // Takes the component over.
    virtual bool AddComponent(IDrawCoreComponent* component) = 0;
    virtual bool RemoveComponent(IDrawCoreComponent* component) = 0;
    // Objects entered here are not owned.
    virtual bool AddInterface(IDrawCoreComponent* object) = 0;
    virtual bool RemoveInterface(IDrawCoreComponent* object) = 0;
    virtual IDrawCoreComponent* GetFirstComponent() = 0;
    virtual IDrawCoreComponent* GetNextComponent() = 0;
    virtual IDrawCoreComponent* FindComponent(const GUID& id) const = 0;
    virtual IDrawCoreComponent* FindInterface(const GUID& id) const = 0;
};

class CCoreComponentManager : public IDrawCoreComponentManager {
public:
    CCoreComponentManager() = default;
    ~CCoreComponentManager() override;
    CCoreComponentManager(const CCoreComponentManager&) = delete;
    CCoreComponentManager& operator=(const CCoreComponentManager&) = delete;

    bool LoadComponents() override;
    bool UnloadComponents() override;
    bool IsComponentRegistered(IDrawCoreComponent* component) const override;
    bool AddComponent(IDrawCoreComponent* component) override { return RegisterComponent(component, false); }
    bool RemoveComponent(IDrawCoreComponent* component) override;
    bool AddInterface(IDrawCoreComponent* object) override;
    bool RemoveInterface(IDrawCoreComponent* object) override;
    IDrawCoreComponent* GetFirstComponent() override;
    IDrawCoreComponent* GetNextComponent() override;
    IDrawCoreComponent* FindComponent(const GUID& id) const override;
    IDrawCoreComponent* FindInterface(const GUID& id) const override;

    // Registers the component, or sets it aside (asked for, or named by the
    // "DebugIgnoreComponent" setting): true when registered or a duplicate
    // (which is released).
    bool RegisterComponent(IDrawCoreComponent* component, bool setAside);
    size_t ComponentCount() const noexcept { return m_components.size(); }
    size_t SetAsideCount() const noexcept { return m_setAside.size(); }

    // The core libraries: "*core" libraries below the add-ons folder, then
    // the registry's "CoreComponentList".
    static std::vector<QvoString> BuildCoreComponentList();

private:
    std::map<GUID, IDrawCoreComponent*, GuidByteLess> m_components;
    std::map<GUID, IDrawCoreComponent*, GuidByteLess> m_interfaces;
    std::map<GUID, IDrawCoreComponent*, GuidByteLess>::iterator m_cursor = m_components.end();
    std::vector<IDrawCoreComponent*> m_setAside;
};

class IDrawComponentManager {
public:
    virtual ~IDrawComponentManager() = default;
    virtual bool UnloadComponents() = 0;
    virtual bool IsComponentRegistered(IDrawComponent* component) const = 0;
    virtual void AddComponent(IDrawComponent* component) = 0;
    virtual IDrawComponent* GetFirstComponent() = 0;
    virtual IDrawComponent* GetNextComponent() = 0;
    virtual IDrawComponent* FindComponentByName(const QvoString& name) const = 0;
    virtual IDrawComponent* FindComponent(const GUID& id) const = 0;
    virtual void DispatchToComponent(void* target, const GUID& id, intptr_t first, intptr_t second) = 0;
};

class CComponentManager : public IDrawComponentManager {
public:
    static constexpr const wchar_t* kPackageType = L"application/x-vnd.mavik.qtm.kvhaddon-component+zip";

    // The three identifier counters start at these values.
    CComponentManager(uint32_t firstCounter = 40960, uint32_t secondCounter = 9045, uint32_t thirdCounter = 512);
    ~CComponentManager() override;
    CComponentManager(const CComponentManager&) = delete;
    CComponentManager& operator=(const CComponentManager&) = delete;

    bool LoadAddonComponents();
    // The libraries are loaded and added to the held ones; the resource
    // configurations below the add-ons folder are read; each new library's
    // component is made, initialised, given its identifier blocks and added.
    void LoadLibrariesAndComponents(const std::vector<QvoString>& paths);
    bool RegisterAddonPackageInstaller(const std::shared_ptr<QvoComponent::IExtensionManager>& service);

    bool UnloadComponents() override;
    bool IsComponentRegistered(IDrawComponent* component) const override;
    void AddComponent(IDrawComponent* component) override;
    IDrawComponent* GetFirstComponent() override;
    IDrawComponent* GetNextComponent() override;
    IDrawComponent* FindComponentByName(const QvoString& name) const override;
    IDrawComponent* FindComponent(const GUID& id) const override;
    void DispatchToComponent(void* target, const GUID& id, intptr_t first, intptr_t second) override;

    // Registers the resource libraries of the configuration files; the
    // (name, module) pairs loaded.
    static std::vector<std::pair<QvoString, HMODULE>> LoadResourceConfigurations(const std::vector<QvoString>& files);
    // The add-on libraries below the folder (not the core ones).
    static std::vector<QvoString> FindAddonLibraries(const QvoString& folder);
    static std::vector<QvoString> BuildMasterComponentList();

    const uint32_t* GetCounters() const noexcept { return m_counters; }
    size_t ComponentCount() const noexcept { return m_loadOrder.size(); }
    size_t LibraryCount() const noexcept { return m_libraries.size(); }
    size_t ResourceLibraryCount() const noexcept { return m_resourceLibraries.size(); }
    bool HasInstallerRegistration() const noexcept { return m_installerRegistration != nullptr; }

private:
    std::vector<std::shared_ptr<QvoUtils::QvoLibrary>> m_libraries;
    std::vector<IDrawComponent*> m_loadOrder;
    size_t m_index = 0;
    std::vector<std::pair<QvoString, HMODULE>> m_resourceLibraries;
    std::map<GUID, IDrawComponent*, GuidByteLess> m_byId;
    std::map<QvoString, IDrawComponent*> m_byName;
    QvoComponent::Registration m_installerRegistration;
    QvoComponent::Registration m_configRegistration;
    uint32_t m_counters[3];
};

// The application's add-on component manager.
IDrawComponentManager* GetAppComponentManager();

// The hidden setting ("QZCore", "DebugIgnoreComponent") naming a core
// component to keep aside instead of registering it.
extern CSecretAppPrefObject<QvoString> DebugIgnoreComponent;
