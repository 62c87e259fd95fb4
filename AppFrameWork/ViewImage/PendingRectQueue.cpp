/*
 * Keeps a list of rectangles waiting to be painted, none of which overlap, so no pixel is queued
 * twice. Queue adds just the uncovered pieces of a rectangle, and OffsetAndClip moves the list
 * along with scrolled content.
 */
#include "AppFrameWork/ViewImage/PendingRectQueue.h"

#include <algorithm>

namespace ViewImage {

void PendingRectQueue::Queue(const RECT& rect, bool backgroundDone) {
    if (Rects::IsEmpty(rect)) return;
    std::deque<RECT> work{rect};
    while (!work.empty()) {
        const RECT w = work.front();
        work.pop_front();
        const auto hit = std::find_if(m_rects.begin(), m_rects.end(),
                                      [&](const PendingRect& e) { return Rects::Overlap(e.rect, w); });
        if (hit == m_rects.end()) {
            m_rects.push_back({w, backgroundDone});
            continue;
        }
        // The overlap is dropped and the entry keeps its own backgroundDone. Queuing {0, 0, 30,
        // 30} over {10, 10, 20, 20} leaves {0, 0, 10, 30}, {10, 0, 20, 10}, {20, 0, 30, 30} and
        // {10, 20, 20, 30}, each tested again against the other entries.
        const RECT& e = hit->rect;
        const LONG innerLeft = std::max(e.left, w.left), innerRight = std::min(w.right, e.right);
        const RECT parts[] = {
            {w.left, w.top, std::min(w.right, e.left), w.bottom},                 // left of E
            {innerLeft, w.top, innerRight, std::min(w.bottom, e.top)},            // above E
            {std::max(e.right, w.left), w.top, w.right, w.bottom},                // right of E
            {innerLeft, std::max(e.bottom, w.top), innerRight, w.bottom},         // below E
        };
        for (const RECT& part : parts)
            if (!Rects::IsEmpty(part)) work.push_back(part);
    }
}

void PendingRectQueue::OffsetAndClip(int dx, int dy, const RECT& area) {
    std::deque<PendingRect> kept;
    for (const PendingRect& p : m_rects) {
        // One common offset followed by clipping cannot make separate rectangles overlap.
        const RECT moved = Rects::Intersect(Rects::Offset(p.rect, dx, dy), area);
        if (!Rects::IsEmpty(moved)) kept.push_back({moved, p.backgroundDone});
    }
    m_rects = std::move(kept);
}

}  // namespace ViewImage
