// The characters of one text edited as nodes (the shape tool on text): the
// character-editing state selects characters by their nodes, nudges them and
// hands drags to the letter-moving state (a drag of selected characters
// shifts them) and to the text-spacing state (a drag of a spacing marker
// stretches letter, word, line or paragraph spacing). Both return to it
// when their drag ends; each change is one undoable step.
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
    // The cursor over the text, and over a spacing marker.
    static constexpr const wchar_t* kCursor = L"8e9f6df0-b77e-8d95-4c06-21e40d545c2d";
    static constexpr const wchar_t* kSpacingMarkerCursor = L"ed7e5c5f-ebb0-3781-4e1a-745a73a8c1ca";

    CStateTextManualKern() : AppEventListener(true) {}
    void GetStateId(GUID& id) const override { id = kStateId; }
    QvoString GetHint(IDrawViewComponent*) const override { return L"HINTS_NodeEdit_ArtText"; }
    // The property bar comes with the kerning behaviour.
    QvoString GetPropertyBarId() const override { return QvoString(); }
    QvoString GetTouchBarId() const override { return L"44d01eb8-b22f-4a2c-8c20-395fc37e75c3"; }
    bool OnMessage(const StateMessage& msg) override;

    void InitEventMap() override;
    void OnNodeSizeChange();

    // Pushes this state over the view's state for its document's one
    // selected text; false when there is none.
    static bool EditSelectedTextCharacters(IDrawViewComponent* view);
};

class CStateTextMoveLetter : public AuxiliaryDrawState, public IDrawStateHint {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCEF);
    static constexpr const wchar_t* kCursor = L"23a8b8b1-1d00-0ab6-4c99-95762e009df9";
    // The move timer: the view's timer id and the message it sends.
    static constexpr uint64_t kMoveTimerId = 24;
    static constexpr uint32_t kMoveTimerMessage = 16390;
    // A move shorter than this (document units) on both axes is a click.
    static constexpr double kLeastMove = 4;
    // How far (device pixels) the pointer goes before a press becomes a drag.
    static constexpr int kGracePixels = 3;

    void GetStateId(GUID& id) const override { id = kStateId; }
    QvoString GetHint(IDrawViewComponent*) const override { return L"HINTS_NodeEdit_ArtText_MovingChars"; }
    bool OnMessage(const StateMessage& msg) override;
    // Whether the outlines of the dragged characters show.
    static bool IsPreviewShown();
};

class CStateTextSpacing : public AuxiliaryDrawState, public IDrawStateHint {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCF1);

    void GetStateId(GUID& id) const override { id = kStateId; }
    QvoString GetHint(IDrawViewComponent*) const override { return L"HINTS_NodeEdit_ArtText_Spacing"; }
    bool OnMessage(const StateMessage& msg) override;
};
