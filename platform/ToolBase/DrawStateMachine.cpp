#include "ToolBase/DrawStateMachine.h"

#include "ToolBase/StateFactoryRegistry.h"

DrawStateMachine::~DrawStateMachine() {
    EnterState(kQuitStateId);
    m_current = nullptr;
}

IDrawState* DrawStateMachine::GetState(const GUID& stateId) {
    auto it = m_states.find(stateId);
    if (it != m_states.end()) return it->second.get();
    ConstructStateFactory* factory = StateFactoryRegistry::Instance().Find(stateId);
    if (!factory) return nullptr;
    std::unique_ptr<IDrawState> state(factory->Create());
    if (!state) return nullptr;
    return m_states.emplace(stateId, std::move(state)).first->second.get();
}

bool DrawStateMachine::EnterState(const GUID& stateId) {
    IDrawState* state = GetState(stateId);
    if (!state || !state->CanEnterState()) return false;
    m_current = state;
    return true;
}
