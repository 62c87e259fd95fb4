/*
 * Turns the mouse, menu commands and drops on a ruler window into changes of the ruler data shared
 * through the owner, and into notifications. A press outside the text mode only notifies;
 * BeginDrag then arms a drag, OnMouseMove starts it once the pointer has moved far enough, and
 * OnLButtonUp ends it with a drop point and a notification. Notifications are sent synchronously,
 * so a handler may change the shared data, or detach the owner, before the call returns. GetData
 * gives null without an owner, and handlers that use the data check for that. Drag points are kept
 * in view coordinates.
 */
#include "Framework/Frames/RulerWnd.h"

#include <cstdlib>

#include "Framework/Frames/Ruler.h"
#include "Framework/Frames/RulerSystem.h"
#include "Framework/Frames/RulerTextEdits.h"
#include "Controls/ControlColours.h"
#include "UiLibs/MavikWndProps.h"
#include "UiLibs/UiLibs.h"
#include "Win32/Environment.h"
#include "Win32/Gdi.h"
#include "Win32/ImageList.h"
#include "Win32/Paint.h"

namespace Framework {

namespace {

// Movement a press must exceed before it becomes a drag.
constexpr int kDragThreshold = 2;

WRulerWnd::MenuHook& MenuHookSlot() {
    static WRulerWnd::MenuHook hook = nullptr;
    return hook;
}

void RegisterRulerClass() {
    // The static's initialiser runs once, so the class is registered once however many windows are
    // created. CS_DBLCLKS is what makes Windows send the double clicks that OnLButtonDblClk
    // handles.
    static const bool registered = [] {
        WNDCLASSW wc;
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = &AfxWndProc;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = WRulerWnd::kClassName;
        return RegisterClassW(&wc) != 0;
    }();
    (void)registered;
}

// The high bit is the "down" state, as of the message being handled rather than the present
// moment.
bool KeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

void WRulerWnd::SetMenuHook(MenuHook hook) { MenuHookSlot() = hook; }
WRulerWnd::MenuHook WRulerWnd::GetMenuHook() { return MenuHookSlot(); }

WRulerWnd::~WRulerWnd() {
    // With the owner cleared first, GetData answers null, so the handlers that run inside
    // DestroyWindow do not reach into the ruler data.
    m_owner = nullptr;
    if (m_hWnd) DestroyWindow();
    m_dropTarget.reset();
    m_currentDC.reset();
}

bool WRulerWnd::CreateRulerWindow(WRuler* owner, CWnd* parent, UINT id) {
    if (!parent || !parent->m_hWnd) return false;
    RegisterRulerClass();
    // The owner must be set before CreateEx, because OnCreate runs inside that call and enters the
    // window in the owner's data.
    m_owner = owner;
    return CreateEx(0, kClassName, L"", WS_CHILD | WS_CLIPSIBLINGS, CRect(), parent, id) != FALSE;
}

WRulerData* WRulerWnd::GetData() const { return m_owner ? m_owner->GetRulerData() : nullptr; }

int WRulerWnd::SourceOfKind() const {
    switch (m_kind) {
        case 1:
            return kRulerSourceHorizontal;
        case 0:
            return kRulerSourceVertical;
        default:
            return kRulerSourceCorner;
    }
}

// The set is looked up by the view's window, so the rulers of one view share a key; a ruler
// without a view uses its own window. The metrics come from the data's provider, else from the
// primary display, which is measured once and then kept.
const RulerSet& WRulerWnd::GetRulerSet() const {
    const WRulerData* d = GetData();
    HWND key = d && d->view && d->view->m_hWnd ? d->view->m_hWnd : m_hWnd;
    if (d && d->provider) return *GetRulerSystem().GetRulerSet(key, d->provider->GetMetrics(), 0, 1, 2, 64);
    static const WindowPainter::Metrics primary = WindowPainter::MetricsPrimaryDisplay();
    return *GetRulerSystem().GetRulerSet(key, primary, 0, 1, 2, 64);
}

POINT WRulerWnd::ToView(POINT point) const {
    const WRulerData* d = GetData();
    // Without a view window the point comes back unchanged, still in the ruler's own coordinates.
    if (m_hWnd && d && d->view && d->view->m_hWnd) ::MapWindowPoints(m_hWnd, d->view->m_hWnd, &point, 1);
    return point;
}

POINT WRulerWnd::FromView(POINT point) const {
    const WRulerData* d = GetData();
    if (m_hWnd && d && d->view && d->view->m_hWnd) ::MapWindowPoints(d->view->m_hWnd, m_hWnd, &point, 1);
    return point;
}

POINT WRulerWnd::Snap(POINT viewPoint) const {
    const WRulerData* d = GetData();
    // The hook works on view coordinates, so points must go through ToView before they are
    // snapped.
    return d && d->snapHook ? d->snapHook(d->hookContext, viewPoint) : viewPoint;
}

// The code travels in the high word and the control id in the low one: code 0x46C from control 5
// gives 0x046C0005. The argument has no place in the message, so it is stored in the shared data
// before the send, and a nested notification overwrites it.
bool WRulerWnd::Notify(int code, int argument) {
    WRulerData* d = GetData();
    if (!d || !d->notifyWindow || !d->notifyWindow->m_hWnd) return false;
    d->notifyArgument = argument;
    const WPARAM wParam = (WPARAM(code) << 16) | WPARAM(d->controlId & 0xFFFF);
    d->notifyWindow->SendMessage(kNotifyMessage, wParam, reinterpret_cast<LPARAM>(d->notifyWindow->m_hWnd));
    return true;
}

BOOL WRulerWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // The ruler's private messages are answered before the base class sees them; without an owner
    // a notification gives 0.
    if (message == kNotifyMessage) {
        *result = m_owner ? m_owner->OnRulerNotification(wParam, lParam) : 0;
        return TRUE;
    }
    if (message == kHotTrackOnMessage || message == kHotTrackOffMessage) {
        OnHotTrack(message == kHotTrackOnMessage);
        *result = 0;
        return TRUE;
    }
    if (message == WM_SYSCOLORCHANGE) {
        CTLCLASS_ColorChange();
        *result = 0;
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, result);
}

BOOL WRulerWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Tab kinds of a stop (0 left, 1 right, 2 centre, 3 decimal) and of the
    // corner's image numbering (1 left, 2 right, 3 decimal, 4 centre).
    struct TabCommand {
        UINT command;
        int stopKind, imageKind;
    };
    // The two numberings differ, so each command carries both: the centre command gives a stop
    // kind 2 but the corner image 4.
    static constexpr TabCommand kCommands[] = {{kTabLeftCommand, 0, 1},
                                               {kTabCentreCommand, 2, 4},
                                               {kTabRightCommand, 1, 2},
                                               {kTabDecimalCommand, 3, 3}};
    const UINT id = LOWORD(wParam);
    for (const TabCommand& c : kCommands) {
        if (c.command != id) continue;
        WRulerData* d = GetData();
        if (!d) return TRUE;
        // The context tab was recorded when the menu opened, and the stops may have changed since,
        // so its index is checked against the present count. If it fails, the command sets the
        // default kind for new stops instead.
        if (d->contextTabValid && d->contextTab >= 0 && d->contextTab < d->textInfo.tabs.count &&
            d->contextTab < RulerTabs::kMaxTabs) {
            d->textInfo.tabs.tabs[d->contextTab].kind = c.stopKind;
            Notify(kNotifyTabChanged, SourceOfKind());
        } else {
            d->defaultTabKind = c.imageKind;
            if (d->cornerWindow && d->cornerWindow->m_hWnd) d->cornerWindow->Invalidate(TRUE);
        }
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

int WRulerWnd::OnCreate(CREATESTRUCTW* create) {
    if (CWnd::OnCreate(create) == -1) return -1;
    // Entering the window here lets the other ruler windows and Notify find it through the shared
    // data; OnDestroy takes the entry out again.
    if (WRulerData* d = GetData()) {
        if (m_kind == kRulerVertical) d->verticalWindow = this;
        if (m_kind == kRulerHorizontal) d->horizontalWindow = this;
        if (m_kind == kRulerCorner) d->cornerWindow = this;
        d->dragState = kRulerIdle;
    }
    if (m_kind == kRulerCorner) MavikWndProps::SetProps(m_hWnd);
    // Without a registration the window simply takes no drags.
    m_dropTarget = std::make_unique<CDropTarget>(m_owner);
    if (!m_dropTarget->Register(this)) m_dropTarget.reset();
    return 0;
}

void WRulerWnd::OnHotTrack(bool on) {
    // Only the corner box lights up, only in the flat look, and only while
    // this process has the foreground.
    if (m_kind != kRulerCorner || !GetData() || !IsFlatLookEnabled()) return;
    if (!AreInSameProcess(::GetActiveWindow(), m_hWnd)) return;
    MavikWndProps::SetHotTracked(m_hWnd, on);
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

void WRulerWnd::OnSize(UINT type, int cx, int cy) {
    m_currentDC.reset();  // a new size brings a new surface: later drawing takes a new context
    CWnd::OnSize(type, cx, cy);
}

// ---- drop target ----

namespace {
POINT ViewPointOf(CWnd* window, CPoint point) {
    // A window that is not a ruler keeps its point as given.
    auto* ruler = dynamic_cast<WRulerWnd*>(window);
    return ruler ? ruler->ToView(point) : POINT(point);
}
}  // namespace

DROPEFFECT WRulerWnd::CDropTarget::OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) {
    // Without an owner the answer is 0, which is DROPEFFECT_NONE: the drop is refused.
    return m_owner ? m_owner->OnDragEnter(Wrap(data), keyState, ViewPointOf(window, point)) : 0;
}

DROPEFFECT WRulerWnd::CDropTarget::OnDragOver(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) {
    return m_owner ? m_owner->OnDragOver(Wrap(data), keyState, ViewPointOf(window, point)) : 0;
}

BOOL WRulerWnd::CDropTarget::OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point) {
    return m_owner && m_owner->OnDrop(Wrap(data), effect, ViewPointOf(window, point));
}

DROPEFFECT WRulerWnd::CDropTarget::OnDropEx(CWnd* window, COleDataObject* data, DROPEFFECT defaultEffect,
                                            DROPEFFECT effects, CPoint point) {
    return m_owner ? m_owner->OnDropEx(Wrap(data), defaultEffect, effects, ViewPointOf(window, point)) : 0;
}

void WRulerWnd::CDropTarget::OnDragLeave(CWnd*) {
    if (m_owner) m_owner->OnDragLeave();
}

void WRulerWnd::OnDestroy() {
    // Feedback still shown leaves the view's layer before the view may go.
    if (m_feedbackLayer) ShowTransientFeedback(false, POINT{}, POINT{}, RECT{});
    if (WRulerData* d = GetData()) {
        // Each pointer is cleared only while it still names this window, so a newer window that
        // took the place keeps its entry.
        if (d->verticalWindow == this) d->verticalWindow = nullptr;
        if (d->horizontalWindow == this) d->horizontalWindow = nullptr;
        if (d->cornerWindow == this) d->cornerWindow = nullptr;
        if (d->notifyWindow == this) d->notifyWindow = nullptr;
    }
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    if (m_kind == kRulerCorner) MavikWndProps::RemoveProps(m_hWnd);
    // The registration belongs to the window handle, so it is revoked while the handle still
    // exists.
    if (m_dropTarget) m_dropTarget->Revoke();
    m_currentDC.reset();
    CWnd::OnDestroy();
}

// Only arms the drag; nothing is drawn until OnMouseMove sees the pointer leave the threshold. An
// unlisted kind returns before SetCapture, so it leaves the capture, the source and the press
// point alone.
void WRulerWnd::BeginDrag(int kind, int source, POINT viewPoint) {
    WRulerData* d = GetData();
    if (!d || !m_hWnd) return;
    switch (kind) {
        case 0:
            d->dragState = kRulerGuidelineArmed;
            break;
        case 1:
            d->dragState = kRulerRelocationArmed;
            break;
        case 6:
            d->dragState = kRulerAltArmed;
            break;
        default:  // the text-mode drags are not armed here
            return;
    }
    SetCapture();
    d->dragSource = source;
    d->pressPoint = viewPoint;
}

void WRulerWnd::OnLButtonDown(UINT flags, CPoint point) {
    WRulerData* d = GetData();
    if (!d) return;
    // A tab drag goes back to this copy at every move, so it has to be taken before TextPress can
    // change the stops.
    m_tabSnapshot = d->textInfo.tabs;
    d->pressPoint = ToView(point);
    const bool shift = (flags & MK_SHIFT) != 0;
    if (m_kind != kRulerCorner) {
        // The text mode's presses edit the frame's indents, columns and tabs.
        if (d->mode == kRulerModeText) {
            TextPress(point);
            return;
        }
        // Alt wins over Shift when both are held. The press point is already stored, so the
        // notification's handler can use it.
        const int code = KeyDown(VK_MENU) ? kNotifyAltDragBegin : shift ? kNotifyRelocateBegin : kNotifyDragBegin;
        Notify(code, SourceOfKind());
        return;
    }
    if (d->mode == kRulerModeText) {
        d->defaultTabKind = NextDefaultTabKind(d->defaultTabKind);  // left, right, centre, decimal, left ...
        Invalidate(TRUE);
        return;
    }
    Notify(shift ? kNotifyRelocateBegin : kNotifyDragBegin, kRulerSourceCorner);
}

// Moves an armed state to its dragging counterpart and draws the first feedback. The caller has
// already checked that the ruler data exists.
void WRulerWnd::StartArmedDrag(POINT viewPoint) {
    WRulerData* d = GetData();
    d->cursor = viewPoint;
    switch (d->dragState) {
        case kRulerGuidelineArmed:
            d->dragState = kRulerGuidelineDragging;
            DrawFeedback(true);
            break;
        case kRulerAltArmed:
            d->dragState = kRulerAltDragging;
            DrawFeedback(true);
            break;
        case kRulerRelocationArmed:
            d->dragState = kRulerRelocating;
            DrawRelocationOutline(viewPoint);
            break;
        default:
            break;
    }
}

void WRulerWnd::OnMouseMove(UINT flags, CPoint point) {
    WRulerData* d = GetData();
    if (!d) return;
    Notify(kNotifyMove, SourceOfKind());
    POINT viewPoint = ToView(point);
    // Only drags snap; plain tracking follows the true pointer.
    if (d->dragState != kRulerIdle) viewPoint = Snap(viewPoint);
    if (!(flags & MK_LBUTTON)) ::SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    switch (d->dragState) {
        case kRulerIdle: {
            // {-1, 0} stands for a pointer outside the view. The text style keeps its last cursor
            // instead. Without a view window the rectangle stays empty, so no point passes the
            // test below.
            if (d->style != kRulerStyleText) d->cursor = POINT{-1, 0};
            RECT view{};
            if (d->view && d->view->m_hWnd) d->view->GetClientRect(&view);
            if (viewPoint.x >= view.left && viewPoint.x < view.right && viewPoint.y >= view.top &&
                viewPoint.y < view.bottom)
                d->cursor = viewPoint;
            if (m_owner) m_owner->UpdateTracking();
            break;
        }
        case kRulerGuidelineArmed:
        case kRulerRelocationArmed:
        case kRulerAltArmed:
            // The distance counts per axis and must be greater than the threshold: after a press
            // at x = 100, x = 102 stays armed and x = 103 starts the drag.
            if (std::abs(viewPoint.x - d->pressPoint.x) > kDragThreshold ||
                std::abs(viewPoint.y - d->pressPoint.y) > kDragThreshold)
                StartArmedDrag(viewPoint);
            break;
        case kRulerGuidelineDragging:
        case kRulerAltDragging:
            d->cursor = viewPoint;
            DrawFeedback(true);
            break;
        case kRulerRelocating:
            d->cursor = viewPoint;
            DrawRelocationOutline(viewPoint);
            break;
        default:  // the text-mode drags
            // The text drags work in the ruler's own pixels, so they get the raw point and not the
            // mapped, snapped one.
            TextMove(point);
            break;
    }
}

void WRulerWnd::OnLButtonUp(UINT /*flags*/, CPoint point) {
    WRulerData* d = GetData();
    // A release counts only while this window holds the capture, which BeginDrag and TextPress
    // take. A click that began no drag ends here.
    if (!d || ::GetCapture() != m_hWnd) return;
    ::ReleaseCapture();
    const POINT viewPoint = ToView(point);
    const POINT snapped = Snap(viewPoint);
    const int state = d->dragState;
    // The state goes idle before the notifications, so their handlers find no drag under way.
    d->dragState = kRulerIdle;
    switch (state) {
        case kRulerGuidelineDragging:
        case kRulerAltDragging:
            DrawFeedback(false);
            d->dropPoint = snapped;
            // A guideline drop passes on both points, so the receiver can choose between the
            // snapped and the true place; a relocation below uses only the unsnapped one.
            d->rawDropPoint = viewPoint;
            Notify(state == kRulerGuidelineDragging ? kNotifyDropped : kNotifyAltDropped, d->dragSource);
            break;
        case kRulerRelocating:
            if (m_outlineDrawn) DrawRelocationOutline(POINT{-1, -1});
            d->dropPoint = viewPoint;
            Notify(kNotifyRelocated, d->dragSource);
            break;
        case kRulerIndentDragging:
        case kRulerColumnDragging:
        case kRulerTabDragging:
            // TextRelease reads the state from the shared data to know which drag ended, so it is
            // put back for that call.
            d->dragState = state;
            TextRelease(point);
            break;
        default:  // an armed drag that never started only returns to idle
            break;
    }
    // The data is fetched again because a notification's handler may have detached the owner.
    if (WRulerData* still = GetData()) {
        still->dragState = kRulerIdle;
        if (m_owner) m_owner->UpdateTracking();
    }
}

void WRulerWnd::OnLButtonDblClk(UINT flags, CPoint /*point*/) {
    WRulerData* d = GetData();
    if (!d) return;
    const bool shift = (flags & MK_SHIFT) != 0, ctrl = (flags & MK_CONTROL) != 0;
    const bool text = d->mode == kRulerModeText;
    if (m_kind != kRulerCorner) {
        // Shift and Ctrl count only outside the text mode, and Shift wins when both are down.
        const int code = !text && shift ? kNotifyShiftDoubleClick : !text && ctrl ? kNotifyCtrlDoubleClick
                                                                                 : kNotifyRulerDoubleClick;
        Notify(code, SourceOfKind());
        return;
    }
    if (text) return;
    if (shift)
        Notify(kNotifyShiftDoubleClick, kRulerSourceCorner);
    else
        Notify(kNotifyCornerDoubleClick, 0);
}

void WRulerWnd::OnRButtonUp(UINT flags, CPoint point) {
    // Windows makes the context menu message from the default handling of this one, so returning
    // here keeps the menu from opening during a left-button drag.
    if (flags & MK_LBUTTON) return;
    CWnd::OnRButtonUp(flags, point);
}

void WRulerWnd::OnContextMenu(CWnd* /*wnd*/, CPoint screenPoint) {
    WRulerData* d = GetData();
    if (!d) return;
    const bool text = d->mode == kRulerModeText;
    if (text && d->style == kRulerStyleText && d->textInfo.direction != 0 && m_kind == kRulerHorizontal) {
        // The tab under the point becomes the context tab.
        POINT client = screenPoint;
        ScreenToClient(&client);
        // Cleared before the search, so that a miss leaves no earlier tab for OnCommand to change.
        d->contextTabValid = 0;
        const int count = std::min<int>(d->textInfo.tabs.count, RulerTabs::kMaxTabs);
        for (int i = 0; m_owner && i < count; ++i) {
            const int x = m_owner->InternalToPixel(kRulerAxisHorizontal, d->textInfo.tabs.tabs[i].position);
            // A stop at pixel 100 is hit from 96 to 104; where stops overlap, the first in the
            // list wins.
            if (std::abs(client.x - x) <= 4) {
                d->contextTab = i;
                d->contextTabValid = 1;
                break;
            }
        }
    }
    if (MenuHook hook = GetMenuHook()) hook(*this, screenPoint, text);
}

}  // namespace Framework
