// Circles and ellipses: the circular arc through three points, and the
// points where the lines from a point touch an ellipse. Angles in radians,
// counter-clockwise with y growing upwards.
#pragma once

#include "Math/Point.h"

#include <optional>

namespace Math {

// The arc from a through b to c: it starts at startAngle and turns by sweep
// (positive counter-clockwise, |sweep| < 2 pi) to reach c.
struct CircularArc {
    Point center;
    double radius = 0;
    double startAngle = 0;
    double sweep = 0;
};

// None when the three points lie on one line or two of them coincide.
std::optional<CircularArc> ArcThroughPoints(Point a, Point b, Point c);

// The ellipse center + u cos(s) + v sin(s): any affine image of a circle,
// rotated or skewed; u and v need not be perpendicular.
struct EllipseFrame {
    Point center;
    Point u, v;
};

struct TangentPoints {
    int count = 0;  // 2 from outside, 1 for a point on the ellipse (itself), 0 inside
    Point points[2];
};

// None for an ellipse collapsed onto a line or a point.
TangentPoints TangentPointsToEllipse(const EllipseFrame& ellipse, Point from);

}  // namespace Math
