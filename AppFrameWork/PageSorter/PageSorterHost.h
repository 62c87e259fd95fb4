// What the page sorter needs of the view it lives in: the window, its
// client area, repainting, scroll bars, focus, text measuring, the pick
// state, the context menu and the application's notices.
#pragma once

#include <memory>

#include "Strings/QvoString.h"
#include "Win32/GdiTypes.h"
#include "Win32/Types.h"

class IDrawViewComponent;
class WQZView;

class IPageSorterHost {
public:
    virtual ~IPageSorterHost() = default;

    virtual RECT GetClientRect() const = 0;
    // Null rectangle: the whole window.
    virtual void Invalidate(const RECT* rect, bool erase) = 0;
    virtual void UpdateWindow() {}
    virtual void UpdateScrollBars() {}
    virtual void ScrollWindow(int dx, int dy) { (void)dx; (void)dy; Invalidate(nullptr, true); }
    // The view's window (parent of the name editor); null when headless.
    virtual HWND GetWindow() const { return nullptr; }
    // False when the view is not one of this program's views: no labels
    // are measured, and the name editor gets no parent.
    virtual bool IsQZView() const { return true; }
    // The user-interface font's height (the absolute LOGFONT height).
    virtual int GetUIFontHeight() const { return 12; }
    // The rectangle DrawTextW computes for the text (DT_CALCRECT) from
    // (0, 0, width, 1) with the flags.
    virtual SIZE MeasureText(const QvoString& text, int width, UINT flags) const;
    virtual void SetFocusToView() {}
    virtual int GetGracePixels() const { return 3; }
    // Leaves the sorter: the view's machine enters the pick state.
    virtual void EnterPickState() {}
    virtual void ShowContextMenu(POINT screenPoint) { (void)screenPoint; }
    virtual POINT ClientToScreen(POINT point) const { return point; }
    // "PageSorterViewStateChanged".
    virtual void OnSorterStateChanged() {}
    // "PagesChanged" after the sorter opened a page.
    virtual void OnPagesChanged() {}
    // The view's selection display switches, given back when the sorter goes.
    virtual uint8_t GetSelectionFlags() const { return 0; }
    virtual void SetSelectionFlags(uint8_t flags) { (void)flags; }
    // Runs (or stops) the drag's auto-scroll timer, which calls the
    // manager's OnAutoScrollTimer every 100 ms of the framework clock.
    virtual void SetAutoScrollTimer(bool on) { (void)on; }
    // The background colour of the sorter.
    virtual COLORREF GetBackgroundColor() const { return RGB(0xE6, 0xE6, 0xE6); }
};

// The view's window; null without one.
HWND ViewWindowHandle(WQZView* view);

// The host of a view of this program: the sorter shows in `sorterWindow`
// (client area, repainting, the name editor's parent); focus, the state
// machine and the document are the view's.
std::unique_ptr<IPageSorterHost> MakeViewPageSorterHost(WQZView* view, HWND sorterWindow);
