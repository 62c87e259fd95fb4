/*
 * Builds a frame window around one view and keeps the parts of that frame arranged in its client
 * area. Creation makes the scroll bars that the window style asks for, then gets the rulers and
 * the tab strip from overridable factories. From then on a size change, a new view, or showing or
 * hiding rulers or tabs ends in RecalcLayout, which works from the handles that exist and the
 * shown state. The view is a borrowed pointer that is dropped when the window is destroyed, and
 * scroll messages reaching the frame are passed on to it.
 */
#include "AppFramework/Frames/DesktopPageView.h"

#include <algorithm>

namespace Framework {

WDesktopPageView::WDesktopPageView() = default;

WDesktopPageView::~WDesktopPageView() {
    // The parts' windows go with the frame's; the objects must not outlive it bound.
    if (m_hWnd) ::DestroyWindow(m_hWnd);
}

BOOL WDesktopPageView::CreateFrame(CWnd* parent, UINT id, DWORD style) {
    return CreateEx(0, nullptr, L"", style | WS_CHILD, CRect(), parent, id);
}

std::unique_ptr<WRuler> WDesktopPageView::CreateRulers() { return std::make_unique<WRuler>(); }

std::unique_ptr<WTabView> WDesktopPageView::CreateTabView() { return std::make_unique<WTabView>(); }

int WDesktopPageView::OnCreate(CREATESTRUCTW* create) {
    // Returning -1 from here makes Windows abandon the creation and destroy the window.
    if (CWnd::OnCreate(create) == -1) return -1;
    const DWORD style = static_cast<DWORD>(create->style);
    // For a child window the menu argument carries the control id. The bars start with no size and
    // get their place from RecalcLayout.
    auto bar = [&](UINT id) {
        return CreateWindowExW(0, WC_SCROLLBARW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, m_hWnd,
                               reinterpret_cast<void*>(uintptr_t(id)), nullptr, nullptr);
    };
    if (style & WS_HSCROLL) m_horzBar = bar(kHorzScrollId);
    if (style & WS_VSCROLL) m_vertBar = bar(kVertScrollId);
    if (m_horzBar && m_vertBar) m_sizeBox = bar(kSizeBoxId);
    // A factory may return null: the frame then works without that part, which is why later uses
    // test the pointer.
    m_ruler = CreateRulers();
    if (m_ruler && !m_ruler->Create(this, kRulerIdFirst)) return -1;
    m_tabView = CreateTabView();
    if (m_tabView && !m_tabView->CreateTabView(this, kTabViewId)) return -1;
    return 0;
}

void WDesktopPageView::OnDestroy() {
    m_view = nullptr;
    CWnd::OnDestroy();
}

HWND WDesktopPageView::GetScrollBarHandle(int bar) const {
    if (bar == SB_HORZ) return m_horzBar;
    if (bar == SB_VERT) return m_vertBar;
    return nullptr;
}

// With both bars, rulers and tabs shown, a 400 by 300 client leaves 384 by 284 inside the bars.
// The tabs get 384 * 2 / 5 = 153 of the bottom row, the horizontal bar the other 231, and the view
// sits at 20, 20 with 364 by 264.
void WDesktopPageView::RecalcLayout() {
    if (!m_hWnd) return;
    RECT client;
    GetClientRect(&client);
    const int width = client.right, height = client.bottom;
    const int right = m_vertBar ? kScrollThickness : 0;
    const int bottom = m_horzBar ? kScrollThickness : 0;
    const int rulers = m_rulersShown && m_ruler ? kRulerThickness : 0;
    // A client smaller than a bar gives zero here instead of a negative size.
    const int innerWidth = std::max(0, width - right);
    const int innerHeight = std::max(0, height - bottom);

    // The rulers are placed even while hidden, so they are already right when shown.
    if (m_ruler) m_ruler->Layout(RECT{0, 0, innerWidth, innerHeight}, kRulerThickness);
    const bool tabs = m_tabView && m_tabView->m_hWnd && m_tabView->AreTabsShown();
    const int tabWidth = tabs ? innerWidth * 2 / 5 : 0;
    if (m_tabView && m_tabView->m_hWnd) m_tabView->MoveWindow(0, innerHeight, tabWidth, bottom);
    if (m_horzBar) ::MoveWindow(m_horzBar, tabWidth, innerHeight, std::max(0, innerWidth - tabWidth), bottom, TRUE);
    if (m_vertBar) ::MoveWindow(m_vertBar, innerWidth, 0, right, innerHeight, TRUE);
    if (m_sizeBox) ::MoveWindow(m_sizeBox, innerWidth, innerHeight, right, bottom, TRUE);
    if (m_view && m_view->m_hWnd)
        m_view->MoveWindow(rulers, rulers, std::max(0, innerWidth - rulers), std::max(0, innerHeight - rulers));
    Invalidate(FALSE);
}

void WDesktopPageView::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    RecalcLayout();
}

void WDesktopPageView::ShowRulers() {
    // The flag must change before the layout, which reads it to inset the view.
    m_rulersShown = true;
    if (m_ruler) m_ruler->Show(true);
    RecalcLayout();
}

void WDesktopPageView::HideRulers() {
    m_rulersShown = false;
    if (m_ruler) m_ruler->Show(false);
    RecalcLayout();
}

void WDesktopPageView::ShowTabs() {
    if (m_tabView) m_tabView->ShowTabs();
    RecalcLayout();
}

void WDesktopPageView::HideTabs() {
    if (m_tabView) m_tabView->HideTabs();
    RecalcLayout();
}

void WDesktopPageView::ShowDrag() {
    if (m_tabView) m_tabView->ShowDrag();
}

void WDesktopPageView::HideDrag() {
    if (m_tabView) m_tabView->HideDrag();
}

void WDesktopPageView::ShowCornerButton() {
    m_cornerShown = true;
    if (m_sizeBox) ::ShowWindow(m_sizeBox, SW_SHOWNA);
}

void WDesktopPageView::HideCornerButton() {
    m_cornerShown = false;
    if (m_sizeBox) ::ShowWindow(m_sizeBox, SW_HIDE);
}

bool WDesktopPageView::SetFirstRulerFactor(double factor) {
    if (!m_ruler) return false;
    m_ruler->SetFirstFactor(factor);
    return true;
}

bool WDesktopPageView::SetSecondRulerFactor(double factor) {
    if (!m_ruler) return false;
    m_ruler->SetSecondFactor(factor);
    return true;
}

void WDesktopPageView::MoveRulerMarkers(POINT viewPoint) {
    // Moves made while the rulers are hidden are not recorded.
    if (m_ruler && m_rulersShown) m_ruler->SetMarker(viewPoint);
}

void WDesktopPageView::SetView(CWnd* view) {
    m_view = view;
    RecalcLayout();
}

void WDesktopPageView::ForwardScroll(UINT message) {
    // The raw parameters come from the message being handled, so this may be called only from
    // inside a message handler.
    const MSG* msg = GetCurrentMessage();
    if (m_view && m_view->m_hWnd) ::SendMessageW(m_view->m_hWnd, message, msg->wParam, msg->lParam);
}

void WDesktopPageView::OnHScroll(UINT, UINT, CScrollBar*) { ForwardScroll(WM_HSCROLL); }

void WDesktopPageView::OnVScroll(UINT, UINT, CScrollBar*) { ForwardScroll(WM_VSCROLL); }

}  // namespace Framework
