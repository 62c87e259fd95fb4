// The base of the interactive states that are pushed over a tool's base
// state rather than being one.
#pragma once

#include "ToolBase/IDrawState.h"
#include "ToolBase/IDrawStateMachine.h"
#include "ToolBase/IDrawViewComponent.h"

class AuxiliaryDrawState : public IDrawState {
public:
    bool IsBaseState() const override { return false; }
};

// Asks the view's top state to leave (the state below resumes).
inline void LeaveActiveState(IDrawViewComponent* view) {
    IDrawStateMachine* machine = view ? view->GetDrawStateMachine() : nullptr;
    if (!machine) return;
    GUID left;
    machine->ExitActiveState(&left, nullptr, 0);
}

// How near a pick on the canvas must come to an object (document units).
double CanvasPickTolerance();
