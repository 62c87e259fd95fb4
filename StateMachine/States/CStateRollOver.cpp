/*
 * Runs a live preview of roll-overs between SM_ENTER and SM_EXIT. Enter normalises and locks the
 * page's unlocked roll-overs and remembers them in m_locked; OnMove then keeps m_current in step
 * with the pointer, and the button cases switch the state shown for it. Exit clears the preview,
 * unlocks what Enter locked and resets the members. m_entered guards the whole cycle, so a view
 * without a document model gets only the base class's handling.
 */
#include "StateMachine/States/CStateRollOver.h"

#include "AppFrameWork/DocCommands/DocumentRollOvers.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/RollOverPreview.h"
#include "DocEngine/RollOvers.h"
#include "DocEngine/TypedLoggers.h"
#include "Win32/Messages.h"

namespace {

CDrawlibDoc* DocumentOf(IDrawViewComponent* view) { return view ? view->GetDrawlibDocument() : nullptr; }
CDrawModel* ModelOf(IDrawViewComponent* view) {
    CDrawlibDoc* document = DocumentOf(view);
    return document ? document->GetDrawModel() : nullptr;
}

// Two independent kinds of lock count: the node's flag and its lock kind.
bool IsLocked(const NodeData& data) { return (data.flags & NODE_LOCKED) || data.lockKind != LOCK_NONE; }

// The roll-overs of the page (not those inside another roll-over).
std::vector<WNodeHandle> RollOversOf(const CDrawModel& model, const WNodeHandle& page) {
    // Walks the page's whole tree. A roll-over whose parent already lies in a roll-over is left
    // out, since the outer one stands for it.
    std::vector<WNodeHandle> found;
    for (WNodeHandle node = model.GetNextInTree(page, page); node; node = model.GetNextInTree(node, page))
        if (RO_IsRollOver(model, node) && RO_GetContainer(model, model.GetParent(node)).IsNull()) found.push_back(node);
    return found;
}

}  // namespace

bool CStateRollOver::OnMessage(const StateMessage& msg) {
    // An empty GUID addresses whichever state receives the message. SM_EXIT meant for another
    // state skips the clean-up here but still reaches the base class.
    const bool forThisState = msg.stateId == GUID{} || msg.stateId == kStateId;
    switch (msg.message) {
    case SM_ENTER:
        if (forThisState) Enter(msg.view);
        return true;
    case SM_EXIT:
        if (forThisState) Exit(msg.view);
        return AuxiliaryDrawState::OnMessage(msg);
    default: break;
    }
    CDrawModel* model = m_entered ? ModelOf(msg.view) : nullptr;
    // While a roll-over's contents are being edited, mouse messages go to the base class and the
    // preview stays as it is.
    if (!model || DocumentRollOvers::EditedRollOver(*model)) return AuxiliaryDrawState::OnMessage(msg);
    switch (msg.message) {
    case WM_MOUSEMOVE:
        // Moves are ignored while the button is down, so the pressed roll-over remains current
        // until the release.
        if (!m_buttonDown) OnMove(msg.view, msg.lParam);
        return true;
    case WM_LBUTTONDOWN:
        if (m_current) {
            m_buttonDown = true;
            // Without contents for the down state, the picture already on screen is kept.
            if (RO_GetContents(*model, m_current, RO_STATE_DOWN)) ShowCurrent(msg.view, RO_STATE_DOWN);
        }
        return true;
    case WM_LBUTTONUP:
        if (m_current && m_buttonDown) {
            m_buttonDown = false;
            ShowCurrent(msg.view, 0);
        }
        return true;
    default: return AuxiliaryDrawState::OnMessage(msg);
    }
}

void CStateRollOver::ShowCurrent(IDrawViewComponent* view, int state) {
    if (CDrawModel* model = ModelOf(view)) RollOverPreview::Show(*model, m_current, state);
    if (view) view->InvalidateView();
}

void CStateRollOver::Enter(IDrawViewComponent* view) {
    m_current = WNodeHandle();
    m_buttonDown = false;
    m_locked.clear();
    CDrawlibDoc* document = DocumentOf(view);
    CDrawModel* model = ModelOf(view);
    // Recorded before the early return, so Exit knows whether there was anything to set up.
    m_entered = model != nullptr;
    if (!model) return;
    std::vector<WNodeHandle> toLock;
    for (const WNodeHandle& rollover : RollOversOf(*model, model->GetActivePage())) {
        if (IsLocked(*model->GetData(rollover))) continue;  // the user's lock stays the user's
        if (RO_GetActive_MouseState(*model, rollover) != RO_STATE_NORMAL) {
            // SetActiveState is told only the document and the state, so the roll-over to change
            // is passed as the selection.
            model->ReplaceSelection({rollover});
            DocumentRollOvers::SetActiveState(*document, RO_STATE_NORMAL);
        }
        toLock.push_back(rollover);
    }
    model->ReplaceSelection({});
    // Filled only if the lock transaction succeeds; otherwise Exit would unlock objects this state
    // never locked.
    if (!toLock.empty() && LogLockObjectsTransaction(document, toLock)) m_locked = toLock;
}

void CStateRollOver::Exit(IDrawViewComponent* view) {
    if (auto* qzView = dynamic_cast<WQZView*>(view)) qzView->ForgetRollOverLivePreview();
    CDrawModel* model = m_entered ? ModelOf(view) : nullptr;
    if (model) {
        RollOverPreview::Clear(*model);
        // Those locked on entering, wherever the view has gone since.
        std::vector<WNodeHandle> toUnlock;
        // A remembered roll-over may have been deleted or unlocked in the meantime. Contains comes
        // first because GetData's result is dereferenced.
        for (const WNodeHandle& rollover : m_locked)
            if (model->Contains(rollover) && IsLocked(*model->GetData(rollover))) toUnlock.push_back(rollover);
        if (!toUnlock.empty()) LogObjectUnlockTransaction(DocumentOf(view), toUnlock);
        model->ReplaceSelection({});
        if (view) view->InvalidateView();
    }
    // Reset even when there was no model, so nothing carries over to the next entry.
    m_locked.clear();
    m_current = WNodeHandle();
    m_buttonDown = false;
    m_entered = false;
}

// The caller has already obtained a model from this view, so neither is tested again.
void CStateRollOver::OnMove(IDrawViewComponent* view, int64_t lParam) {
    CDrawModel* model = ModelOf(view);
    const DocumentPoint at = view->DeviceToDocument(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    const Math::Point p{at.x, at.y};
    const WNodeHandle hit = TopmostObjectAt(*model, p, CanvasPickTolerance(), true);
    const WNodeHandle rollover = hit ? RO_GetContainer(*model, hit) : WNodeHandle();
    // The test uses the normal state even while the over state is displayed, so an over state of a
    // different shape cannot make the preview flicker.
    const bool over = rollover && DocumentRollOvers::HitTestNormalState(*model, rollover, p, CanvasPickTolerance());
    // The old roll-over is restored before a new one is taken, because ShowCurrent works on
    // m_current. Going straight from A to B resets A, then shows B, within one move.
    if (m_current && (!over || rollover != m_current)) {
        ShowCurrent(view, 0);  // the one left shows its normal state again
        m_current = WNodeHandle();
    }
    if (over && rollover != m_current) {
        // Set even if there is no over state to show, so a press can still display the down state.
        m_current = rollover;
        if (RO_GetContents(*model, rollover, RO_STATE_OVER)) ShowCurrent(view, RO_STATE_OVER);
    }
}
