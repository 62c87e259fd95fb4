// Picks the cradlet that receives the selection.
#pragma once

#include "StateMachine/States/StateIdentifiers.h"
#include "StateMachine/States/AuxiliaryDrawState.h"

class CStateCradletPick : public AuxiliaryDrawState, public IDrawStateHint {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCE4);

    void GetStateId(GUID& id) const override { id = kStateId; }
    QvoString GetHint(IDrawViewComponent*) const override { return L"HINTS_SelectCradletContainer"; }
};
