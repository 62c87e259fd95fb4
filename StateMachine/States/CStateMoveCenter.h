// Moves the centre of rotation.
#pragma once

#include "StateMachine/States/StateIdentifiers.h"
#include "ToolBase/IDrawState.h"

class CStateMoveCenter : public IDrawState, public IDrawStateHint {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCDA);

    void GetStateId(GUID& id) const override { id = kStateId; }
    QvoString GetHintId() const override { return L"HINTS_MoveCenter"; }
};
