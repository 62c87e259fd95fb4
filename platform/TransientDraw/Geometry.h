// Logical (document) points and the logical-to-device mapping of a view.
#pragma once

#include <cmath>

#include "Math/Rounding.h"
#include "Win32/GdiTypes.h"
#include "Win32/RectOps.h"
#include "Win32/Types.h"

namespace Transient {

struct LPoint {
    double x = 0, y = 0;
    constexpr LPoint() = default;
    constexpr LPoint(double px, double py) : x(px), y(py) {}
    constexpr LPoint(POINT p) : x(double(p.x)), y(double(p.y)) {}
    friend constexpr bool operator==(const LPoint&, const LPoint&) = default;
};

// device = (a·x + c·y + tx, b·x + d·y + ty), rounded to whole pixels.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    POINT ToDevice(LPoint p) const {
        return POINT{LONG(Math::RoundHalfAway(a * p.x + c * p.y + tx)), LONG(Math::RoundHalfAway(b * p.x + d * p.y + ty))};
    }
    LPoint ToLogical(POINT p) const {
        const double det = a * d - b * c;
        if (det == 0) return {};
        const double x = p.x - tx, y = p.y - ty;
        return {(d * x - c * y) / det, (a * y - b * x) / det};
    }
};

using Rects::IsEmpty;
using Rects::Union;

}  // namespace Transient
