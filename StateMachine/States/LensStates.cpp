/*
 * Lets a lens's view point be seen, nudged and dragged on the canvas. Both states look up the
 * view's WLensDS afresh for each message, and it holds the point itself; the icon is one
 * process-wide object that merely follows it. Nudges and drags therefore write the lens first and
 * call ShowIcon afterwards, which reads the position back from the lens. A press on the point
 * pushes the moving state, which leaves again when the button is released.
 */
#include "StateMachine/States/LensStates.h"

#include <cmath>
#include <memory>

#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "ToolBase/IQZStatusManager.h"
#include "ToolBase/IStateMachineApp.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ToolDrawState.h"
#include "TransientDraw/Object.h"
#include "TransientDraw/ObjectMgr.h"
#include "Win32/Messages.h"
#include "dockers/Lens/LensSource.h"

// The view point's icon: a ring with a cross, a fixed size in device pixels.
class LensViewPointIcon : public Transient::WBaseObject {
public:
    static constexpr int kRadius = 6;  // device pixels
    static constexpr int kZOrder = 90;  // above the cross hair

    LensViewPointIcon() { SetZorder(kZOrder); }
    // Leaves the manager while this object still holds it.
    ~LensViewPointIcon() override {
        if (manager) manager->UnregisterObject(this);
    }
    // The centre is converted to device pixels, offset there and converted back, so the icon keeps
    // its size on screen at any zoom.
    bool Display(Transient::ISurface* surface, int) override {
        if (!surface) return true;
        const POINT c = surface->LogicalToDevice(GetPosition());
        auto at = [&](int dx, int dy) { return surface->DeviceToLogical(POINT{c.x + dx, c.y + dy}); };
        surface->SetPen(Transient::DefaultSurfaceStyle::kQZBlackPen);
        const Transient::LPoint right = at(kRadius, 0);
        // The radius is the logical distance to a point 6 pixels to the right of the centre; abs
        // keeps it positive.
        surface->DrawArc(GetPosition(), std::abs(right.x - GetPosition().x), 0, 2 * 3.14159265358979323846);
        // The arms reach 6 + 3 = 9 pixels from the centre, 3 beyond the ring.
        surface->DrawLine(at(-kRadius - 3, 0), at(kRadius + 3, 0));
        surface->DrawLine(at(0, -kRadius - 3), at(0, kRadius + 3));
        surface->EndDrawing();
        return true;
    }
    // 2 * 6 + 7 = 19: 9 pixels of arm on either side and the centre pixel.
    int GetWidth() const override { return 2 * kRadius + 7; }
    int GetHeight() const override { return 2 * kRadius + 7; }

    // The manager it is registered with, kept alive while it is.
    std::shared_ptr<Transient::IObjectMgr> manager;
};

namespace {

// One view point is edited at a time in the process.
struct IconState {
    // Made once and kept while hidden; hiding only takes it out of its manager.
    std::unique_ptr<LensViewPointIcon> icon = std::make_unique<LensViewPointIcon>();
    // Kept apart from registration: it is also true when the view supplies no manager.
    bool shown = false;
};
IconState& Icon() {
    static IconState state;
    return state;
}

void HideIcon() {
    IconState& state = Icon();
    // Unregister before the reset, which may drop the last reference to the manager. With no
    // manager held, only the flag changes.
    if (state.icon->manager) state.icon->manager->UnregisterObject(state.icon.get());
    state.icon->manager.reset();
    state.shown = false;
}

void ShowPosition(IDrawViewComponent* view, DocumentPoint point) {
    if (IQZStatusManager* status = GetStateMachineApp().GetStatusManager()) status->ShowCursorPosition(view, point);
}

// The application's decimal places for the read-out; 3 when it gives none.
int ReadOutPlaces() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    const int places = app ? app->GetAppPrefs().GetDecimalPlaces() : 0;
    return places > 0 ? places : 3;
}

bool Near(DocumentPoint a, DocumentPoint b) {
    // Tests each axis by itself, so the pick area is a square, edges included.
    return std::abs(a.x - b.x) <= CanvasPickTolerance() && std::abs(a.y - b.y) <= CanvasPickTolerance();
}

DocumentPoint PointerOf(IDrawViewComponent* view, int64_t lParam) {
    // The macros give signed coordinates, so a pointer dragged left of or above the window stays
    // negative. The view must not be null.
    return view->DeviceToDocument(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}

// Sends a message to the state on top of the view's machine.
void SendToTop(IDrawViewComponent* view, uint32_t message, uint64_t wParam, int64_t lParam) {
    if (IDrawStateMachine* machine = view ? view->GetDrawStateMachine() : nullptr)
        machine->SendStateMessage(message, wParam, lParam, nullptr);
}

}  // namespace

void CStateLensViewPoint::ShowIcon(IDrawViewComponent* view, bool show) {
    WLensDS* lens = WLensDS::FromView(view);
    auto* qzView = dynamic_cast<WQZView*>(view);
    std::shared_ptr<Transient::IObjectMgr> manager = qzView ? qzView->GetTransientObjectMgr() : nullptr;
    IconState& state = Icon();
    // A manager other than the one held means another view: the icon leaves the old manager before
    // it joins the new one.
    if (!show || !lens || manager != state.icon->manager) HideIcon();
    if (!show || !lens) return;
    state.icon->SetPosition({lens->GetViewpoint().x, lens->GetViewpoint().y});
    state.shown = true;
    // The manager is remembered only if it accepted the icon, so a refused registration is tried
    // again on the next call.
    if (manager && !state.icon->manager && manager->RegisterObject(state.icon.get())) state.icon->manager = manager;
    state.icon->SetForceDirty(true);
}

bool CStateLensViewPoint::IconShown() { return Icon().shown; }

// Still gives the last position after the icon is hidden; IconShown tells whether it is on
// display.
DocumentPoint CStateLensViewPoint::IconPosition() {
    const Transient::LPoint at = Icon().icon->GetPosition();
    return {at.x, at.y};
}

CStateLensViewPoint::CStateLensViewPoint() = default;
CStateLensViewPoint::~CStateLensViewPoint() = default;

void CStateLensViewPoint::EndEditing(IDrawViewComponent* view, bool reset) {
    WLensDS* lens = WLensDS::FromView(view);
    if (lens) {
        // Pending edits are settled first, so that with `reset` the default point is written last
        // and wins over them.
        if (lens->IsEditingViewpoint()) {
            lens->SetEditingViewpoint(false);
            lens->ComputeViewpointFromEdits();
        }
        if (reset) lens->SetViewpoint(lens->GetDefaultPoint());
    }
    // Runs without a lens too, so the state can still be left.
    LeaveActiveState(view);
}

bool CStateLensViewPoint::OnMessage(const StateMessage& msg) {
    IDrawViewComponent* view = msg.view;
    WLensDS* lens = WLensDS::FromView(view);
    switch (msg.message) {
    case SM_ENTER:
        if (view) view->SetCursorKey(kCursorOnEnter);
        if (lens) {
            lens->SetDecimalPlaces(ReadOutPlaces());
            lens->SetViewpointStateActive(true);
        }
        ShowIcon(view, true);
        return true;
    case SM_EXIT:
        // An exit whose wParam is all ones keeps the icon on display; other exits hide it.
        if (msg.wParam != uint64_t(-1)) HideIcon();
        if (IQZStatusManager* status = GetStateMachineApp().GetStatusManager())
            status->ClearOperationStatus(view ? view->GetDrawlibDocument() : nullptr);
        if (view) view->SetCursorKey(QvoString());
        if (lens) lens->SetViewpointStateActive(false);
        return AuxiliaryDrawState::OnMessage(msg);
    case 16389: ShowIcon(view, true); return true;
    case WM_MOUSEMOVE:
        if (view && lens) {
            const DocumentPoint at = PointerOf(view, msg.lParam);
            view->SetCursorKey(Near(at, lens->GetViewpoint()) ? kCursorOverPoint : kCursorElsewhere);
            ShowPosition(view, at);
        }
        return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (!view || !lens) return true;
        // Only a single press starts a drag. A double click, even on the point, goes on to the
        // reset below.
        if (msg.message == WM_LBUTTONDOWN && Near(PointerOf(view, msg.lParam), lens->GetViewpoint())) {
            if (IDrawStateMachine* machine = view->GetDrawStateMachine())
                machine->PushState(CStateLensMoveViewPoint::kStateId, msg.wParam, msg.lParam, SM_ENTER);
            return true;
        }
        // An ordinary click: the point goes back and the state below takes the press.
        EndEditing(view, true);
        // Has to follow EndEditing: until this state has left, it is itself the one on top.
        SendToTop(view, msg.message, msg.wParam, msg.lParam);
        return true;
    default: break;
    }
    CDrawlibDoc* document = view ? view->GetDrawlibDocument() : nullptr;
    // The test relies on the nudge commands being numbered without foreign values between these
    // two ends.
    if (msg.message >= ToolDrawState::kNudgeLeft && msg.message <= ToolDrawState::kMicroNudgeDown) {
        const std::optional<DocumentPoint> by = document ? ToolDrawState::NudgeOffset(msg.message, *document) : std::nullopt;
        if (by && lens) {
            const DocumentPoint moved{lens->GetViewpoint().x + by->x, lens->GetViewpoint().y + by->y};
            lens->SetViewpoint(moved);
            ShowPosition(view, moved);
            ShowIcon(view, true);
        }
        // The command counts as handled even when there was no offset or no lens, so the base
        // class does not see it.
        return true;
    }
    return AuxiliaryDrawState::OnMessage(msg);
}

bool CStateLensMoveViewPoint::OnMessage(const StateMessage& msg) {
    IDrawViewComponent* view = msg.view;
    WLensDS* lens = WLensDS::FromView(view);
    switch (msg.message) {
    case SM_ENTER:
        if (view && lens) {
            const DocumentPoint at = PointerOf(view, msg.lParam);
            // Keeps the point from jumping to the pointer. With the point at (100, 50) and the
            // press at (103, 48) the grab is (-3, 2), and moving to (110, 60) puts the point at
            // (107, 62).
            m_grab = {lens->GetViewpoint().x - at.x, lens->GetViewpoint().y - at.y};
        }
        return true;
    case WM_MOUSEMOVE: MoveTo(view, msg.lParam); return true;
    case WM_LBUTTONUP:
        // Moves once more, so the point ends where the button was released even if no move message
        // came for that spot.
        MoveTo(view, msg.lParam);
        if (lens) lens->SetSelectedEffect(2);
        LeaveActiveState(view);
        return true;
    case 16389: CStateLensViewPoint::ShowIcon(view, true); return true;
    default: return AuxiliaryDrawState::OnMessage(msg);
    }
}

void CStateLensMoveViewPoint::MoveTo(IDrawViewComponent* view, int64_t lParam) {
    WLensDS* lens = WLensDS::FromView(view);
    if (!view || !lens) return;
    const DocumentPoint at = PointerOf(view, lParam);
    const DocumentPoint moved{at.x + m_grab.x, at.y + m_grab.y};
    // Set before ShowIcon, which takes the icon's position from the lens.
    lens->SetViewpoint(moved);
    ShowPosition(view, moved);
    CStateLensViewPoint::ShowIcon(view, true);
}
