#include "AppFrameWork/ViewImage/PendingRectQueue.h"

#include <algorithm>

namespace ViewImage {

bool IsEmptyRect(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

bool RectsOverlap(const RECT& a, const RECT& b) {
    return std::max(a.top, b.top) < std::min(a.bottom, b.bottom) &&
           std::max(a.left, b.left) < std::min(a.right, b.right);
}

RECT IntersectRects(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    return IsEmptyRect(r) ? RECT{} : r;
}

RECT OffsetRectBy(const RECT& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

void PendingRectQueue::Queue(const RECT& rect, bool backgroundDone) {
    if (IsEmptyRect(rect)) return;
    std::deque<RECT> work{rect};
    while (!work.empty()) {
        const RECT w = work.front();
        work.pop_front();
        const auto hit = std::find_if(m_rects.begin(), m_rects.end(),
                                      [&](const PendingRect& e) { return RectsOverlap(e.rect, w); });
        if (hit == m_rects.end()) {
            m_rects.push_back({w, backgroundDone});
            continue;
        }
        const RECT& e = hit->rect;
        const LONG innerLeft = std::max(e.left, w.left), innerRight = std::min(w.right, e.right);
        const RECT parts[] = {
            {w.left, w.top, std::min(w.right, e.left), w.bottom},                 // left of E
            {innerLeft, w.top, innerRight, std::min(w.bottom, e.top)},            // above E
            {std::max(e.right, w.left), w.top, w.right, w.bottom},                // right of E
            {innerLeft, std::max(e.bottom, w.top), innerRight, w.bottom},         // below E
        };
        for (const RECT& part : parts)
            if (!IsEmptyRect(part)) work.push_back(part);
    }
}

void PendingRectQueue::OffsetAndClip(int dx, int dy, const RECT& area) {
    std::deque<PendingRect> kept;
    for (const PendingRect& p : m_rects) {
        const RECT moved = IntersectRects(OffsetRectBy(p.rect, dx, dy), area);
        if (!IsEmptyRect(moved)) kept.push_back({moved, p.backgroundDone});
    }
    m_rects = std::move(kept);
}

}  // namespace ViewImage
