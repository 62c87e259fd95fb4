/*
 * Clips an infinite line to a rectangle by collecting the parameters where it meets the four
 * edges, and turns a parameter back into a point.
 */
#include "Math/LineClip.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Math {

bool IntersectLineWithRect(Point p0, Point p1, const Rect& rect, double& t0, double& t1) {
    const double xmin = std::min(rect.left, rect.right), xmax = std::max(rect.left, rect.right);
    const double ymin = std::min(rect.bottom, rect.top), ymax = std::max(rect.bottom, rect.top);
    const double dx = p1.x - p0.x, dy = p1.y - p0.y;
    std::vector<double> crossings;
    auto add = [&](double t) {
        // A corner lies on two edges: it is one crossing.
        for (double seen : crossings)
            if (std::abs(seen - t) <= 1e-12 * std::max(1.0, std::abs(t))) return;
        crossings.push_back(t);
    };
    // A line parallel to a pair of edges skips them, which also avoids dividing by zero.
    if (dx != 0) {
        for (double x : {xmin, xmax}) {
            const double t = (x - p0.x) / dx, y = p0.y + t * dy;
            if (y >= ymin && y <= ymax) add(t);
        }
    }
    if (dy != 0) {
        for (double y : {ymax, ymin}) {
            const double t = (y - p0.y) / dy, x = p0.x + t * dx;
            if (x >= xmin && x <= xmax) add(t);
        }
    }
    // The diagonal of a square hits four edges, merged to two crossings; a corner touch leaves
    // one. On false, t0 and t1 stay unwritten.
    if (crossings.size() != 2) return false;
    t0 = std::min(crossings[0], crossings[1]);
    t1 = std::max(crossings[0], crossings[1]);
    return true;
}

Point InterpolatePoint(double t, Point p0, Point p1) {
    // The offset is rounded, not the sum: halfway from 15 to 10 the offset -2.5 becomes -3, giving
    // 12.
    return {p0.x + std::round(t * (p1.x - p0.x)), p0.y + std::round(t * (p1.y - p0.y))};
}

}  // namespace Math
