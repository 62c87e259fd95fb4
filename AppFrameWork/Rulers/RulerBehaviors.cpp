/*
 * Turns a point dropped from the rulers into a new guideline or a new ruler origin. Each Drop
 * stores the point, then Do goes from the frame to its view and document and converts client
 * pixels to document coordinates. A guideline drop outside the client area is refused, while an
 * origin drop is taken wherever it lands. Do answers 0 when a view or document is missing and 1
 * when the drop took effect.
 */
#include "AppFrameWork/Rulers/RulerBehaviors.h"

#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/Rulers/DocumentRulerOrigin.h"
#include "AppFrameWork/Rulers/RulerFrameView.h"
#include "DocEngine/CDrawlibDoc.h"
#include "snapping/Guidelines/CreateGuideline.h"

namespace QZRulers {

namespace {

// The drawing area is the view window's client area.
bool InDrawingArea(const WQZView& view, POINT point) { return InViewClientArea(view, point); }

// A null state matches no id, so callers can pass on what the state machine returns without a
// check of their own.
bool IsState(IDrawState* state, const GUID& id) {
    if (!state) return false;
    GUID own{};
    state->GetStateId(own);
    return own == id;
}

// A guideline is made in the base state itself: its sub-states are left first.
void LeaveGuidelineSubStates(WQZView& view) {
    DrawStateMachine& machine = view.GetStateMachine();
    if (!IsState(machine.GetActiveBaseState(), kGuidelineBaseState)) return;
    // Each pass has to make the stack shallower, and the count is bounded by the stack's capacity,
    // so a state that ignores the exit cannot keep the loop running.
    for (int left = 0; left < DrawStateMachine::kStackCapacity; ++left) {
        if (IsState(machine.CurrentState(), kGuidelineBaseState)) break;
        // An exit can also end the base state itself; what is active then is no guideline state
        // and must not be sent an exit.
        if (!IsState(machine.GetActiveBaseState(), kGuidelineBaseState)) break;
        // The active state answers the exit by leaving the stack.
        const int depth = machine.GetStackDepth();
        machine.SendStateMessage(SM_EXIT, 0, 0, nullptr);
        if (machine.GetStackDepth() >= depth) break;  // nothing left the stack
    }
}

}  // namespace

int CDrawGuidelineBehavior::Drop(POINT point) {
    m_point = point;
    return Do();
}

int CDrawGuidelineBehavior::Do() {
    switch (m_orientation) {
        case kHorizontal:
            return CreateHorizontalGuideline(m_point) != 0 ? 1 : 0;
        case kVertical:
            return CreateVerticalGuideline(m_point) != 0 ? 1 : 0;
        // Any orientation other than 0 or 1 makes nothing and reports 0.
        default:
            return 0;
    }
}

int CDrawGuidelineBehavior::CreateHorizontalGuideline(POINT point) { return CreateGuidelineAt(point, kHorizontal); }
int CDrawGuidelineBehavior::CreateVerticalGuideline(POINT point) { return CreateGuidelineAt(point, kVertical); }

int CDrawGuidelineBehavior::CreateGuidelineAt(POINT point, int orientation) {
    WQZView* view = ViewOfFrame(m_frame);
    if (!view || !InDrawingArea(*view, point)) return 0;
    CDrawlibDoc* document = view->GetDrawlibDocument();
    if (!document) return 0;
    // Comes after the view, point and document checks, so a refused drop leaves the current state
    // as it was.
    LeaveGuidelineSubStates(*view);
    // The selection is given up inside the guideline's own step, so one undo
    // gives back both.
    const DocumentPoint at = view->DeviceToDocument(point.x, point.y);
    GuidelineRecord record;
    // Both ends are the same point, so the line's direction comes from the orientation alone.
    record.start = record.end = at;
    record.orientation = static_cast<uint8_t>(orientation);
    if (!CreateGuideline(document, WNodeHandle(), record, nullptr)) return 0;
    document->SetModifiedFlag(true);
    view->InvalidateView();
    return 1;
}

int CDrawOriginBehavior::Drop(POINT point) {
    m_point = point;
    return Do();
}

int CDrawOriginBehavior::Do() {
    WQZView* view = ViewOfFrame(m_frame);
    CDrawlibDoc* document = view ? view->GetDrawlibDocument() : nullptr;
    if (!document) return 0;
    SetRulerOrigin(document, view->DeviceToDocument(m_point.x, m_point.y));
    if (RulerOriginAffectsDisplay(document)) view->InvalidateView();
    return 1;
}

}  // namespace QZRulers
