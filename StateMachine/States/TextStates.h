// The text-editing states: editing on the canvas, bulk text and drawing a text frame.
#pragma once

#include "AppFramework/Events/AppEventListener.h"
#include "StateMachine/States/StateIdentifiers.h"
#include "ToolBase/IDrawState.h"

// What the text-editing states share.
class BaseTextState : public BaseDrawState,
                      public IDrawStateHint,
                      public IStateObjectSelection,
                      public IStatePropertyBar,
                      public BaseStateTouchBar {
public:
    // Hint and property bar come with each text state's editing behaviour.
    QvoString GetHintId() const override { return QvoString(); }
    QvoString GetPropertyBarId() const override { return QvoString(); }
    QvoString GetTouchBarId() const override { return L"58914139-b772-4b41-b475-9cebd28a327a"; }
};

class CStateTextEdit : public BaseTextState, public IStateQuickPan {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCE8);

    void GetStateId(GUID& id) const override { id = kStateId; }
};

class CStateTextEditBulkText : public BaseTextState, public IStateQuickPan, public AppEventListener {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCE9);

    CStateTextEditBulkText() : AppEventListener(true) {}
    void GetStateId(GUID& id) const override { id = kStateId; }

    void InitEventMap() override;
    void OnViewQualityChange();
};

class CStateDrawText : public BaseTextState, public IToolStyleCategories, public IStateGraphicStyle {
public:
    static constexpr GUID kStateId = GUID{0x927A2B18, 0x0239, 0x410B, {0x9B, 0xB4, 0x3B, 0xEF, 0xD7, 0x18, 0x6A, 0xBB}};

    void GetStateId(GUID& id) const override { id = kStateId; }
};
