// Path effects applied to stroked geometry; only dashes are drawn.
#pragma once

#include "Skia/SkTypes.h"

#include <vector>

class SkPathEffect {
public:
    virtual ~SkPathEffect() = default;
    // On/off lengths and the start offset into them; empty for no dashing.
    virtual const std::vector<SkScalar>& dashIntervals() const = 0;
    virtual SkScalar dashPhase() const = 0;
};

class SkDashPathEffect {
public:
    // Intervals alternate on and off lengths; null for a count that is odd,
    // below two, or holds a negative length or only zeros.
    static sk_sp<SkPathEffect> Make(const SkScalar intervals[], int count, SkScalar phase);
};
