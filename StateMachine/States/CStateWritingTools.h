// Hosts the writing tools (spelling, grammar, thesaurus) on the canvas.
#pragma once

#include "StateMachine/States/StateIdentifiers.h"
#include "StateMachine/States/AuxiliaryDrawState.h"

class CStateWritingTools : public AuxiliaryDrawState {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCF5);

    void GetStateId(GUID& id) const override { id = kStateId; }
};
