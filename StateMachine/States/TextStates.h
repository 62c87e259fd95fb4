// The text-editing states: editing on the canvas, bulk text and drawing a text frame.
#pragma once

#include "Framework/Events/AppEventListener.h"
#include "StateMachine/States/StateIdentifiers.h"
#include "ToolBase/IDrawState.h"
#include "ToolBase/IDrawViewComponent.h"
#include "DocEngine/WNodeHandle.h"
#include "Tools/PointerDrag.h"

class CDrawlibDoc;

// What the text-editing states share.
class BaseTextState : public BaseDrawState,
                      public IDrawStateHint,
                      public IStateObjectSelection,
                      public IStatePropertyBar,
                      public BaseStateTouchBar {
public:
    // Hint and property bar come with each text state's editing behaviour.
    QvoString GetHint(IDrawViewComponent*) const override { return QvoString(); }
    QvoString GetPropertyBarId() const override { return QvoString(); }
    QvoString GetTouchBarId() const override { return L"58914139-b772-4b41-b475-9cebd28a327a"; }
    // Text objects, and the custom objects that hold text.
    bool CanSelect(const WNodeHandle* node) const override;
};

// The two on-canvas text-editing states: pushed, not base states; they
// consent to quick pan and hide the caret when it starts.
class TextEditingStateBase : public BaseTextState, public IStateQuickPan {
public:
    bool IsBaseState() const override { return false; }
    bool QuickPanConsent() const override { return true; }
    void OnQuickPanStart(IDrawViewComponent* view) override {
        if (view) view->HideTextCaret();
    }

protected:
    // The key only while the view's document has a selected node.
    static QvoString HintWhenSelected(IDrawViewComponent* view, const wchar_t* key) {
        return view && view->HasDocument() && view->HasFirstSelectedNode() ? QvoString(key) : QvoString();
    }
};

class CStateTextEdit : public TextEditingStateBase {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCE8);

    void GetStateId(GUID& id) const override { id = kStateId; }
    QvoString GetHint(IDrawViewComponent* view) const override { return HintWhenSelected(view, L"HINTS_EditArtText"); }
    bool OnMessage(const StateMessage& msg) override;
};

class CStateTextEditBulkText : public TextEditingStateBase, public AppEventListener {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCE9);

    CStateTextEditBulkText() : AppEventListener(true) {}
    void GetStateId(GUID& id) const override { id = kStateId; }
    QvoString GetHint(IDrawViewComponent* view) const override { return HintWhenSelected(view, L"HINTS_EditParaText"); }
    bool OnMessage(const StateMessage& msg) override;

    void InitEventMap() override;
    void OnViewQualityChange();
};

// The text tool: a click makes artistic text at the point, a drag of at
// least a quarter inch each way a paragraph frame of the dragged box, and a
// click on a text edits it there; each new text is one undoable step and
// its editing state is pushed on top of this one. A click on a shape puts
// text inside it (with Alt, or near its outline) or along its outline.
class CStateDrawText : public BaseTextState, public IToolStyleCategories, public IStateGraphicStyle {
public:
    static constexpr GUID kStateId = GUID{0x927A2B18, 0x0239, 0x410B, {0x9B, 0xB4, 0x3B, 0xEF, 0xD7, 0x18, 0x6A, 0xBB}};
    // A drag smaller than this (document units) in either direction is a click.
    static constexpr double kFrameMinimum = 63500;

    void GetStateId(GUID& id) const override { id = kStateId; }
    bool OnMessage(const StateMessage& msg) override;

private:
    void Finish(IDrawViewComponent* view, CDrawlibDoc& document);
    // Pushes the editing state of the text with the caret at `caret`.
    static void StartEditing(IDrawViewComponent* view, const WNodeHandle& text, size_t caret, bool created);

    PointerDrag m_drag;
    // Pushed over another state: leaves by itself once its first text is done.
    bool m_temporary = false;
};
