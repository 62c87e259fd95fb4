/*
 * Drags the rotation centre of the selection between a button press and its release. A static
 * initialiser hooks PressOnCentreMark into the pick tool, which pushes this state. Begin then
 * captures the document, the key points and the starting centre, Track writes a trial centre into
 * the shared selection box record on each move, and End keeps or reverts it and pops the state.
 * m_document doubles as the flag for a running drag, so End can be reached more than once without
 * storing twice.
 */
#include "StateMachine/States/CStateMoveCenter.h"

#include <cmath>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFunctionalCore/PickDisplay/RotationCentre.h"
#include "AppFunctionalCore/PickDisplay/WQZDocPickDisplay.h"
#include "DocEngine/DrawModel.h"
#include "Framework/Events/EventBroadcaster.h"
#include "PickTool/Markers.h"
#include "StateMachine/PropertyBar/PickDataSource.h"
#include "Tools/PickState.h"
#include "Win32/Messages.h"

namespace MoveCentre {

// Slots 0 to 7 take the handles and 8 and 9 both take the middle. Truncation means edges at -5 and
// 0 give -2, not -3.
KeyPoints KeyPointsOf(const PickDisplay::SelectionBoxRecord& record) {
    KeyPoints points{};
    for (size_t i = 0; i < 8; ++i) points[i] = record.handles[i];
    // Halves truncated towards zero, as the record's own middle handles are.
    points[8] = points[9] = PickDisplay::BoxPoint{(record.x1 + record.x2) / 2, (record.y1 + record.y2) / 2};
    return points;
}

// Squared distances are enough for comparing. When every point is unset the result is still 0, so
// the caller has to test the point it gets, as Place does.
size_t Nearest(const KeyPoints& points, DocumentPoint p) {
    size_t best = 0;
    double bestDistance = INFINITY;
    for (size_t i = 0; i < points.size(); ++i) {
        // An unset point is recognised by its x alone and must not enter the distance sum.
        if (points[i].x == PickDisplay::kNoPoint) continue;
        const double dx = points[i].x - p.x, dy = points[i].y - p.y, d = dx * dx + dy * dy;
        if (d < bestDistance) best = i, bestDistance = d;
    }
    return best;
}

// With a tolerance of 6 and a key point at (100, 100), a pointer at (103, 104) is 5 away and
// snaps, while (105, 104) is about 6.4 away and stays where it is. Rounding takes halves away from
// zero, so 10.5 becomes 11.
PickDisplay::BoxPoint Place(const KeyPoints& points, DocumentPoint p, double tolerance, bool jump) {
    const PickDisplay::BoxPoint& nearest = points[Nearest(points, p)];
    if (nearest.x != PickDisplay::kNoPoint &&
        (jump || std::hypot(nearest.x - p.x, nearest.y - p.y) <= tolerance))
        return nearest;
    return PickDisplay::BoxPoint{int(std::lround(p.x)), int(std::lround(p.y))};
}

}  // namespace MoveCentre

namespace {

WQZView* ViewOf(const IDrawState::StateMessage& msg) { return dynamic_cast<WQZView*>(msg.view); }

// A negative GetKeyState result means the key is down, which covers messages whose wParam lacks
// the Shift flag.
bool ShiftHeld(uint64_t wParam) { return (wParam & MK_SHIFT) != 0 || ::GetKeyState(VK_SHIFT) < 0; }

// A press on the centre mark in rotate mode moves the centre.
bool PressOnCentreMark(IDrawViewComponent* view, int x, int y) {
    WQZView* qzView = dynamic_cast<WQZView*>(view);
    WQZDoc* document = qzView ? qzView->GetQZDoc() : nullptr;
    if (!document || document->GetDistortMode() != PickDisplay::kModeRotate) return false;
    if (PickTool::CursorOnMarker(view, x, y) != PickTool::kCentreMarker) return false;
    IDrawStateMachine* machine = view->GetDrawStateMachine();
    return machine && machine->PushState(CStateMoveCenter::kStateId, MK_LBUTTON, MAKELPARAM(x, y), SM_ENTER);
}

// A click on the one selected object switches between scaling and rotating.
void SwitchBoxMode(IDrawViewComponent* view) {
    WQZView* qzView = dynamic_cast<WQZView*>(view);
    WQZDoc* document = qzView ? qzView->GetQZDoc() : nullptr;
    if (!document) return;
    // Any mode other than rotate, not just scale, switches to rotate.
    const int mode = document->GetDistortMode() == PickDisplay::kModeRotate ? PickDisplay::kModeScale
                                                                               : PickDisplay::kModeRotate;
    qzView->SetPickDisplay(mode, true, true, false);
}

// The value is of no interest; initialising it installs both hooks before the pick tool can need
// them.
const bool s_pickHooks = [] {
    CPickState::SetMarkerPressHook(&PressOnCentreMark);
    CPickState::SetReclickHook(&SwitchBoxMode);
    return true;
}();

}  // namespace

// Fails without touching the members when there is no document, selection or centre to work on.
// OnMessage answers a failure with End, which takes the state off the stack.
bool CStateMoveCenter::Begin(const StateMessage& msg) {
    WQZView* view = ViewOf(msg);
    WQZDoc* document = view ? view->GetQZDoc() : nullptr;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || model->GetSelection().empty()) return false;
    const PickDisplay::SelectionBoxRecord& record = GetSelectionBoxRecord(*document);
    if (record.centre.x == PickDisplay::kNoPoint) return false;
    m_document = document;
    m_tracked = false;
    // One capture serves the whole drag, because Track changes only the record's centre and not
    // its handles or edges.
    m_keyPoints = MoveCentre::KeyPointsOf(record);
    m_start = m_centre = record.centre;
    return true;
}

void CStateMoveCenter::Track(const StateMessage& msg) {
    WQZView* view = ViewOf(msg);
    // The key points belong to the document the drag began in, so a view showing another one is
    // ignored.
    if (!view || view->GetQZDoc() != m_document) return;
    const int x = GET_X_LPARAM(LPARAM(msg.lParam)), y = GET_Y_LPARAM(LPARAM(msg.lParam));
    // Converting a second point six pixels to the side turns the snap distance into document units
    // at the current zoom: at 10 units a pixel the tolerance is 60.
    const DocumentPoint at = view->DeviceToDocument(x, y), aside = view->DeviceToDocument(x + kSnapPixels, y);
    m_centre = MoveCentre::Place(m_keyPoints, at, std::abs(aside.x - at.x), ShiftHeld(msg.wParam));
    // The record is updated before the redraw below so that the selection box is shown with the
    // trial centre.
    GetSelectionBoxRecord(*m_document).centre = m_centre;
    if (WPickDataSource* pick = GetPickDataSource()) pick->SetCenterOfRotationData(true, m_centre.x, m_centre.y);
    view->DisplaySelectionBox(true, true);
}

void CStateMoveCenter::End(const StateMessage& msg) {
    WQZDoc* document = m_document;
    // Cleared before anything else happens, so an SM_EXIT arriving later finds no drag and skips
    // straight to the stack check.
    m_document = nullptr;
    bool moved = false;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    // The selection may have gone while the button was down: nothing to move then.
    const std::vector<WNodeHandle> selection = model ? model->GetSelection() : std::vector<WNodeHandle>();
    if (document && !selection.empty() && m_centre != m_start) {
        moved = true;
        GetSelectionBoxRecord(*document).centre = m_centre;
        if (WPickDataSource* pick = GetPickDataSource()) pick->SetCenterOfRotationData(true, m_centre.x, m_centre.y);
        // One object has its centre logged in the document. For several, the centre lives in the
        // selection box record and listeners are merely told on idle.
        if (selection.size() == 1) {
            LogObjectMoveCentre(*document, selection.front(), DocumentPoint{double(m_centre.x), double(m_centre.y)});
        } else {
            IAppEventBroadcaster::GetInstance().NotifyListenersOnIdle(L"ObjectCenterMoved");
        }
    } else if (document && model && !selection.empty()) {
        // Unmoved or cancelled: this overwrites whatever trial centre Track left in the record.
        GetSelectionBoxRecord(*document).centre = m_start;
    }
    // Popping is done only while this state is on top, so a repeated End cannot remove another
    // state. The resumed state gets 1 as lParam if the centre moved, else 0.
    if (IDrawStateMachine* machine = msg.view ? msg.view->GetDrawStateMachine() : nullptr;
        machine && machine->GetState(0) == this) {
        const GUID self = kStateId;
        machine->PopState(&self, 0, moved ? 1 : 0, SM_RESUME);
    }
}

bool CStateMoveCenter::OnMessage(const StateMessage& msg) {
    switch (msg.message) {
    case SM_ENTER:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (!Begin(msg)) End(msg);
        return true;
    case WM_MOUSEMOVE:
        if (!m_document) return true;
        // Begin has already established that the document has a model. The selection can still
        // vanish during the drag, and then there is nothing left to turn about the centre.
        if (m_document->GetDrawModel()->GetSelection().empty()) {
            End(msg);
        } else {
            m_tracked = true;
            Track(msg);
        }
        return true;
    case WM_LBUTTONUP:
        // A release where the button went down leaves the centre as it was.
        if (m_document && m_tracked) Track(msg);
        End(msg);
        return true;
    case SM_EXIT:
        End(msg);
        return true;
    case SM_CANCEL:
        // Cancelled: the centre goes back.
        m_centre = m_start;
        // With m_centre equal to m_start, End takes its restoring branch and reports no move.
        End(msg);
        return true;
    default:
        return true;
    }
}
