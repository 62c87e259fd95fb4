/*
 * Builds dash effects: Make validates the raw array, then copies it into a DashEffect that callers
 * see only through the SkPathEffect interface.
 */
#include "Skia/SkPathEffect.h"

namespace {
class DashEffect final : public SkPathEffect {
public:
    DashEffect(std::vector<SkScalar> intervals, SkScalar phase) : fIntervals(std::move(intervals)), fPhase(phase) {}
    const std::vector<SkScalar>& dashIntervals() const override { return fIntervals; }
    SkScalar dashPhase() const override { return fPhase; }

private:
    std::vector<SkScalar> fIntervals;
    SkScalar fPhase;
};
}  // namespace

sk_sp<SkPathEffect> SkDashPathEffect::Make(const SkScalar intervals[], int count, SkScalar phase) {
    if (!intervals || count < 2 || count % 2 != 0) return nullptr;
    SkScalar total = 0;
    for (int i = 0; i < count; ++i) {
        if (intervals[i] < 0) return nullptr;
        total += intervals[i];
    }
    // Lengths that are all zero would give a pattern that never advances; {0, 4} passes, since its
    // total is 4.
    if (total <= 0) return nullptr;
    return std::make_shared<DashEffect>(std::vector<SkScalar>(intervals, intervals + count), phase);
}
