// The common base of the mouse-driven tool states: turns the view's pointer
// messages into press, move, release and cancel steps of one drag, and leaves
// every other message to the standard response. In every tool the nudge
// commands move the selection by the document's nudge distances, each as one
// transaction.
#pragma once

#include <cstdint>
#include <optional>

#include "DocEngine/CDrawlibDoc.h"
#include "ToolBase/IDrawState.h"
#include "Tools/PointerDrag.h"

class ToolDrawState : public BaseDrawState {
public:
    // The nudge commands: left, right, up, down; super and micro nudges
    // the same four from their own first codes (34736 is none).
    static constexpr uint32_t kNudgeLeft = 34732, kSuperNudgeLeft = 34737, kMicroNudgeLeft = 34741;
    static constexpr uint32_t kMicroNudgeDown = 34744;

    bool OnMessage(const StateMessage& msg) override;

    // The offset (document units) a nudge command moves by in the document;
    // none for another code, or for a super or micro nudge whose multiple or
    // divisor is 0.
    static std::optional<DocumentPoint> NudgeOffset(uint32_t code, const CDrawlibDoc& document);

protected:
    // The drag has ended with the button released (`drag` still describes it).
    virtual void OnRelease(const PointerDrag& drag, CDrawlibDoc& document) = 0;
    // The pointer moved while the button is down.
    virtual void OnDragMove(const PointerDrag& drag) { (void)drag; }
    // Whether a press may begin a drag in this document.
    virtual bool OnPress(const PointerDrag& drag, CDrawlibDoc& document) {
        (void)drag, (void)document;
        return true;
    }
    // The drag was abandoned (Escape, cancel, leaving the state).
    virtual void OnCancel() {}

    // The view's document when it has a drawing; null otherwise.
    static CDrawlibDoc* DocumentOf(IDrawViewComponent* view);
    // `pixels` device pixels as a length in document units near the point.
    static double PixelsToDocument(IDrawViewComponent* view, int x, int y, int pixels);

    const PointerDrag& Drag() const noexcept { return m_drag; }
    // The rectangle the drag moves, where it lies at the press: it aligns
    // along with the pointer.
    void SetDragHint(const DocumentRect& hint) noexcept { m_drag.SetHint(hint); }
    // The drag spans a rectangle from its start (drawing a shape): its
    // moves snap the dragged corner and may match sizes.
    void SetDragSpansFromStart() noexcept { m_drag.SetSpansFromStart(); }
    // The selection's unlocked objects moved by the offset, one transaction.
    static void MoveSelectedBy(CDrawlibDoc& document, double dx, double dy);

private:
    void Abandon();
    PointerDrag m_drag;
};
