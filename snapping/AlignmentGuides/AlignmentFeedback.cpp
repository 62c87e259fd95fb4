/*
 * Holds the committed alignment result and draws it. DrawAlignmentGuides first prepares the shared
 * draw state, then picks the nearest records of each list, then has them draw against the moving
 * rectangle. movingRect, planeMatrix and the lists must belong to the same result, since distances
 * and drawing both rest on them.
 */
#include "snapping/AlignmentGuides/AlignmentFeedback.h"

#include <cstdlib>

#include "snapping/AlignmentGuides/AlignmentRecords.h"


void CAlignmentGuideFeedback::Reset() {
    hasFeedback = 0;
    snappedPoint = POINT{};
    constraintPoint = POINT{};
    hasConstraint = false;
    snapTip = nullptr;
    // With this kind DrawAlignmentGuides returns at once, so a reset result draws nothing.
    snapKind = AlignmentGuides::kNoSnapKind;
    movingRect = RECT{};
    for (Records& list : alignmentLists) list.clear();
    planeMatrix = MATRIX();
}

CAlignmentGuideFeedback::Records CAlignmentGuideFeedback::GetNearestOfKind(AlignmentListKind kind) {
    Records& list = alignmentLists[kind];
    if (list.empty()) return {};
    // The first pass finds the least distance and the second collects each record that has it, so
    // ties are kept: distances 30, 10, 10 give the second and third records. GetDistance must
    // answer alike in both passes.
    std::int32_t best = list.front()->GetDistance(movingRect);
    for (size_t i = 1; i < list.size(); ++i) {
        const std::int32_t distance = list[i]->GetDistance(movingRect);
        if (distance < best) best = distance;
    }
    Records nearest;
    for (const std::shared_ptr<CAlignmentSnap>& record : list) {
        if (record->GetDistance(movingRect) != best) continue;
        record->OnChosen();
        nearest.push_back(record);
    }
    return nearest;
}

namespace {
// The coordinate each list's records are drawn at.
POINT DrawCoordinate(int kind, const RECT& moving) {
    // The sum is formed in 64 bits because two large coordinates can exceed 32 bits although their
    // centre fits.
    const LONG centreX = LONG((std::int64_t(moving.left) + moving.right) / 2), centreY = LONG((std::int64_t(moving.top) + moving.bottom) / 2);
    switch (kind) {
    case AlignLeft: return {moving.left, 0};
    case AlignRight: return {moving.right, 0};
    case AlignCentreX: return {centreX, 0};
    case AlignTop: return {0, moving.top};
    case AlignBottom: return {0, moving.bottom};
    case AlignCentreY: return {0, centreY};
    case AlignWidth: return {0, centreY};
    case AlignHeight: return {centreX, 0};
    default: return {0, 0};
    }
}
}  // namespace

void CAlignmentGuideFeedback::DrawAlignmentGuides(Transient::ISurface* surface) {
    if (snapKind != AlignmentGuides::kAlignmentGuideSnapKind) return;
    AlignmentDrawState& state = GetAlignmentDrawState();
    // Cleared for each pass; otherwise a redraw would skip the dimensions and labels it drew the
    // time before.
    state.drawnSpacingDimensions.clear();
    state.drawnLabels.clear();
    state.planeMatrix = planeMatrix;
    std::array<Records, AlignmentGuides::kListCount> nearest;
    // Choosing is finished for all lists before drawing starts, so each OnChosen call comes before
    // the first Draw.
    for (int kind : {7, 6, 0, 1, 2, 3, 4, 5, 8}) nearest[kind] = GetNearestOfKind(AlignmentListKind(kind));
    // Labels stack in this order: the horizontal lines' first.
    for (int kind : {3, 4, 5, 0, 1, 2, 7, 6, 8}) {
        for (const std::shared_ptr<CAlignmentSnap>& record : nearest[kind]) {
            const POINT at = DrawCoordinate(kind, movingRect);
            record->Draw(surface, RECT(movingRect), at.x, at.y);
        }
    }
}
