// Edits the states of a roll-over object.
#pragma once

#include "StateMachine/States/StateIdentifiers.h"
#include "StateMachine/States/AuxiliaryDrawState.h"

class CStateRollOver : public AuxiliaryDrawState {
public:
    static constexpr GUID kStateId = GUID{0xCDA96FF1, 0x22A9, 0x11D4, {0xB6, 0xEB, 0x00, 0x90, 0x27, 0x91, 0x2A, 0x42}};

    void GetStateId(GUID& id) const override { id = kStateId; }
};
