// Straight lines through two points a and b: the parameter t of a point
// a + t (b - a), nearest points (the perpendicular foot) on the infinite line
// and on the segment, and collinearity within a distance. A line whose two
// points coincide has no direction: its nearest point is a itself.
#pragma once

#include "Math/Point.h"

namespace Math {

// The parameter of the point of the infinite line nearest to p (0 when a == b).
double LineParameter(Point a, Point b, Point p);
// The same, clamped to the segment's [0, 1].
double SegmentParameter(Point a, Point b, Point p);

Point NearestOnLine(Point a, Point b, Point p);
Point NearestOnSegment(Point a, Point b, Point p);

// Whether c lies within `tolerance` of the line through a and b; always
// when a == b (two coincident points and a third lie on one line).
bool AreCollinear(Point a, Point b, Point c, double tolerance);

// Whether the lines through a0, a1 and through b0, b1 are one line: both
// points of the second lie within `tolerance` of the first. A first line
// without direction is compared through the second.
bool AreLinesCollinearAndParallel(Point a0, Point a1, Point b0, Point b1, double tolerance);

}  // namespace Math
