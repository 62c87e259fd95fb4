// Places imported files interactively.
#pragma once

#include "StateMachine/States/StateIdentifiers.h"
#include "ToolBase/IDrawState.h"

class CStateImport : public IDrawState {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCD2);

    void GetStateId(GUID& id) const override { id = kStateId; }
};
