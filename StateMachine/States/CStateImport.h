// Places imported files interactively: every message goes to the view's
// import-placement state object.
#pragma once

#include "StateMachine/States/AuxiliaryDrawState.h"
#include "StateMachine/States/StateIdentifiers.h"

class CStateImport : public AuxiliaryDrawState {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCD2);

    void GetStateId(GUID& id) const override { id = kStateId; }
    bool OnMessage(const StateMessage& msg) override;
};
