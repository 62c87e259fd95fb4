// The common base of the mouse-driven tool states: turns the view's pointer
// messages into press, move, release and cancel steps of one drag, and leaves
// every other message to the standard response.
#pragma once

#include "DocEngine/CDrawlibDoc.h"
#include "ToolBase/IDrawState.h"
#include "Tools/PointerDrag.h"

class ToolDrawState : public BaseDrawState {
public:
    bool OnMessage(const StateMessage& msg) override;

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

private:
    void Abandon();
    PointerDrag m_drag;
};
