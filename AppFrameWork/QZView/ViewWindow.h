// The window of a WQZView, a child of its frame: its message map hands
// creation, destruction, size, scroll, erase and paint to the view's
// handlers and every input message to the view's state machine.
#pragma once

#include "MFC/View.h"

#include "AppFrameWork/QZView/ViewWindowCalls.h"

class WQZView;

class ViewWindow : public CView2 {
public:
    // The window's answer to the tablet's gesture query: press-and-hold,
    // pen feedback, touch switch, flicks and smooth scrolling off.
    static constexpr LRESULT kTabletGestureStatus = 0x198319;
    static constexpr UINT kTabletQueryGestureStatus = 0x02CC;

    explicit ViewWindow(WQZView& view) : m_view(&view) {}

    // A child of `parent` filling its client area.
    bool CreateIn(HWND parent);
    // The view is going: the window no longer calls it.
    void Detach() noexcept { m_view = nullptr; }
    WQZView* GetView() const noexcept { return m_view; }

    void OnDraw(HDC dc) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    int OnCreate(CREATESTRUCTW* create) override;
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
    BOOL OnEraseBkgnd(HDC dc) override;
    void OnPaint() override;
    // The window went before the view (its parent was destroyed): tell the view.
    void PostNcDestroy() override;

private:
    WQZView* m_view;
};
