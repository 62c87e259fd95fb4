// The rectangles of a view image still to be drawn. Queued rectangles are
// split against those already pending, so the queue always holds disjoint
// rectangles that together cover every queued area once.
#pragma once

#include <deque>

#include "Win32/RectOps.h"

namespace ViewImage {

struct PendingRect {
    RECT rect;             // device pixels, right and bottom edges left out
    bool backgroundDone;   // desktop and page background already drawn there
};

class PendingRectQueue {
public:
    // Adds the parts of the rectangle that no pending rectangle covers yet.
    void Queue(const RECT& rect, bool backgroundDone);
    bool Empty() const noexcept { return m_rects.empty(); }
    size_t Size() const noexcept { return m_rects.size(); }
    PendingRect& Front() { return m_rects.front(); }
    void PopFront() { m_rects.pop_front(); }
    void Clear() noexcept { m_rects.clear(); }
    const std::deque<PendingRect>& Rects() const noexcept { return m_rects; }
    // Moves every rectangle and clips it to the area, dropping what is left
    // empty (disjoint rectangles stay disjoint).
    void OffsetAndClip(int dx, int dy, const RECT& area);

private:
    std::deque<PendingRect> m_rects;
};

}  // namespace ViewImage
