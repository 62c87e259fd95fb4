// A view's drawing state machine: creates each state once, through the
// registered factory, and keeps it until the machine goes.
#pragma once

#include <map>
#include <memory>

#include "ToolBase/IDrawState.h"

// The state a machine returns to when it is torn down.
inline constexpr GUID kQuitStateId{0x5F85CCE5, 0x041C, 0x11D4, {0xB3, 0x2E, 0x00, 0xA0, 0xC9, 0xE8, 0xA8, 0x37}};

class DrawStateMachine {
public:
    DrawStateMachine() = default;
    DrawStateMachine(const DrawStateMachine&) = delete;
    DrawStateMachine& operator=(const DrawStateMachine&) = delete;
    // Returns to the quit state, then frees every state.
    ~DrawStateMachine();

    // Switches to the state; false when no state exists for the identifier or it refuses.
    bool EnterState(const GUID& stateId);
    // The cached state, created through its factory on first request; null without factory.
    IDrawState* GetState(const GUID& stateId);
    IDrawState* CurrentState() const noexcept { return m_current; }

private:
    std::map<GUID, std::unique_ptr<IDrawState>> m_states;
    IDrawState* m_current = nullptr;
};
