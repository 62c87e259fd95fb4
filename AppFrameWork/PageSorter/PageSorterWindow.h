// The child window that shows a view's page sorter over the view's client
// area: it paints through the manager and hands pointer and key messages
// to the view (and so to its state machine).
#pragma once

#include "MFC/Wnd.h"

class WPageImageMgr;
class WQZView;

class PageSorterWindow : public CWnd {
public:
    explicit PageSorterWindow(WQZView* view) : m_view(view) {}

    // Covers the parent's client area; false when the window cannot be made.
    bool CreateOver(HWND parent);
    void SetManager(WPageImageMgr* manager) noexcept { m_manager = manager; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(HDC dc) override;
    void OnTimer(UINT_PTR id) override;

    static constexpr UINT_PTR kAutoScrollTimer = 1;
    static constexpr UINT kAutoScrollMs = 100;

private:
    WQZView* m_view;
    WPageImageMgr* m_manager = nullptr;
};
