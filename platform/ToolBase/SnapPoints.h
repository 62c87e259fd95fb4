// Snapping's points are whole internal units; its geometry runs in doubles.
// A double point becomes a snap point rounded half away from zero.
#pragma once

#include "Math/Point.h"
#include "Math/Rounding.h"
#include "Win32/Types.h"

inline POINT RoundToInternal(Math::Point p) { return POINT{LONG(Math::RoundHalfAway(p.x)), LONG(Math::RoundHalfAway(p.y))}; }
inline Math::Point ToDoublePoint(POINT p) { return {double(p.x), double(p.y)}; }
inline bool SamePoint(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }
// In doubles, so that no coordinate difference overflows.
inline double SquaredDistance(POINT a, POINT b) {
    const double dx = double(a.x) - double(b.x), dy = double(a.y) - double(b.y);
    return dx * dx + dy * dy;
}
