// A view's zoom and scroll manager: the engine's zoom with the frame's
// scroll bars driven from the zoom rectangle, scroll-bar messages turned
// into pans (line, page, thumb) with a timed repaint and an end-of-scroll
// notice, and pans that wait while a redraw is under way.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "DocEngine/WZoomManager.h"
#include "ToolBase/IDrawViewComponent.h"
#include "Win32/Types.h"

struct DevicePoint {
    int x = 0, y = 0;
};

// A device rectangle, edges included.
struct DeviceBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// What the zoom manager asks of its view. The defaults suit a view without
// a window.
class IZoomManagerHost {
public:
    virtual ~IZoomManagerHost() = default;
    virtual void GetClientSize(int* width, int* height) = 0;
    // The frame's scroll-bar control for SB_HORZ or SB_VERT; null when none.
    virtual HWND GetScrollBarCtrl(int /*bar*/) { return nullptr; }
    // The document area the view can show (pages and objects).
    virtual ZoomRect GetDisplayArea() = 0;
    virtual bool StartViewTimer(uint64_t /*id*/, unsigned /*milliseconds*/) { return false; }
    virtual bool StopViewTimer(uint64_t /*id*/) { return false; }
    virtual void InvalidateWholeView(bool /*erase*/) {}
    // How deep a redraw of the view is under way (0: none).
    virtual int GetRedrawDepth() { return 0; }
    // The redraw was cut short by a pan: it must start again.
    virtual void MarkRedrawInterrupted() {}
    // A pan waiting for the redraw to end.
    virtual void AddPendingScroll(int /*dx*/, int /*dy*/) {}
    // Shifts the view's image and window by device pixels.
    virtual void ScrollImage(int /*dx*/, int /*dy*/) {}
    virtual bool HasPendingPaint() { return false; }
    virtual void RepaintPendingNow() {}
    virtual void UpdateRulers() {}
    virtual void PostViewMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {}
    virtual void ResetSnappingData() {}
    // After a change of the mapping the cross hair moves to the document
    // point now under the pointer.
    virtual void MoveCrossHairs() {}
    virtual void OnZoomChanged() {}
};

class WQZZoomManager : public WZoomManager {
public:
    static constexpr uint64_t kRepeatTimerId = 17;
    static constexpr unsigned kRepeatTimerMilliseconds = 100;
    static constexpr uint64_t kEndTimerId = 21;
    static constexpr unsigned kEndTimerMilliseconds = 1000;
    // The range of a bar that is not there.
    static constexpr int kMissingBarRange = 10000;

    explicit WQZZoomManager(IZoomManagerHost* host = nullptr) : m_host(host) {}
    ~WQZZoomManager() override;

    // The mapping as the view's callers know it.
    DocumentPoint DeviceToDocument(int x, int y) const noexcept {
        const ZoomPoint p = DPtoLP(x, y);
        return {p.x, p.y};
    }
    DevicePoint DocumentToDevice(DocumentPoint p) const noexcept;
    void SetOrigin(DocumentPoint origin) noexcept { WZoomManager::SetOrigin({origin.x, origin.y}); }
    DocumentPoint GetOrigin() const noexcept { return {WZoomManager::GetOrigin().x, WZoomManager::GetOrigin().y}; }

    // Takes the client size from the view.
    void RefreshClientSize();
    bool CalculateZoom() override;
    // The display area grown on each side by a tenth of the client size.
    ZoomRect GetScrollExtent();

    void OnScroll(UINT message, int code, int position, bool fine) { HandleScroll(message, code, position, fine); }
    void ScrollBy(int dx, int dy) { PerformScroll(dx, dy); }
    // Pans so that the document origin sits at the client centre.
    void CenterOnOrigin();
    // Pans so that the document point comes to the client's top-left.
    void ScrollPointToCorner(DocumentPoint point);
    void PerformScroll(int dx, int dy);
    // The repeat timer: lets the owed paint happen during a scroll.
    void FlushScrollPaint();
    // The end timer: posts the end-scroll message to the view.
    void PostEndScroll();
    void UpdateScrollBars(bool horizontal, bool vertical);
    void HandleScroll(UINT message, int code, int position, bool fine);

    bool IsUserScrolling() const noexcept { return m_userScrolling; }
    bool IsThumbTracking() const noexcept { return m_thumbTracking; }
    bool IsScrollPending() const noexcept { return m_scrollPending; }
    bool IsEndNoticePosted() const noexcept { return m_endNoticePosted; }

protected:
    void OnZoomChanged() override;

private:
    // The bar's range, page and position; false (range 10000) without the bar.
    bool ReadBar(int bar, int* range, int* page, int* position);
    void KillRepeatTimer();
    void KillEndTimer();

    IZoomManagerHost* m_host;
    bool m_userScrolling = false;
    bool m_repeatTimer = false;
    UINT m_scrollMessage = 0;
    bool m_endTimer = false;
    bool m_endNoticePosted = false;
    bool m_thumbTracking = false;
    int m_thumbDistance = 0;
    // Set while the repeat timer flushes a paint; cleared by the end of a scroll.
    bool m_scrollPending = false;
};

// The view's zoom, under the name its first callers knew.
using ViewZoom = WQZZoomManager;
