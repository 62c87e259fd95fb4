/*
 * Combines and compares rectangles, handling empty ones first so that their reversed or infinite
 * edges do not reach the arithmetic.
 */
#include "Math/Rect.h"

#include <algorithm>

namespace Math {

Rect Rect::FromCorners(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Point Rect::Center() const {
    // Without this, adding the infinite edges of Empty() would give not-a-number.
    if (IsEmpty()) return {};
    return {(left + right) / 2, (bottom + top) / 2};
}

Rect Rect::Union(const Rect& other) const {
    // An empty operand may have finite reversed edges, which min and max would wrongly take in.
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

bool Rect::Intersects(const Rect& other) const {
    return !IsEmpty() && !other.IsEmpty() && left <= other.right && other.left <= right && bottom <= other.top &&
           other.bottom <= top;
}

bool Rect::Contains(const Rect& other) const {
    if (other.IsEmpty()) return true;
    return other.left >= left && other.right <= right && other.bottom >= bottom && other.top <= top;
}

Rect Rect::Grown(double by) const {
    if (IsEmpty()) return {};
    Rect grown{left - by, bottom - by, right + by, top + by};
    // Growing a width of 10 by -6 crosses the edges; returning Rect{} makes the result compare
    // equal to Empty().
    return grown.IsEmpty() ? Rect{} : grown;
}

}  // namespace Math
