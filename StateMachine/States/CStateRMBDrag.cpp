/*
 * Decides whether a right press becomes an object drag or a plain click. Enter qualifies the press
 * and arms m_pressed; mouse moves are compared with the stored press position until the threshold
 * is passed, and StartDrag then runs the drag and sends this state SM_EXIT. A refused press, a
 * release without a drag and a resume all go through LeaveWithRelease instead, so the state below
 * receives a button release.
 */
#include "StateMachine/States/CStateRMBDrag.h"

#include <cstdlib>

#include "AppFrameWork/DragDrop/ObjectDrag.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "StateMachine/States/TextSpacingStates.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ObjectGeometry.h"
#include "Tools/PointerDrag.h"
#include "Win32/Messages.h"

namespace {

// Base states over which a right press never drags: the guideline state's
// immediate menu, the no-select state and the quick pan.
constexpr GUID kImmediateMenuState{0xAE9F4BA1, 0x2406, 0x4DBC, {0xB1, 0x19, 0xC1, 0x2F, 0x9C, 0xCA, 0x17, 0xF7}};
constexpr GUID kNoSelectState{0x5F1C9019, 0x0140, 0x4FB4, {0xAA, 0xF8, 0x96, 0x1B, 0xCC, 0xDA, 0x18, 0xD2}};
// Device pixels around the press that still hit an object.
constexpr int kHitPixels = 3;

CDrawModel* ModelOf(IDrawViewComponent* view) {
    CDrawlibDoc* document = view ? view->GetDrawlibDocument() : nullptr;
    return document ? document->GetDrawModel() : nullptr;
}

// Index 0 is this state, so 1 is the one directly beneath it. An empty GUID stands for nothing
// there.
GUID BelowId(IDrawStateMachine& machine) {
    IDrawState* below = machine.GetState(1);
    return below ? below->Identifier() : GUID{};
}

}  // namespace

// Uses msg.view unchecked, relying on the test at the top of OnMessage. When Enter refuses, the
// release is handed on at once, before the user lets go of the button.
void CStateRMBDrag::LeaveWithRelease(const StateMessage& msg) {
    if (IDrawStateMachine* machine = msg.view->GetDrawStateMachine())
        machine->PopState(&msg.stateId, msg.wParam, msg.lParam, WM_RBUTTONUP);
}

bool CStateRMBDrag::Enter(const StateMessage& msg) {
    IDrawStateMachine* machine = msg.view->GetDrawStateMachine();
    CDrawModel* model = ModelOf(msg.view);
    if (!machine || !model) return false;
    IDrawState* base = machine->GetActiveBaseState();
    // This id is compared with the active base state, whereas the other two exclusions look at the
    // state directly below.
    if (base && base->Identifier() == kImmediateMenuState) return false;
    m_pressX = GET_X_LPARAM(LPARAM(msg.lParam)), m_pressY = GET_Y_LPARAM(LPARAM(msg.lParam));
    m_dragPoint = msg.view->DeviceToDocument(m_pressX, m_pressY);
    // Three device pixels measured in document units, so the hit distance on screen is the same at
    // any zoom.
    const DocumentPoint aside = msg.view->DeviceToDocument(m_pressX + kHitPixels, m_pressY);
    const WNodeHandle target = TopmostObjectAt(*model, m_dragPoint, std::abs(aside.x - m_dragPoint.x));
    const GUID below = BelowId(*machine);
    if (target.IsNull() || below == kNoSelectState || below == StateIds::kQuickPan) return false;
    const NodeData* data = model->GetData(target);
    if (!data || target.GetLocked()) return false;
    // The press picks the object as the pick tool would (no undo step),
    // except while letters are kerned by hand.
    if (below != CStateTextManualKern::kStateId && !model->IsSelected(target)) model->ReplaceSelection({target});
    m_pressed = true;
    return true;
}

void CStateRMBDrag::StartDrag(const StateMessage& msg) {
    // Disarmed first, so that a move arriving while the drag runs cannot start a second one.
    m_pressed = false;
    IDragDropHandler* handler = GetAppDragDropHandler();
    // Another drag is under way: the state stays on the stack, disarmed, until a release or
    // another message removes it.
    if (handler && handler->IsDragInProgress()) return;
    // The drag begins from the press position, not from where the threshold was passed.
    const bool dragged = StartObjectDragDrop(msg.view, m_dragPoint, true);
    msg.view->InvalidateView();
    if (IDrawStateMachine* machine = msg.view->GetDrawStateMachine()) {
        const GUID self = kStateId;
        // lParam is 0 after a drag and 1 otherwise; the SM_EXIT case passes it on to the resumed
        // state.
        machine->SendStateMessage(SM_EXIT, 0, dragged ? 0 : 1, &self);
    }
}

bool CStateRMBDrag::OnMessage(const StateMessage& msg) {
    if (!msg.view || !msg.view->GetDrawlibDocument()) return true;
    switch (msg.message) {
    case SM_ENTER:
        m_pressed = false;
        if (!Enter(msg)) LeaveWithRelease(msg);
        return true;
    case WM_MOUSEMOVE: {
        if (!m_pressed) return true;
        const int x = GET_X_LPARAM(LPARAM(msg.lParam)), y = GET_Y_LPARAM(LPARAM(msg.lParam));
        // Either axis alone is enough, and a distance equal to the threshold still counts as a
        // click.
        if (std::abs(x - m_pressX) > PointerDrag::kThresholdPixels ||
            std::abs(y - m_pressY) > PointerDrag::kThresholdPixels) StartDrag(msg);
        return true;
    }
    case WM_RBUTTONUP:
        // No drag: the state below shows its menu.
        m_pressed = false;
        LeaveWithRelease(msg);
        return true;
    case SM_EXIT:
        // Checking the top of the stack keeps a late SM_EXIT from popping some other state.
        if (IDrawStateMachine* machine = msg.view->GetDrawStateMachine(); machine && machine->GetState(0) == this) {
            const GUID self = kStateId;
            machine->PopState(&self, msg.wParam, msg.lParam, SM_RESUME);
        }
        return true;
    case SM_RESUME:
        // Always leaves: a state kept on the stack would start a drag at the next move.
        m_pressed = false;
        LeaveWithRelease(msg);
        return true;
    case SM_CANCEL:
        // Disarms without popping, so later moves do nothing.
        m_pressed = false;
        return true;
    default:
        return SMStandardStateResponse(*this, msg);
    }
}
