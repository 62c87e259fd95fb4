// Logical (document) points and the logical-to-device mapping of a view.
#pragma once

#include <cmath>
#include <optional>

#include "Math/Affine.h"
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

    Math::Affine ToAffine() const { return Math::Affine::FromRecord(a, c, tx, b, d, ty); }
    POINT ToDevice(LPoint p) const {
        const Math::Point q = ToAffine().Apply({p.x, p.y});
        return POINT{LONG(Math::RoundHalfAway(q.x)), LONG(Math::RoundHalfAway(q.y))};
    }
    // The origin when the mapping collapses the plane.
    LPoint ToLogical(POINT p) const {
        const std::optional<Math::Affine> inverse = ToAffine().Inverse();
        if (!inverse) return {};
        const Math::Point q = inverse->Apply({double(p.x), double(p.y)});
        return {q.x, q.y};
    }
};

using Rects::IsEmpty;
using Rects::Union;

}  // namespace Transient
