// Core and add-on components. Component libraries are listed in the
// component registry lists and the add-ons folder; this build knows no
// component library yet, so both managers load nothing and succeed.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Platform/QvoString.h"
#include "Win32/Guid.h"

namespace QvoComponent {
class IExtensionManager;
}

// What a component library returns; asked for interfaces by identifier.
class IDrawComponent {
public:
    virtual ~IDrawComponent() = default;
    virtual GUID GetID() const = 0;
    virtual QvoString GetName() const = 0;
    // The interface of that identifier, or null.
    virtual void* QueryComponentInterface(const GUID& iid) = 0;
};
using IDrawCoreComponent = IDrawComponent;

// An interface of one component that the application hands another.
class IComponentConnection {
public:
    virtual ~IComponentConnection() = default;
    virtual void Connect(void* other) = 0;
};

class CComponentManager {
public:
    CComponentManager(unsigned firstCommandId, unsigned commandCount, unsigned firstControlId);
    ~CComponentManager();
    CComponentManager(const CComponentManager&) = delete;
    CComponentManager& operator=(const CComponentManager&) = delete;

    // Loads the add-on components; true.
    bool LoadAddonComponents();
    // Whether an installer registration is held afterwards (none without the service).
    bool RegisterAddonPackageInstaller(const std::shared_ptr<QvoComponent::IExtensionManager>& service);
    bool UnloadComponents();

    bool IsComponentRegistered(const IDrawComponent* component) const;
    bool AddComponent(std::unique_ptr<IDrawComponent> component);
    IDrawComponent* FindComponent(const GUID& id) const;
    size_t ComponentCount() const noexcept { return m_loadOrder.size(); }

private:
    unsigned m_firstCommandId, m_commandCount, m_firstControlId;
    std::vector<std::unique_ptr<IDrawComponent>> m_loadOrder;
    bool m_installerRegistered = false;
};

class CCoreComponentManager {
public:
    CCoreComponentManager() = default;
    ~CCoreComponentManager();
    CCoreComponentManager(const CCoreComponentManager&) = delete;
    CCoreComponentManager& operator=(const CCoreComponentManager&) = delete;

    // Loads the listed core components; true (failure point "CCoreComponentManager::LoadComponents").
    bool LoadComponents();
    bool UnloadComponents();
    // Registers by identifier; a second of the same identifier is dropped.
    bool RegisterComponent(std::unique_ptr<IDrawCoreComponent> component);
    IDrawCoreComponent* FindComponent(const GUID& id) const;
    size_t ComponentCount() const noexcept { return m_components.size(); }

private:
    std::map<GUID, std::unique_ptr<IDrawCoreComponent>> m_components;
};
