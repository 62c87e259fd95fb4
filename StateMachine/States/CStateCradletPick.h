// Picks the container that receives the selection: a release over a shape
// or container (inside counts, filled or not) places the selection inside it (DocumentContainers.h) and
// leaves the state; a release elsewhere waits for the next; Escape leaves.
#pragma once

#include "StateMachine/States/StateIdentifiers.h"
#include "StateMachine/States/AuxiliaryDrawState.h"

class CStateCradletPick : public AuxiliaryDrawState, public IDrawStateHint {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCE4);

    void GetStateId(GUID& id) const override { id = kStateId; }
    QvoString GetHint(IDrawViewComponent*) const override { return L"HINTS_SelectCradletContainer"; }
    bool OnMessage(const StateMessage& msg) override;

private:
    bool m_buttonDown = false;
};
