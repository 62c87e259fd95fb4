/*
 * Connects the sorter to a live view: repainting, coordinates and the auto-scroll timer go to the
 * sorter's window, while focus, the pick state and page notices go to the view. The window handle
 * is tested again at each use through GetWindow, so calls made after the window is destroyed fall
 * back or do nothing. The view pointer is tested for null only, so the view has to outlive the
 * host.
 */
#include "AppFrameWork/PageSorter/PageSorterHost.h"

#include "AppFrameWork/PageSorter/PageSorterLabel.h"
#include "AppFrameWork/PageSorter/PageSorterWindow.h"
#include "Win32/Timers.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Framework/Events/EventBroadcaster.h"
#include "ToolBase/StateIdTable.h"
#include "Win32/Paint.h"

// Uses the same word wrap as DrawLabelText, so measured and drawn lines break alike when font and
// width agree. The flags have no effect.
SIZE IPageSorterHost::MeasureText(const QvoString& text, int width, UINT) const {
    return MeasureLabelTextOnScreen(text, width);
}

namespace {

class ViewPageSorterHost : public IPageSorterHost {
public:
    ViewPageSorterHost(WQZView* view, HWND window) : m_view(view), m_window(window) {}

    RECT GetClientRect() const override {
        RECT r{0, 0, 0, 0};
        if (HWND hwnd = GetWindow()) ::GetClientRect(hwnd, &r);
        return r;
    }
    void Invalidate(const RECT* rect, bool erase) override {
        // Without a window the rectangle is dropped and the whole view is invalidated.
        if (HWND hwnd = GetWindow()) ::InvalidateRect(hwnd, rect, erase);
        else if (m_view) m_view->InvalidateView();
    }
    void UpdateWindow() override {
        if (HWND hwnd = GetWindow()) ::UpdateWindow(hwnd);
    }
    // TODO: WQZView::UpdatePageSorterScrollBars (the view's scroll bars
    // from the sorter's document size and scroll position).
    void UpdateScrollBars() override {}
    HWND GetWindow() const override { return m_window && ::IsWindow(m_window) ? m_window : nullptr; }
    void SetFocusToView() override {
        if (HWND hwnd = ViewWindowHandle(m_view)) ::SetFocus(hwnd);
        else ::SetFocus(GetWindow());
    }
    // TODO: WQZView::GetGracePixels once the view has it.
    int GetGracePixels() const override { return 3; }
    void EnterPickState() override {
        if (m_view) m_view->GetStateMachine().EnterState(StateIds::kPick);
    }
    // TODO: the framework's user-interface manager shows the context
    // menu "83d62464-9728-49c9-ac8a-68e60cc757c7" at the point.
    void ShowContextMenu(POINT) override {}
    POINT ClientToScreen(POINT point) const override {
        if (HWND hwnd = GetWindow()) ::ClientToScreen(hwnd, &point);
        return point;
    }
    void SetAutoScrollTimer(bool on) override {
        HWND hwnd = GetWindow();
        if (!hwnd) return;
        // With a null callback the timer arrives as WM_TIMER, which PageSorterWindow::OnTimer
        // recognises by this same id. Setting it again while it runs replaces it rather than
        // adding a second one.
        if (on) ::SetTimer(hwnd, PageSorterWindow::kAutoScrollTimer, PageSorterWindow::kAutoScrollMs, nullptr);
        else ::KillTimer(hwnd, PageSorterWindow::kAutoScrollTimer);
    }
    void OnSorterStateChanged() override {
        IAppEventBroadcaster::GetInstance().NotifyListeners(L"PageSorterViewStateChanged");
    }
    void OnPagesChanged() override {
        if (WQZDoc* document = m_view ? m_view->GetQZDocument() : nullptr) document->PagesChanged();
    }

private:
    WQZView* m_view;
    HWND m_window;
};

}  // namespace

std::unique_ptr<IPageSorterHost> MakeViewPageSorterHost(WQZView* view, HWND sorterWindow) {
    return std::make_unique<ViewPageSorterHost>(view, sorterWindow);
}
