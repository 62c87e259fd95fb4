#include "AppFrameWork/QZApp/AppComponents.h"

#include <new>

#include "Component/Extensions.h"
#include "services/Components/ComponentManager.h"

namespace {

GUID Iid(const wchar_t* text) { return GuidFromString(text).value_or(GUID{}); }

}  // namespace

AppComponents::AppComponents() = default;

AppComponents::~AppComponents() {
    // The core goes before the add-ons, as at shutdown.
    m_core.reset();
    m_addons.reset();
}

bool AppComponents::LoadCore() {
    m_core.reset(new (std::nothrow) CCoreComponentManager());
    return m_core && m_core->LoadComponents();
}

bool AppComponents::LoadAddons(bool extensionsAvailable) {
    std::unique_ptr<CComponentManager> manager(new (std::nothrow) CComponentManager(40960, 9045, 512));
    if (!manager) return false;
    m_addons = std::move(manager);
    if (!m_addons->LoadAddonComponents()) return false;
    if (!m_extensions && extensionsAvailable) m_extensions = std::make_shared<QvoComponent::CExtensionManager>();
    m_addons->RegisterAddonPackageInstaller(m_extensions);
    return true;
}

void AppComponents::ConnectInterfaces() {
    if (!m_core || !m_addons || m_interfaces[0] || m_interfaces[1]) return;
    IDrawCoreComponent* core = m_core->FindComponent(Iid(L"{A34A4035-C516-413E-8947-94F8D820E2A9}"));
    IDrawComponent* addon = m_addons->FindComponent(Iid(L"{649C1B12-9B1E-11D5-B860-009027575A11}"));
    if (core) core->GetInterface(Iid(L"{649C1B12-9B1E-11D5-B860-009027575A11}"), &m_interfaces[0]);
    if (addon) addon->GetInterface(Iid(L"{649C1B14-9B1E-11D5-B860-009027575A11}"), &m_interfaces[1]);
    if (m_interfaces[0] && m_interfaces[1])
        static_cast<IComponentConnection*>(m_interfaces[1])->Connect(m_interfaces[0]);
}

void AppComponents::ReleaseExtensionManager() noexcept { m_extensions.reset(); }

void AppComponents::Unload() {
    m_interfaces[0] = m_interfaces[1] = nullptr;
    if (m_addons) m_addons->UnloadComponents();
    m_addons.reset();
    if (m_core) m_core->UnloadComponents();
    m_core.reset();
}
