// Moves the centre of rotation.
#pragma once

#include "StateMachine/States/StateIdentifiers.h"
#include "StateMachine/States/AuxiliaryDrawState.h"

class CStateMoveCenter : public AuxiliaryDrawState, public IDrawStateHint {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCDA);

    void GetStateId(GUID& id) const override { id = kStateId; }
    QvoString GetHint(IDrawViewComponent*) const override { return L"HINTS_MoveCenter"; }
};
