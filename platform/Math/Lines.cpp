/*
 * Projects points onto lines and tests collinearity; the nearest-point functions feed a projection
 * parameter to Lerp.
 */
#include "Math/Lines.h"

#include <algorithm>

namespace Math {

double LineParameter(Point a, Point b, Point p) {
    const Point d = b - a;
    const double length = Dot(d, d);
    // The zero-length case returns 0, so Lerp yields a and nothing is divided by zero.
    return length > 0 ? Dot(p - a, d) / length : 0.0;
}

double SegmentParameter(Point a, Point b, Point p) { return std::clamp(LineParameter(a, b, p), 0.0, 1.0); }

Point NearestOnLine(Point a, Point b, Point p) { return Lerp(a, b, LineParameter(a, b, p)); }

Point NearestOnSegment(Point a, Point b, Point p) { return Lerp(a, b, SegmentParameter(a, b, p)); }

bool AreCollinear(Point a, Point b, Point c, double tolerance) {
    const Point d = b - a;
    const double length = Dot(d, d);
    if (length == 0) return true;
    const double cross = Cross(d, c - a);
    // The distance is |cross| / sqrt(length); comparing squares avoids the root. For (0,0), (10,0)
    // and (5,2), 400 <= tolerance^2 * 100 holds from tolerance 2 up.
    return cross * cross <= tolerance * tolerance * length;
}

bool AreLinesCollinearAndParallel(Point a0, Point a1, Point b0, Point b1, double tolerance) {
    if (a0 == a1) return AreCollinear(b0, b1, a0, tolerance);
    return AreCollinear(a0, a1, b0, tolerance) && AreCollinear(a0, a1, b1, tolerance);
}

}  // namespace Math
