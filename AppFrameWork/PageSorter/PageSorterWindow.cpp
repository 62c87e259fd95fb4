/*
 * Hosts the sorter in a window of its own, which sends mouse and key input to the view and
 * painting and timer ticks to the manager. Both pointers are tested before use, so the window also
 * works while either is unset.
 */
#include "AppFrameWork/PageSorter/PageSorterWindow.h"

#include "AppFrameWork/PageSorter/WPageImageMgr.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Win32/Paint.h"

bool PageSorterWindow::CreateOver(HWND parent) {
    RECT client{0, 0, 0, 0};
    if (parent) ::GetClientRect(parent, &client);
    const DWORD style = parent ? (WS_CHILD | WS_VISIBLE) : WS_VISIBLE;
    return CreateEx(0, kAfxWndClass, L"PageSorter", style, 0, 0, client.right - client.left,
                    client.bottom - client.top, parent, 0) != FALSE;
}

LRESULT PageSorterWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The range covers mouse moves and the left and right buttons; wheel and middle-button
    // messages go to CWnd.
    const bool input = (message >= WM_MOUSEMOVE && message <= WM_RBUTTONDBLCLK) || message == WM_KEYDOWN ||
                       message == WM_KEYUP;
    if (input && m_view) {
        m_view->DispatchViewMessage(message, wParam, lParam);
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void PageSorterWindow::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    // BeginPaint and EndPaint run even without a manager, since an area left unvalidated would
    // bring WM_PAINT again and again.
    if (dc && m_manager) m_manager->Paint(dc);
    ::EndPaint(m_hWnd, &paint);
}

// The manager erases what it paints.
BOOL PageSorterWindow::OnEraseBkgnd(HDC) { return TRUE; }

void PageSorterWindow::OnTimer(UINT_PTR id) {
    if (id == kAutoScrollTimer && m_manager) m_manager->OnAutoScrollTimer();
    else CWnd::OnTimer(id);
}
