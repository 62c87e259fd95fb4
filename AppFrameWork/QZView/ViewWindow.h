// The window of a WQZView: a child of the main window that hands its input
// messages to the view and paints the page with the document's objects.
#pragma once

#include "MFC/View.h"

#include "AppFrameWork/QZView/ViewWindowCalls.h"

class WQZView;

class ViewWindow : public CView2 {
public:
    explicit ViewWindow(WQZView& view) : m_view(&view) {}

    // A child of `parent` filling its client area.
    bool CreateIn(HWND parent);
    // The view is going: the window no longer calls it.
    void Detach() noexcept { m_view = nullptr; }

    void OnDraw(HDC dc) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The window went before the view (its parent was destroyed): tell the view.
    void PostNcDestroy() override;

private:
    // The document's objects, drawn by the engine over what the DC shows.
    void PaintPageObjects(HDC dc, int width, int height);

    WQZView* m_view;
};
