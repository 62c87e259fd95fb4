// Dragging with the right mouse button.
#pragma once

#include "StateMachine/States/StateIdentifiers.h"
#include "ToolBase/IDrawState.h"

class CStateRMBDrag : public IDrawState, public IDrawStateHint {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCE6);

    void GetStateId(GUID& id) const override { id = kStateId; }
    // The hint text comes with the state's drag behaviour.
    QvoString GetHintId() const override { return QvoString(); }
};
