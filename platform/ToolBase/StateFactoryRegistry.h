// The process-wide registry from state identifier to factory. The
// application fills it after start-up and empties it at exit; state machines
// read it when they first enter a state.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "ToolBase/DrawStateFactory.h"

class StateFactoryRegistry {
public:
    static StateFactoryRegistry& Instance();

    // The first factory registered under an identifier stays; a later one is destroyed at once.
    // Returns true when the factory was taken.
    bool Register(const GUID& stateId, std::unique_ptr<ConstructStateFactory> factory);
    ConstructStateFactory* Find(const GUID& stateId) const;
    // Destroys every factory.
    void Clear();

    size_t Count() const { return m_factories.size(); }
    // Identifiers in the registry's order (the 16 bytes as laid out in memory).
    std::vector<GUID> Ids() const;

private:
    std::map<GUID, std::unique_ptr<ConstructStateFactory>> m_factories;
};
