// Picks the cradlet that receives the selection.
#pragma once

#include "StateMachine/States/StateIdentifiers.h"
#include "ToolBase/IDrawState.h"

class CStateCradletPick : public IDrawState, public IDrawStateHint {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCE4);

    void GetStateId(GUID& id) const override { id = kStateId; }
    QvoString GetHintId() const override { return L"HINTS_SelectCradletContainer"; }
};
