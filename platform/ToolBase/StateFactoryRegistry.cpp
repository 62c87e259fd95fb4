/*
 * Keeps one factory per state identifier in an ordered map that owns them, so a pointer from Find
 * lasts until Clear.
 */
#include "ToolBase/StateFactoryRegistry.h"

StateFactoryRegistry& StateFactoryRegistry::Instance() {
    static StateFactoryRegistry registry;
    return registry;
}

bool StateFactoryRegistry::Register(const GUID& stateId, std::unique_ptr<ConstructStateFactory> factory) {
    if (!factory) return false;
    // try_emplace does not move from its argument when the key exists, so a refused factory stays
    // in the parameter and dies with it.
    return m_factories.try_emplace(stateId, std::move(factory)).second;
}

ConstructStateFactory* StateFactoryRegistry::Find(const GUID& stateId) const {
    auto it = m_factories.find(stateId);
    return it == m_factories.end() ? nullptr : it->second.get();
}

void StateFactoryRegistry::Clear() { m_factories.clear(); }

std::vector<GUID> StateFactoryRegistry::Ids() const {
    std::vector<GUID> ids;
    ids.reserve(m_factories.size());
    for (const auto& [id, factory] : m_factories) ids.push_back(id);
    return ids;
}
