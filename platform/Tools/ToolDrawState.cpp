/*
 * Turns one view's pointer messages into a single drag held in m_drag, and calls the derived
 * tool's hooks at its press, moves, release or abandonment. A press starts the drag, and later
 * moves and the release count only when they come from the view that was pressed. Nudge commands
 * take a separate path that works out an offset and moves the unlocked selection in one
 * transaction. Messages not consumed here mostly end in the standard state response.
 */
#include "Tools/ToolDrawState.h"

#include <cmath>

#include "ToolBase/IDrawStateMachine.h"
#include "ToolBase/IQZStatusManager.h"
#include "ToolBase/IStateMachineApp.h"
#include "ToolBase/StateIdTable.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Win32/Messages.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "Tools/ObjectGeometry.h"
#include "DocEngine/TransactionMgr.h"

CDrawlibDoc* ToolDrawState::DocumentOf(IDrawViewComponent* view) {
    CDrawlibDoc* document = view ? view->GetDrawlibDocument() : nullptr;
    return document && document->GetDrawModel() ? document : nullptr;
}

double ToolDrawState::PixelsToDocument(IDrawViewComponent* view, int x, int y, int pixels) {
    // The length is taken from both components, so a view that rotates or flips the page still
    // gives a positive result: a step of (3, -4) document units gives 5.
    const DocumentPoint a = view->DeviceToDocument(x, y), b = view->DeviceToDocument(x + pixels, y);
    return std::hypot(b.x - a.x, b.y - a.y);
}

void ToolDrawState::Abandon() {
    // Without an active drag nothing happens, so OnCancel runs at most once per drag even when a
    // cancel is followed by an exit.
    if (!m_drag.IsActive()) return;
    IDrawViewComponent* view = m_drag.View();
    m_drag.End();
    OnCancel();
    if (view) view->InvalidateView();
}

void ToolDrawState::MoveSelectedBy(CDrawlibDoc& document, double dx, double dy) {
    CDrawModel& model = *document.GetDrawModel();
    // Locked objects are left out first, so a selection with nothing movable opens no transaction.
    const std::vector<WNodeHandle> movable = UnlockedSelection(model);
    if (movable.empty()) return;
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kMove);
    if (!transaction) return;
    model.TransformMany(movable, MATRIX::Translation(dx, dy));
    TRALogTransaction(transaction);
}

std::optional<DocumentPoint> ToolDrawState::NudgeOffset(uint32_t code, const CDrawlibDoc& document) {
    // The valid codes are 34732 to 34735, 34737 to 34740 and 34741 to 34744; the gap at 34736 must
    // be excluded by hand.
    if (code < kNudgeLeft || code > kMicroNudgeDown || code == kSuperNudgeLeft - 1) return std::nullopt;
    long long n = document.GetNudgeOffset();
    uint32_t direction = code - kNudgeLeft;
    if (code >= kMicroNudgeLeft) {
        if (document.GetMicroNudgeDivisor() == 0) return std::nullopt;
        // The result is a whole number: an offset of 100 with a divisor of 3 moves by 33.
        n /= document.GetMicroNudgeDivisor();
        direction = code - kMicroNudgeLeft;
    } else if (code >= kSuperNudgeLeft) {
        if (document.GetSuperNudgeMultiple() == 0) return std::nullopt;
        n *= document.GetSuperNudgeMultiple();
        direction = code - kSuperNudgeLeft;
    }
    const double d = static_cast<double>(n);
    // With a nudge offset of 100 and a super multiple of 2, code 34739 gives n = 200 and direction
    // 2, so the offset is (0, 200).
    switch (direction) {
    case 0: return DocumentPoint{-d, 0};
    case 1: return DocumentPoint{d, 0};
    case 2: return DocumentPoint{0, d};  // y grows upwards
    default: return DocumentPoint{0, -d};
    }
}

bool ToolDrawState::OnMessage(const StateMessage& msg) {
    if (msg.message >= kNudgeLeft && msg.message <= kMicroNudgeDown) {
        CDrawlibDoc* document = DocumentOf(msg.view);
        // A nudge while the button is down would fight the drag.
        if (!document || m_drag.IsActive()) return true;
        if (std::optional<DocumentPoint> offset = NudgeOffset(msg.message, *document))
            MoveSelectedBy(*document, offset->x, offset->y);
        // Consumed even when no offset came back, so 34736 never reaches the standard response.
        return true;
    }
    const int x = GET_X_LPARAM(LPARAM(msg.lParam)), y = GET_Y_LPARAM(LPARAM(msg.lParam));
    switch (msg.message) {
    case WM_LBUTTONDOWN: {
        CDrawlibDoc* document = DocumentOf(msg.view);
        if (!document) return false;
        // A drag whose release never arrived is cancelled before the new one begins.
        Abandon();
        m_drag.SetSnapping(true);
        m_drag.Begin(msg.view, x, y, (msg.wParam & MK_SHIFT) != 0);
        // A refused press ends the drag without OnCancel, and the message still counts as handled.
        if (!OnPress(m_drag, *document)) m_drag.End();
        return true;
    }
    case WM_MOUSEMOVE:
        if (msg.view) {
            if (IQZStatusManager* status = GetStateMachineApp().GetStatusManager())
                status->ShowCursorPosition(msg.view, msg.view->DeviceToDocument(x, y));
        }
        // The cursor position is shown above whether or not a drag is running; only the drag steps
        // need the pressed view.
        if (!m_drag.IsActive() || msg.view != m_drag.View()) return false;
        m_drag.Update(x, y);
        OnDragMove(m_drag);
        if (m_drag.IsDrag()) msg.view->InvalidateView();
        return true;
    case WM_LBUTTONUP: {
        if (!m_drag.IsActive() || msg.view != m_drag.View()) return false;
        m_drag.Update(x, y);
        // The drag ends before the hook runs, after taking in the release point, so OnRelease sees
        // the final position.
        m_drag.End();
        // The document may have gone while the button was down. What the
        // release changes, its document redraws in every view of it.
        if (CDrawlibDoc* document = DocumentOf(msg.view)) OnRelease(m_drag, *document);
        else OnCancel();
        return true;
    }
    case WM_RBUTTONDOWN:
        // The right-button drag state decides between a drag of the object
        // under the pointer and the context menu of the release.
        if (!m_drag.IsActive() && DocumentOf(msg.view) && msg.view->GetDrawStateMachine() &&
            msg.view->GetDrawStateMachine()->PushState(StateIds::kRightButtonDrag, msg.wParam, msg.lParam, SM_ENTER))
            return true;
        break;
    case WM_KEYDOWN:
        if (msg.wParam == VK_ESCAPE && m_drag.IsActive()) {
            Abandon();
            return true;
        }
        break;
    case SM_CANCEL:
        Abandon();
        return true;
    // Unlike SM_CANCEL, leaving the state also goes on to the standard response.
    case SM_EXIT:
        Abandon();
        break;
    default:
        break;
    }
    return SMStandardStateResponse(*this, msg);
}
