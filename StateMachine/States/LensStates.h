// Adding and moving a lens's viewpoint.
#pragma once

#include "StateMachine/States/StateIdentifiers.h"
#include "StateMachine/States/AuxiliaryDrawState.h"

class CStateLensMoveViewPoint : public AuxiliaryDrawState, public IDrawStateHint {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCD6);

    void GetStateId(GUID& id) const override { id = kStateId; }
    QvoString GetHint(IDrawViewComponent*) const override { return L"HINTS_MoveLensViewpoint"; }
};

class CStateLensViewPoint : public AuxiliaryDrawState, public IDrawStateHint {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCD7);

    void GetStateId(GUID& id) const override { id = kStateId; }
    QvoString GetHint(IDrawViewComponent*) const override { return L"HINTS_AddLensViewpoint"; }
};
