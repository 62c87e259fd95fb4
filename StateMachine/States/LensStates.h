// Adding and moving a lens's viewpoint.
#pragma once

#include "StateMachine/States/StateIdentifiers.h"
#include "ToolBase/IDrawState.h"

class CStateLensMoveViewPoint : public IDrawState, public IDrawStateHint {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCD6);

    void GetStateId(GUID& id) const override { id = kStateId; }
    QvoString GetHintId() const override { return L"HINTS_MoveLensViewpoint"; }
};

class CStateLensViewPoint : public IDrawState, public IDrawStateHint {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCD7);

    void GetStateId(GUID& id) const override { id = kStateId; }
    QvoString GetHintId() const override { return L"HINTS_AddLensViewpoint"; }
};
