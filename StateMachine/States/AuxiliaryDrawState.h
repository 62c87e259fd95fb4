// The base of the interactive states that are pushed over a tool's base
// state rather than being one.
#pragma once

#include "ToolBase/IDrawState.h"
#include "ToolBase/IDrawViewComponent.h"

class AuxiliaryDrawState : public IDrawState {
public:
    bool IsBaseState() const override { return false; }
};
