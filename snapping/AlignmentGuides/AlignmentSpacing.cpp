// The spacing half of the alignment search (centred and evenly spaced
// positions between the neighbours in the moving rectangle's bands) and
// the resolution of the best offsets into one point.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "snapping/AlignmentGuides/AlignmentSearch.h"

using I64 = std::int64_t;

namespace {
// The walks together look at only this many neighbours before each walk
// is cut to one box.
constexpr int kNeighbourBudget = 5;

template <class Key>
void SortBy(std::vector<CAlignmentSearch::BandBox>& boxes, Key key) {
    std::stable_sort(boxes.begin(), boxes.end(),
                     [&key](const CAlignmentSearch::BandBox& a, const CAlignmentSearch::BandBox& b) { return key(a.box) < key(b.box); });
}
}  // namespace

void CAlignmentSearch::FindSpacing() {
    if (!m_settings.spacing) return;
    m_verticalByBottom = m_verticalByTop;
    m_horizontalByRight = m_horizontalByLeft;
    SortBy(m_verticalByTop, [](const RECT& r) { return std::pair(r.top, r.bottom); });
    SortBy(m_verticalByBottom, [](const RECT& r) { return std::pair(r.bottom, r.top); });
    SortBy(m_horizontalByLeft, [](const RECT& r) { return std::pair(r.left, r.right); });
    SortBy(m_horizontalByRight, [](const RECT& r) { return std::pair(r.right, r.left); });
    int count = 0;
    Centre(false, count);
    Centre(true, count);
    for (int side : {AlignBottom, AlignTop, AlignLeft, AlignRight}) Space(side, count);
}

// Centring: between a neighbour N wholly above (or right of) the span and
// a box A wholly below (or left of) it with room for the span.
void CAlignmentSearch::Centre(bool horizontal, int& count) {
    if (m_reference && !m_moving) return;
    const RECT s = m_moving.value_or(RECT{m_cursor.x, m_cursor.y, m_cursor.x, m_cursor.y});
    const std::vector<BandBox>& walk = horizontal ? m_horizontalByLeft : m_verticalByTop;
    const std::vector<BandBox>& others = horizontal ? m_horizontalByRight : m_verticalByBottom;
    // Along the walked axis: the span's low and high edges, a box's low and high edges.
    auto low = [horizontal](const RECT& r) { return I64(horizontal ? r.left : r.bottom); };
    auto high = [horizontal](const RECT& r) { return I64(horizontal ? r.right : r.top); };
    const I64 at = horizontal ? (m_reference ? m_reference->x : 0) : (m_reference ? m_reference->y : 0);
    // With a reference point the edge farther from it moves.
    const bool highMoves = !m_reference || std::llabs(high(s) - at) >= std::llabs(low(s) - at);
    const int kind = horizontal ? AlignLeft : AlignBottom;
    for (const BandBox& n : walk) {
        if (low(n.box) >= high(s)) {
            ++count;
            for (const BandBox& a : others) {
                if (high(a.box) > low(s)) continue;
                const I64 gap = low(n.box) - high(a.box), extent = high(s) - low(s);
                I64 offset;
                if (!m_reference) {
                    if (gap <= extent) continue;
                    offset = low(n.box) - (gap - extent) / 2 - high(s);
                } else if (highMoves) {
                    const I64 target = low(n.box) - (low(s) - high(a.box));
                    if (target <= low(s)) continue;
                    offset = target - high(s);
                } else {
                    const I64 target = high(a.box) + (low(n.box) - high(s));
                    if (target >= high(s)) continue;
                    offset = target - low(s);
                }
                AddAlignmentCandidate(std::make_shared<CAlignmentSnapIntelligentCenter>(n.object, n.box, m_request.view, kind,
                                                                                              a.box, n.box),
                                      kind, offset);
            }
        }
        if (count > kNeighbourBudget) break;
    }
}

// Equal spacing on one side: kind 4 above, 3 below, 0 right, 1 left. The
// span's edge facing the neighbour N stands as far from N as the next box
// M beyond N does.
void CAlignmentSearch::Space(int side, int& count) {
    if (m_reference && !m_moving) return;
    const RECT s = m_moving.value_or(RECT{m_cursor.x, m_cursor.y, m_cursor.x, m_cursor.y});
    const bool horizontal = side == AlignLeft || side == AlignRight;
    // Above and right walk up from the low ends; below and left down from the high ends.
    const bool upwards = side == AlignBottom || side == AlignLeft;
    auto low = [horizontal](const RECT& r) { return I64(horizontal ? r.left : r.bottom); };
    auto high = [horizontal](const RECT& r) { return I64(horizontal ? r.right : r.top); };
    // With a reference point only the edge the cursor drags may move.
    if (m_reference) {
        const int dragged = horizontal ? XKind() : YKind();
        const bool highDragged = dragged == AlignRight || dragged == AlignTop;
        if (highDragged != upwards) return;
    }
    std::vector<const BandBox*> order;
    const std::vector<BandBox>& list = horizontal ? (upwards ? m_horizontalByLeft : m_horizontalByRight)
                                                  : (upwards ? m_verticalByBottom : m_verticalByTop);
    for (const BandBox& box : list) order.push_back(&box);
    if (!upwards) std::reverse(order.begin(), order.end());
    for (const BandBox* n : order) {
        const bool beyond = upwards ? low(n->box) >= high(s) : high(n->box) <= low(s);
        if (beyond) {
            ++count;
            for (const BandBox* m : order) {
                I64 offset;
                if (upwards) {
                    if (low(m->box) < high(n->box)) continue;
                    const I64 target = low(n->box) - (low(m->box) - high(n->box));
                    if (m_reference && target <= low(s)) continue;
                    offset = target - high(s);
                } else {
                    if (high(m->box) > low(n->box)) continue;
                    const I64 target = high(n->box) + (low(n->box) - high(m->box));
                    if (m_reference && target >= high(s)) continue;
                    offset = target - low(s);
                }
                // A lies right of (or above) B.
                const RECT& a = upwards ? m->box : n->box;
                const RECT& b = upwards ? n->box : m->box;
                const int kind = horizontal ? (upwards ? AlignLeft : AlignRight) : (upwards ? AlignBottom : AlignTop);
                AddAlignmentCandidate(std::make_shared<CAlignmentSnapIntelligentSpace>(n->object, n->box, m_request.view,
                                                                                             kind, a, b),
                                      kind, offset);
            }
        }
        if (count > kNeighbourBudget) break;
    }
}

bool CAlignmentSearch::Resolve(bool pointWithinRadius, const Consider& consider) {
    if (pointWithinRadius) return false;
    const bool hasX = m_bestX != AlignmentGuides::kNone, hasY = m_bestY != AlignmentGuides::kNone;
    auto offsetPoint = [this](I64 dx, I64 dy) {
        const POINT offset = ToDocumentOffset(dx, dy);
        return POINT{LONG(std::clamp<I64>(I64(m_request.cursor.x) + offset.x, INT32_MIN, INT32_MAX)),
                     LONG(std::clamp<I64>(I64(m_request.cursor.y) + offset.y, INT32_MIN, INT32_MAX))};
    };
    if (hasX && hasY) {
        const POINT both = offsetPoint(m_bestX, m_bestY);
        if (consider(both)) {
            m_result = both;
            return true;
        }
    }
    bool xWon = false, yWon = false;
    if (hasX) {
        const POINT p = offsetPoint(m_bestX, 0);
        if (consider(p)) m_result = p, xWon = true;
    }
    if (hasY) {
        const POINT p = offsetPoint(0, m_bestY);
        if (consider(p)) m_result = p, yWon = true;
    }
    if (yWon) ClearAxis(true);
    else if (xWon) ClearAxis(false);
    else ClearAxis(true), ClearAxis(false);
    if (m_bestAngle == AlignmentGuides::kNone) m_lists[AlignRotation].clear();
    return xWon || yWon;
}
