// Links text frames so that text flows from one into the next.
#pragma once

#include "StateMachine/States/StateIdentifiers.h"
#include "StateMachine/States/AuxiliaryDrawState.h"

class CStateTextLinkFrames : public AuxiliaryDrawState, public IDrawStateHint, public IPluginSnap {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCED);

    void GetStateId(GUID& id) const override { id = kStateId; }
    QvoString GetHint(IDrawViewComponent*) const override { return L"HINTS_LinkParaTextFrames"; }
    // The frame-linking behaviour answers every message as not consumed.
    bool OnMessage(const StateMessage& msg) override {
        IDrawState::OnMessage(msg);
        return false;
    }
};
