/*
 * Connects a Win32 window to its WQZView. The free functions let the view create, invalidate, time
 * and destroy the window through a pointer that may be null; in the other direction, the message
 * handlers forward to the view. WindowProc answers a few messages itself, offers others to the
 * view's state machine and leaves the rest to CView2. Either side can go first, so the handlers
 * test m_view before using it.
 */
#include "AppFrameWork/QZView/ViewWindow.h"

#include <cstdint>

#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/QZView/WheelPlugIn.h"
#include "Win32/Gdi.h"
#include "Win32/Timers.h"
#include "Win32/Windows.h"

namespace {

void ViewTimerProc(HWND hwnd, UINT, UINT_PTR id, DWORD) {
    // Only an existing window object is looked up, and the cast gives null for another class. A
    // tick that arrives after Detach finds no view and is dropped.
    auto* window = dynamic_cast<ViewWindow*>(CWnd::FromHandlePermanent(hwnd));
    if (window && window->GetView()) window->GetView()->OnViewTimer(id);
}

}  // namespace

// The view gets OnWindowCreate during CreateIn, before it receives the pointer returned here.
ViewWindow* CreateViewWindowIn(WQZView& view, HWND parent) {
    auto* window = new ViewWindow(view);
    if (window->CreateIn(parent)) return window;
    // A refused creation destroys the window, which deletes its object.
    return nullptr;
}

void DestroyViewWindow(ViewWindow* window) {
    if (!window) return;
    // Detaching first keeps the destruction messages from calling OnWindowDestroy and
    // OnViewWindowGone on a view that is itself closing the window.
    window->Detach();
    window->DestroyWindow();
}

void InvalidateViewWindow(ViewWindow* window) {
    if (window) window->Invalidate(FALSE);
}

void InvalidateViewWindowRect(ViewWindow* window, const RECT* rect, bool erase) {
    // A null rectangle invalidates the whole client area.
    if (window && window->m_hWnd) ::InvalidateRect(window->m_hWnd, rect, erase ? TRUE : FALSE);
}

HWND GetViewWindowHandle(const ViewWindow* window) { return window ? window->GetSafeHwnd() : nullptr; }

void StartViewWindowTimer(ViewWindow* window, uint64_t id, unsigned milliseconds) {
    // Because a callback is given, ticks are dispatched to ViewTimerProc and not to WindowProc.
    // Starting an id that is already running replaces that timer.
    if (window && window->m_hWnd) ::SetTimer(window->m_hWnd, UINT_PTR(id), milliseconds, &ViewTimerProc);
}

void StopViewWindowTimer(ViewWindow* window, uint64_t id) {
    if (window && window->m_hWnd) ::KillTimer(window->m_hWnd, UINT_PTR(id));
}

bool ViewWindow::CreateIn(HWND parent) {
    RECT area{0, 0, 640, 480};
    if (parent) ::GetClientRect(parent, &area);
    return CreateEx(0, nullptr, L"QZView", WS_CHILD | WS_VISIBLE, area.left, area.top, area.right - area.left,
                    area.bottom - area.top, parent, 0) != FALSE;
}

LRESULT ViewWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETDLGCODE:
        // Arrows, tab, every key and characters reach the tools.
        return 0x87;
    case kTabletQueryGestureStatus:
        return kTabletGestureStatus;
    case WM_CONTEXTMENU:
        if (m_view) m_view->DispatchViewMessage(message, wParam, lParam);
        // Ends the message here; the default handling would pass it on to the parent window.
        return 1;
    case WM_SETCURSOR:
        // Over borders and scroll bars the default handling chooses the cursor.
        if (m_view && LOWORD(lParam) == HTCLIENT) {
            m_view->UpdateCursor();
            return 1;
        }
        break;
    case WM_MOUSEWHEEL:
        // The wheel plug-in traps the wheel: Ctrl is its first modifier, Shift the second.
        if (m_view)
            ViewWheel::OnMouseWheel(*m_view, static_cast<short>(HIWORD(wParam)), (wParam & MK_CONTROL) != 0,
                                    (wParam & MK_SHIFT) != 0);
        return 0;
    case WM_SIZE: case WM_HSCROLL: case WM_VSCROLL:
        // Their handlers tell the state machine after their own steps.
        return CView2::WindowProc(message, wParam, lParam);
    default:
        break;
    }
    if (m_view && WQZView::IsStateMachineMessage(message)) {
        int result = 0;
        // False from the state machine ends the message; true lets the base class see it as well.
        // A timer message is the exception and returns the machine's own result.
        if (!m_view->DispatchViewMessage(message, wParam, lParam, &result)) return 0;
        if (message == WM_TIMER) return result;
    }
    return CView2::WindowProc(message, wParam, lParam);
}

int ViewWindow::OnCreate(CREATESTRUCTW* create) {
    if (CView2::OnCreate(create) == -1) return -1;
    // The view's result becomes the answer to WM_CREATE, so a -1 from it makes the creation fail.
    return m_view ? m_view->OnWindowCreate(this, this) : 0;
}

void ViewWindow::OnDestroy() {
    // The view goes first, the reverse of OnCreate, so it cleans up before the base class does.
    if (m_view) m_view->OnWindowDestroy();
    CView2::OnDestroy();
}

void ViewWindow::OnSize(UINT type, int cx, int cy) {
    CView2::OnSize(type, cx, cy);
    if (m_view) m_view->OnWindowSize(cx, cy);
}

void ViewWindow::OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
    if (m_view) m_view->OnWindowScroll(WM_HSCROLL, int(code), int(pos));
    CView2::OnHScroll(code, pos, bar);
}

void ViewWindow::OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
    if (m_view) m_view->OnWindowScroll(WM_VSCROLL, int(code), int(pos));
    CView2::OnVScroll(code, pos, bar);
}

BOOL ViewWindow::OnEraseBkgnd(HDC dc) {
    if (m_view && m_view->OnEraseBackground(dc)) return TRUE;
    return CView2::OnEraseBkgnd(dc);
}

void ViewWindow::OnPaint() {
    PAINTSTRUCT paint;
    // BeginPaint and EndPaint run even without a view, since BeginPaint validates the update area;
    // otherwise Windows would keep sending WM_PAINT.
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    if (dc && m_view) m_view->PaintWindow(dc, paint.rcPaint);
    ::EndPaint(m_hWnd, &paint);
}

// Paints the whole client area into a context supplied by the caller, so there is no BeginPaint
// here.
void ViewWindow::OnDraw(HDC dc) {
    RECT client{};
    GetClientRect(&client);
    if (m_view) m_view->PaintWindow(dc, client);
}

void ViewWindow::PostNcDestroy() {
    // The view is told before the base call, after which this object may no longer exist.
    if (m_view) m_view->OnViewWindowGone();
    CView2::PostNcDestroy();
}
