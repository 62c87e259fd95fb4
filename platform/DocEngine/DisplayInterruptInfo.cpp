/*
 * Keeps the rectangles that an interrupted redraw still owes. They are stored as they come,
 * overlaps included, cut down as areas are validated and moved along with a scroll. Empty
 * rectangles are filtered out on every way in, so a list with entries means that there is area
 * left to paint.
 */
#include "DocEngine/DisplayInterruptInfo.h"

#include <algorithm>

namespace {
bool IsEmptyRect(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
}  // namespace

void CInterruptedDisplayInfo::AddInvalidRegion(const RECT& rect) {
    if (!IsEmptyRect(rect)) m_invalid.push_back(rect);
}

void CInterruptedDisplayInfo::ValidateRect(const RECT& v) {
    std::vector<RECT> kept;
    for (const RECT& r : m_invalid) {
        const bool overlaps = std::max(r.left, v.left) < std::min(r.right, v.right) &&
                              std::max(r.top, v.top) < std::min(r.bottom, v.bottom);
        if (!overlaps) {
            kept.push_back(r);
            continue;
        }
        // The parts of r outside v: bands above and below, then left and right.
        const RECT parts[] = {
            {r.left, r.top, r.right, std::max(r.top, v.top)},
            {r.left, std::min(r.bottom, v.bottom), r.right, r.bottom},
            {r.left, std::max(r.top, v.top), std::max(r.left, v.left), std::min(r.bottom, v.bottom)},
            {std::min(r.right, v.right), std::max(r.top, v.top), r.right, std::min(r.bottom, v.bottom)},
        };
        // With r {0,0,10,10} and v {2,3,6,20} this keeps {0,0,10,3} above, {0,3,2,10} left and
        // {6,3,10,10} right; the band below has no height and is dropped.
        for (const RECT& p : parts)
            if (!IsEmptyRect(p)) kept.push_back(p);
    }
    m_invalid = std::move(kept);
}

void CInterruptedDisplayInfo::ScrollInvalidAreaInfo(int dx, int dy, bool complexScrollOff) {
    if (complexScrollOff) return;
    for (RECT& r : m_invalid) {
        r.left += dx;
        r.right += dx;
        r.top += dy;
        r.bottom += dy;
    }
}
