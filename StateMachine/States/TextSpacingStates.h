// Kerning, moving letters and spacing of artistic text on the canvas.
#pragma once

#include "Framework/Events/AppEventListener.h"
#include "StateMachine/States/StateIdentifiers.h"
#include "StateMachine/States/AuxiliaryDrawState.h"

class CStateTextManualKern : public AuxiliaryDrawState,
                             public IDrawStateHint,
                             public IStatePropertyBar,
                             public BaseStateTouchBar,
                             public AppEventListener {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCEE);

    CStateTextManualKern() : AppEventListener(true) {}
    void GetStateId(GUID& id) const override { id = kStateId; }
    QvoString GetHint(IDrawViewComponent*) const override { return L"HINTS_NodeEdit_ArtText"; }
    // The property bar comes with the kerning behaviour.
    QvoString GetPropertyBarId() const override { return QvoString(); }
    QvoString GetTouchBarId() const override { return L"44d01eb8-b22f-4a2c-8c20-395fc37e75c3"; }

    void InitEventMap() override;
    void OnNodeSizeChange();
};

class CStateTextMoveLetter : public AuxiliaryDrawState, public IDrawStateHint {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCEF);

    void GetStateId(GUID& id) const override { id = kStateId; }
    QvoString GetHint(IDrawViewComponent*) const override { return L"HINTS_NodeEdit_ArtText_MovingChars"; }
};

class CStateTextSpacing : public AuxiliaryDrawState, public IDrawStateHint {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCF1);

    void GetStateId(GUID& id) const override { id = kStateId; }
    QvoString GetHint(IDrawViewComponent*) const override { return L"HINTS_NodeEdit_ArtText_Spacing"; }
};
