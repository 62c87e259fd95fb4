// The state a view's state machine returns to when it is torn down.
#pragma once

#include "StateMachine/States/StateIdentifiers.h"
#include "ToolBase/IDrawState.h"

class CStateQuit : public IDrawState {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCE5);

    void GetStateId(GUID& id) const override { id = kStateId; }
};
