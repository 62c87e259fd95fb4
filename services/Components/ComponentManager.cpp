#include "services/Components/ComponentManager.h"

#include <algorithm>

#include "Utilities/CallJournal.h"

CComponentManager::CComponentManager(unsigned firstCommandId, unsigned commandCount, unsigned firstControlId)
    : m_firstCommandId(firstCommandId), m_commandCount(commandCount), m_firstControlId(firstControlId) {}

CComponentManager::~CComponentManager() { UnloadComponents(); }

bool CComponentManager::LoadAddonComponents() {
    QvoUtils::JournalStep("CComponentManager::LoadAddonComponents");
    return true;
}

bool CComponentManager::RegisterAddonPackageInstaller(const std::shared_ptr<QvoComponent::IExtensionManager>& service) {
    // TODO: register the package installer with the extension manager once it offers installers.
    if (service) m_installerRegistered = true;
    return m_installerRegistered;
}

bool CComponentManager::UnloadComponents() {
    m_loadOrder.clear();
    return true;
}

bool CComponentManager::IsComponentRegistered(const IDrawComponent* component) const {
    return std::any_of(m_loadOrder.begin(), m_loadOrder.end(), [&](const auto& c) { return c.get() == component; });
}

bool CComponentManager::AddComponent(std::unique_ptr<IDrawComponent> component) {
    if (!component || IsComponentRegistered(component.get())) return false;
    m_loadOrder.push_back(std::move(component));
    return true;
}

IDrawComponent* CComponentManager::FindComponent(const GUID& id) const {
    for (const auto& component : m_loadOrder)
        if (component->GetID() == id) return component.get();
    return nullptr;
}

CCoreComponentManager::~CCoreComponentManager() { UnloadComponents(); }

bool CCoreComponentManager::LoadComponents() {
    QvoUtils::JournalStep("CCoreComponentManager::LoadComponents");
    // The core component list (add-ons folder and registry list) is empty in this build.
    return !QvoUtils::FailurePoint("CCoreComponentManager::LoadComponents");
}

bool CCoreComponentManager::UnloadComponents() {
    m_components.clear();
    return true;
}

bool CCoreComponentManager::RegisterComponent(std::unique_ptr<IDrawCoreComponent> component) {
    if (!component) return false;
    GUID id = component->GetID();
    if (m_components.count(id)) return true;  // the first one stays; the new one goes
    m_components.emplace(id, std::move(component));
    return true;
}

IDrawCoreComponent* CCoreComponentManager::FindComponent(const GUID& id) const {
    auto it = m_components.find(id);
    return it == m_components.end() ? nullptr : it->second.get();
}
