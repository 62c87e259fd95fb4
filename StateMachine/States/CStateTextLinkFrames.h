// Links text frames so that text flows from one into the next.
#pragma once

#include "StateMachine/States/StateIdentifiers.h"
#include "ToolBase/IDrawState.h"

class CStateTextLinkFrames : public IDrawState, public IDrawStateHint, public IPluginSnap {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCED);

    void GetStateId(GUID& id) const override { id = kStateId; }
    // The hint text comes with the frame-linking behaviour.
    QvoString GetHintId() const override { return QvoString(); }
};
