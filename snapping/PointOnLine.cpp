/*
 * Projects a point onto a line; `length` is the squared distance, so no root is taken.
 */
#include "snapping/PointOnLine.h"

PointOnLineResult PointOnLine(Math::Point a, Math::Point b, Math::Point p) {
    const Math::Point d = b - a;
    const double length = Math::Dot(d, d);
    if (!(length > 0)) return {0, a, false};
    const double t = Math::Dot(d, p - a) / length;
    return {t, a + d * t, true};
}
