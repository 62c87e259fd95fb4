// The application's component managers: the core components loaded at
// start-up, the add-on components with the extension manager their packages
// install through, and the two component interfaces connected between them.
#pragma once

#include <memory>

class CComponentManager;
class CCoreComponentManager;
namespace QvoComponent {
class IExtensionManager;
}

class AppComponents {
public:
    AppComponents();
    ~AppComponents();
    AppComponents(const AppComponents&) = delete;
    AppComponents& operator=(const AppComponents&) = delete;

    CCoreComponentManager* Core() const noexcept { return m_core.get(); }
    CComponentManager* Addons() const noexcept { return m_addons.get(); }
    // Makes the core manager and loads its components; false when either fails.
    bool LoadCore();
    // A new add-on manager takes the old one's place and loads the add-ons;
    // false when that fails. The extension manager is made on the first
    // success while `extensionsAvailable` (the application interface exists).
    bool LoadAddons(bool extensionsAvailable);
    // Hands the add-ons' interface the core's, once both managers are loaded.
    void ConnectInterfaces();
    void* CoreInterface() const noexcept { return m_interfaces[0]; }
    void* AddonInterface() const noexcept { return m_interfaces[1]; }
    const std::shared_ptr<QvoComponent::IExtensionManager>& ExtensionManager() const noexcept { return m_extensions; }
    void ReleaseExtensionManager() noexcept;
    // Forgets the interfaces, then unloads and deletes the add-ons and the core.
    void Unload();

private:
    std::unique_ptr<CCoreComponentManager> m_core;
    std::unique_ptr<CComponentManager> m_addons;
    void* m_interfaces[2] = {};
    std::shared_ptr<QvoComponent::IExtensionManager> m_extensions;
};
