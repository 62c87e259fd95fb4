/*
 * Measures how near a snap target lies by the length of the span covering both it and the moving
 * rectangle, so a smaller value means a nearer target. The GetDistance overrides choose the
 * vertical or horizontal span by line direction or list kind, and both spans pass through
 * ClampedExtent.
 */
#include "snapping/AlignmentGuides/AlignmentRecords.h"

#include <algorithm>
#include <cstdlib>


AlignmentDrawState& GetAlignmentDrawState() {
    static AlignmentDrawState state;
    return state;
}

// Wide enough for any two 32-bit coordinates; a span that no longer fits
// counts as the farthest.
static std::int32_t ClampedExtent(std::int64_t extent) {
    return std::int32_t(std::min<std::int64_t>(std::llabs(extent), 2147483647));
}

std::int32_t VerticalUnionExtent(const RECT& t, const RECT& m) {
    // A target from 0 up to 10 and a moving box from 30 up to 50 give 50 - 0 = 50.
    return ClampedExtent(std::int64_t(std::max(t.top, m.top)) - std::min(t.bottom, m.bottom));
}

std::int32_t HorizontalUnionExtent(const RECT& t, const RECT& m) {
    // Left minus right is negative for ordered boxes; ClampedExtent drops the sign.
    return ClampedExtent(std::int64_t(std::min(t.left, m.left)) - std::max(t.right, m.right));
}

// Lists and kinds 0 to 2 hold vertical lines, measured up the page.
static bool MeasuresVertically(std::int32_t kind) { return std::uint32_t(kind) <= 2; }

std::int32_t CAlignmentSnapEdgeV::GetDistance(const RECT& moving) { return VerticalUnionExtent(targetRect, moving); }

std::int32_t CAlignmentSnapEdgeH::GetDistance(const RECT& moving) { return HorizontalUnionExtent(targetRect, moving); }

std::int32_t CAlignmentSnapMargin::GetDistance(const RECT& moving) {
    return MeasuresVertically(listKind) ? VerticalUnionExtent(targetRect, moving) : HorizontalUnionExtent(targetRect, moving);
}

void CAlignmentSnapMargin::OnChosen() { GetAlignmentDrawState().outlinedMarginTargets.clear(); }

std::int32_t CAlignmentSnapIntelligentSpace::GetDistance(const RECT& moving) {
    return MeasuresVertically(kind) ? VerticalUnionExtent(targetRect, moving) : HorizontalUnionExtent(targetRect, moving);
}
