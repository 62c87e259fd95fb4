/*
 * Carries one snap request from the search to the drawn guides. Search stores the request and
 * fills m_search, Resolve decides whether an alignment point won, Commit turns the winner into
 * feedback, and Draw shows that feedback. The later steps read m_request and m_won, so they have
 * to follow the Search they belong to.
 */
#include "snapping/AlignmentGuides/AlignmentGuides.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "DocEngine/DrawModel.h"
#include "snapping/AlignmentGuides/AlignmentRecords.h"
#include "snapping/AlignmentGuides/AlignmentTargets.h"

void CAlignmentGuides::Search(const CDrawModel& model, const AlignmentRequest& request) {
    m_request = request;
    // A Commit without a new Resolve then leaves the feedback empty instead of reusing the
    // previous answer.
    m_won = false;
    AlignmentTargets::Search(m_search, model, model.GetActivePage(), request, AlignmentSettings::FromPreferences());
}

bool CAlignmentGuides::Resolve(bool pointWithinRadius, const CAlignmentSearch::Consider& consider) {
    m_won = m_search.Resolve(pointWithinRadius, consider);
    return m_won;
}

std::optional<RECT> CAlignmentGuides::GetMovedRect() const {
    // A request with a reference point gives no moved rectangle, even when it has a moving one.
    if (!m_won || !m_request.moving || m_request.reference) return std::nullopt;
    const POINT to = m_search.GetResult();
    // The offset is from cursor to result, formed in 64 bits and clamped to 32 on adding. Cursor
    // (100,100) and result (130,90) give dx 30 and dy -10, so a left edge at 0 moves to 30.
    const std::int64_t dx = std::int64_t(to.x) - m_request.cursor.x, dy = std::int64_t(to.y) - m_request.cursor.y;
    auto moved = [](LONG at, std::int64_t by) { return LONG(std::clamp<std::int64_t>(at + by, INT32_MIN, INT32_MAX)); };
    const RECT& r = *m_request.moving;
    return RECT{moved(r.left, dx), moved(r.top, dy), moved(r.right, dx), moved(r.bottom, dy)};
}

void CAlignmentGuides::Commit(bool alignmentWon) {
    // Done before the test, so a request that alignment lost also removes the earlier guides.
    m_feedback.Reset();
    if (!alignmentWon || !m_won) return;
    const POINT snapped = m_search.GetResult();
    m_feedback.hasFeedback = 1;
    m_feedback.snappedPoint = snapped;
    m_feedback.snapKind = AlignmentGuides::kAlignmentGuideSnapKind;
    if (m_request.reference) m_feedback.constraintPoint = *m_request.reference, m_feedback.hasConstraint = true;
    // With neither a moving rectangle nor a reference point, the guides are drawn against this
    // rectangle of no size.
    RECT rect{snapped.x, snapped.y, snapped.x, snapped.y};
    // In both cases top is the larger y: reference (0,0) and result (50,-20) give left 0, top 0,
    // right 50, bottom -20.
    if (const std::optional<RECT> moved = GetMovedRect()) rect = *moved;
    else if (m_request.reference)
        rect = RECT{std::min(m_request.reference->x, snapped.x), std::max(m_request.reference->y, snapped.y),
                    std::max(m_request.reference->x, snapped.x), std::min(m_request.reference->y, snapped.y)};
    // The records are in the drawing plane's coordinates, and so is the rectangle.
    if (m_request.plane && !m_request.plane->IsIdentity()) {
        // Kept for drawing, which maps the plane coordinates back through it.
        m_feedback.planeMatrix = *m_request.plane;
        // A matrix that can't be inverted leaves the rectangle as it is.
        if (const std::optional<Math::Affine> inverse = m_request.plane->Inverse()) {
            const Math::Point a = inverse->Apply({double(rect.left), double(rect.top)});
            const Math::Point b = inverse->Apply({double(rect.right), double(rect.bottom)});
            // The inverse can turn or mirror the two corners, so left, top, right and bottom are
            // sorted out again before rounding.
            rect = RECT{LONG(std::lround(std::min(a.x, b.x))), LONG(std::lround(std::max(a.y, b.y))),
                        LONG(std::lround(std::max(a.x, b.x))), LONG(std::lround(std::min(a.y, b.y)))};
        }
    }
    m_feedback.movingRect = rect;
    // The records are held by shared pointers, so they outlive a later search that refills its
    // lists.
    m_feedback.alignmentLists = m_search.GetLists();
    GetAlignmentDrawState().labelAnchor = m_request.cursor;
}

void CAlignmentGuides::Draw(Transient::ISurface* surface) {
    if (!surface) return;
    // Drawing labels moves the anchor, so it is put back for each redraw; otherwise the stack
    // would climb every time.
    GetAlignmentDrawState().labelAnchor = m_request.cursor;
    m_feedback.DrawAlignmentGuides(surface);
}
