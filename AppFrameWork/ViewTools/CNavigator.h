// The navigator: a small pop-up with a thumbnail of the page around the
// visible part of a view and the visible area as a rectangle. It opens
// centred on the pointer; moving the pointer moves the rectangle and pans
// the view; a button release (or Esc) closes it and puts the pointer back.
#pragma once

#include <functional>

#include "AppFrameWork/ViewTools/NavigatorLayout.h"
#include "MFC/Wnd.h"

namespace Navigator {

// What the navigator needs of its view.
class INavigatorHost {
public:
    virtual ~INavigatorHost() = default;
    // False for a view that is not one of the program's views or has no thumbnail.
    virtual bool HasThumbnail() = 0;
    virtual bool ThumbnailNeedsUpdate() = 0;
    virtual bool UpdateThumbnail() = 0;
    // Brings the view back onto the page when it left it.
    virtual void KeepVisibleOnPage() = 0;
    virtual DocRect ThumbnailPageRect() = 0;
    virtual int ThumbnailBaseSize() = 0;
    virtual DocRect VisibleDocRect() = 0;
    // Pans so that the document point comes to the view's top-left corner.
    virtual void ScrollPointToCorner(POINT documentPoint) = 0;
    virtual void SetScrollingActive(bool active) = 0;
    // The refresh after a pan: the interrupted redraw marked, the pending
    // paint done at once and the state machine told of a scroll.
    virtual void RefreshAfterPan() = 0;
    // Draws the thumbnail of the extent into (0, 0, width, height); false without an image.
    virtual bool DrawThumbnail(HDC dc, const DocRect& extent, int width, int height) = 0;
    virtual bool IsThumbnailFinished() = 0;
    // Renders more of the thumbnail; the callback repaints the navigator.
    virtual void RenderThumbnailFurther(const std::function<void()>& progress) = 0;
};

class CNavigator : public CWnd {
public:
    static constexpr UINT kThumbnailControlId = 100;
    static constexpr UINT_PTR kRefreshTimerId = 14;
    static constexpr UINT kRefreshMilliseconds = 100;

    explicit CNavigator(INavigatorHost* host, POINT openingScreenPoint);
    ~CNavigator() override;

    // Initialises, makes the pop-up at the pointer and takes the pointer;
    // false (no window) when the view cannot show a navigator.
    bool Open();
    // The initialisation: size, extent, visible rectangle; false without a thumbnail.
    bool InitNavigator();
    // Closing: OnOK for the button release, OnCancel for Esc.
    void OnOK();
    void OnCancel();
    bool IsEnded() const { return m_ended; }

    const NavigatorLayout& GetLayout() const { return m_layout; }
    const DocRect& GetExtent() const { return m_extent; }
    const RECT& GetCursorClip() const { return m_clip; }
    CWnd& GetThumbnailControl() { return m_control; }
    bool IsDeactivated() const { return m_deactivated; }

protected:
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void Place();
    void TakePointer();
    void ReleasePointer();
    void PaintThumbnail(HDC dc);
    void DrawVisibleFrame(HDC dc);
    POINT VisibleCentre() const;
    void End();

    // The owner-drawn thumbnail area; it never takes input.
    class ThumbnailControl : public CWnd {
    public:
        explicit ThumbnailControl(CNavigator& owner) : m_owner(&owner) {}

    protected:
        void OnPaint() override;

    private:
        CNavigator* m_owner;
    };

    INavigatorHost* m_host;
    DocRect m_extent;
    NavigatorLayout m_layout;
    POINT m_opening;
    bool m_deactivated = false;
    bool m_timer = false;
    bool m_ended = false;
    RECT m_clip{};
    ThumbnailControl m_control{*this};
};

}  // namespace Navigator
