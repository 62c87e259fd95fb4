// Picks the object whose style is copied onto the selection.
#pragma once

#include "StateMachine/States/StateIdentifiers.h"
#include "StateMachine/States/AuxiliaryDrawState.h"

class CStateCopyStyle : public AuxiliaryDrawState {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCAC);

    void GetStateId(GUID& id) const override { id = kStateId; }
};
