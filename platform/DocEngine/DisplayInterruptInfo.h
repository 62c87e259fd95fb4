// What a view remembers of an interrupted redraw: the area still owed, the
// node to resume from, and the flags the view image manager keeps between
// paints.
#pragma once

#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "Win32/Types.h"

class CInterruptedDisplayInfo {
public:
    // The invalid region as disjoint-or-not rectangles in device pixels.
    const std::vector<RECT>& GetInvalidRegion() const noexcept { return m_invalid; }
    bool HasInvalidRegion() const noexcept { return !m_invalid.empty(); }
    void AddInvalidRegion(const RECT& rect);
    // Drops the invalid area that lies inside the rectangle.
    void ValidateRect(const RECT& rect);
    void Validate() noexcept { m_invalid.clear(); }
    // Shifts the invalid area with a window scroll; when the image is not
    // shifted with it, the whole area stays owed as it was.
    void ScrollInvalidAreaInfo(int dx, int dy, bool complexScrollOff);
    int GetPaintPending() const noexcept { return m_paintPending ? 1 : 0; }
    void SetPaintPending(bool pending) noexcept { m_paintPending = pending; }
    // Hands a pending paint to the window: its area stays in the invalid
    // region; `erase` tells whether the window's background is erased first.
    void InvalidatePendingPaintRegion(bool erase) noexcept {
        m_paintPending = false;
        m_eraseOnRepaint = erase;
    }
    bool GetEraseOnRepaint() const noexcept { return m_eraseOnRepaint; }

    WNodeHandle resumeNode;
    bool resumeTimerWanted = false;
    bool previewDrawn = false;
    bool paintBlocked = false;
    bool interrupted = false;
    int paintDepth = 0;
    bool desktopFilled = false;
    bool backgroundDeferred = false;
    bool feedbackHidden = false;
    int mustRedraw = 0;

private:
    std::vector<RECT> m_invalid;
    bool m_paintPending = false;
    bool m_eraseOnRepaint = false;
};
