// Logical (document) points and the logical-to-device mapping of a view.
#pragma once

#include <cmath>

#include "Win32/GdiTypes.h"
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
        return POINT{LONG(std::lround(a * p.x + c * p.y + tx)), LONG(std::lround(b * p.x + d * p.y + ty))};
    }
    LPoint ToLogical(POINT p) const {
        const double det = a * d - b * c;
        if (det == 0) return {};
        const double x = p.x - tx, y = p.y - ty;
        return {(d * x - c * y) / det, (a * y - b * x) / det};
    }
};

// An empty rectangle has right <= left or bottom <= top.
inline bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
inline RECT Union(const RECT& a, const RECT& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    return RECT{a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
                a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}

}  // namespace Transient
