// Where an infinite line crosses the edges of a rectangle.
#pragma once

#include "Math/Point.h"
#include "Math/Rect.h"

namespace Math {

// The parameters t0 < t1 at which the line p0 + t·(p1 − p0) enters and
// leaves the rectangle (its edges included). False when the line misses it,
// only touches it at one point, or p0 equals p1. A line through a corner
// crosses there once.
bool IntersectLineWithRect(Point p0, Point p1, const Rect& rect, double& t0, double& t1);

// The point at parameter t on the way from p0 to p1, rounded to whole units
// (halves away from zero).
Point InterpolatePoint(double t, Point p0, Point p1);

}  // namespace Math
