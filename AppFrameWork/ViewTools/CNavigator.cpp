/*
 * Runs a pop-up pan control: Open computes the layout through InitNavigator, creates the window
 * and its child, places them and captures the mouse. Mouse moves shift the rectangle in m_layout
 * and scroll the host at once, while the host's refresh waits for a timer. Button release and Esc
 * both go through OnOK to End, which destroys the window; OnDestroy then stops the timer and
 * switches the host's scrolling state off.
 */
#include "AppFrameWork/ViewTools/CNavigator.h"

#include "Framework/Cursor.h"
#include "MFC/Dc.h"

namespace Navigator {

CNavigator::CNavigator(INavigatorHost* host, POINT opening) : m_host(host), m_opening(opening) {}

CNavigator::~CNavigator() {
    if (m_hWnd) ::DestroyWindow(m_hWnd);
}

bool CNavigator::InitNavigator() {
    if (!m_host || !m_host->HasThumbnail()) return false;
    if (m_host->ThumbnailNeedsUpdate() && !m_host->UpdateThumbnail()) return false;
    // Must come before the visible rectangle is read, because the extent and the layout are both
    // computed from it.
    m_host->KeepVisibleOnPage();
    const DocRect visible = m_host->VisibleDocRect();
    m_extent = ExtentAround(m_host->ThumbnailPageRect(), visible);
    m_layout = ComputeLayout(m_extent, visible, m_host->ThumbnailBaseSize());
    m_host->SetScrollingActive(true);
    m_deactivated = false;
    return true;
}

bool CNavigator::Open() {
    if (!InitNavigator()) return false;
    if (!CreateEx(0, nullptr, L"Navigator", WS_POPUP, 0, 0, m_layout.width, m_layout.height, nullptr, 0)) return false;
    // A disabled child gets no mouse input, so moves and clicks reach this window's handlers.
    if (!m_control.Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_DISABLED, CRect(), this, kThumbnailControlId)) {
        ::DestroyWindow(m_hWnd);
        return false;
    }
    Place();
    ShowWindow(SW_SHOW);
    TakePointer();
    return true;
}

POINT CNavigator::VisibleCentre() const {
    return POINT{m_layout.visibleOffset.x + m_layout.visibleWidth / 2,
                 m_layout.visibleOffset.y + m_layout.visibleHeight / 2};
}

void CNavigator::Place() {
    // No frame chrome: the control fills the window.
    m_control.MoveWindow(0, 0, m_layout.width, m_layout.height);
    const POINT centre = VisibleCentre();
    // Puts the rectangle's centre under the pointer: opening (500, 400) with centre (50, 30)
    // places the window at (450, 370).
    const int x = m_opening.x - centre.x, y = m_opening.y - centre.y;
    MoveWindow(x, y, m_layout.width, m_layout.height);
    RECT window;
    GetWindowRect(&window);
    const POINT pointer = ClampInto(POINT{x + centre.x, y + centre.y}, window);
    ::SetCursorPos(pointer.x, pointer.y);
}

void CNavigator::TakePointer() {
    RECT control;
    m_control.GetWindowRect(&control);
    m_clip = CursorClip(control, m_layout.visibleWidth, m_layout.visibleHeight);
    SetCapture();
    Framework::SetCursor(L"IDC_CROSS", m_hWnd, 1);
}

void CNavigator::ReleasePointer() {
    // A capture that another window has taken meanwhile is left alone.
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    m_clip = RECT{};
}

BOOL CNavigator::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_ACTIVATE) {
        if (LOWORD(wParam) != 0) TakePointer();
        else if (!m_deactivated) {
            m_deactivated = true;
            ReleasePointer();
        }
        if (result) *result = 0;
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, result);
}

void CNavigator::OnMouseMove(UINT flags, CPoint point) {
    if (m_ended) return;
    // Into the control's coordinates, kept where the whole rectangle stays inside.
    POINT p{point.x, point.y};
    ::MapWindowPoints(m_hWnd, m_control.m_hWnd, &p, 1);
    // The clip is kept in screen coordinates, so both corners are converted to match p.
    RECT clip = m_clip;
    ::ScreenToClient(m_control.m_hWnd, reinterpret_cast<POINT*>(&clip.left));
    ::ScreenToClient(m_control.m_hWnd, reinterpret_cast<POINT*>(&clip.right));
    p = ClampInto(p, clip);
    const POINT centre = VisibleCentre();
    // Nothing would move, so a refresh already waiting keeps its timer.
    if (p.x == centre.x && p.y == centre.y) {
        CWnd::OnMouseMove(flags, point);
        return;
    }
    // Each real move restarts the wait, so the refresh comes once the pointer rests.
    if (m_timer) KillTimer(kRefreshTimerId), m_timer = false;
    {
        CClientDC dc(&m_control);
        DrawVisibleFrame(dc);  // erased: drawn twice with exclusive-or
        // Changed between the two draws, since the first must hit the old outline to remove it.
        // The halving matches VisibleCentre: p.x 80 and width 41 give offset 60 and centre 80
        // again.
        m_layout.visibleOffset = POINT{p.x - m_layout.visibleWidth / 2, p.y - m_layout.visibleHeight / 2};
        DrawVisibleFrame(dc);
    }
    RECT control;
    m_control.GetClientRect(&control);
    m_host->ScrollPointToCorner(PanTarget(m_extent, SIZE{control.right, control.bottom}, m_layout.visibleOffset));
    SetTimer(kRefreshTimerId, kRefreshMilliseconds);
    m_timer = true;
}

void CNavigator::OnLButtonUp(UINT, CPoint) { OnOK(); }

void CNavigator::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (key == VK_ESCAPE) OnCancel();
    else CWnd::OnKeyDown(key, repeat, flags);
}

// Serves both ways of closing; the pan is kept, as nothing here restores the earlier scroll
// position.
void CNavigator::OnOK() {
    ReleasePointer();
    ::SetCursorPos(m_opening.x, m_opening.y);
    End();
}

void CNavigator::OnCancel() {
    // With the flag set, a deactivation that arrives during closing skips its own ReleasePointer.
    m_deactivated = true;
    OnOK();
}

void CNavigator::End() {
    if (m_ended) return;
    // Set before the window is destroyed, so that messages sent meanwhile find the navigator
    // ended.
    m_ended = true;
    if (m_hWnd) ::DestroyWindow(m_hWnd);
}

void CNavigator::OnTimer(UINT_PTR id) {
    if (id != kRefreshTimerId) return CWnd::OnTimer(id);
    // Windows timers repeat, so this one is stopped to fire once per pause.
    KillTimer(kRefreshTimerId);
    m_timer = false;
    m_host->SetScrollingActive(false);
    m_host->RefreshAfterPan();
    m_host->SetScrollingActive(true);
}

void CNavigator::OnDestroy() {
    if (m_timer) KillTimer(kRefreshTimerId), m_timer = false;
    if (m_host) m_host->SetScrollingActive(false);
    ReleasePointer();
    CWnd::OnDestroy();
}

void CNavigator::DrawVisibleFrame(HDC dc) {
    const int old = SetROP2(dc, R2_XORPEN);
    HGDIOBJ pen = SelectObject(dc, GetStockObject(WHITE_PEN));
    HGDIOBJ brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    const POINT o = m_layout.visibleOffset;
    // GDI leaves out the right and bottom edges, hence the + 1: offset 10 and width 40 draw
    // columns 10 to 50.
    Rectangle(dc, o.x, o.y, o.x + m_layout.visibleWidth + 1, o.y + m_layout.visibleHeight + 1);
    SelectObject(dc, brush);
    SelectObject(dc, pen);
    SetROP2(dc, old);
}

void CNavigator::PaintThumbnail(HDC dc) {
    if (!m_host->DrawThumbnail(dc, m_extent, m_layout.width, m_layout.height)) return;
    DrawVisibleFrame(dc);
    if (!m_host->IsThumbnailFinished())
        m_host->RenderThumbnailFurther([this] {
            // The child may be gone when progress is reported. Repainting without an erase avoids
            // a blank background between images.
            if (m_control.m_hWnd) m_control.Invalidate(FALSE);
        });
}

void CNavigator::ThumbnailControl::OnPaint() {
    CPaintDC dc(this);
    m_owner->PaintThumbnail(dc);
}

}  // namespace Navigator
