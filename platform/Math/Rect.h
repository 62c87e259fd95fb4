// An axis-aligned rectangle in document space: left <= right, bottom <= top
// (y grows upwards, so top is the larger y). A default-constructed Rect is
// Empty(): it holds no point, unions and includes as nothing, intersects and
// contains nothing, and lies in every rectangle. A single point (width and
// height 0) is not empty. Edges belong to the rectangle.
#pragma once

#include "Math/Point.h"

#include <limits>

namespace Math {

struct Rect {
    double left = std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double top = -std::numeric_limits<double>::infinity();

    static Rect Empty() { return {}; }
    // The rectangle spanned by two opposite corners, in any order.
    static Rect FromCorners(Point a, Point b);

    bool IsEmpty() const { return !(left <= right && bottom <= top); }
    double Width() const { return IsEmpty() ? 0 : right - left; }
    double Height() const { return IsEmpty() ? 0 : top - bottom; }
    // The middle; (0, 0) for an empty rectangle.
    Point Center() const;

    Rect Union(const Rect& other) const;
    void Include(Point p) {
        if (p.x < left) left = p.x;
        if (p.x > right) right = p.x;
        if (p.y < bottom) bottom = p.y;
        if (p.y > top) top = p.y;
    }
    // Touching edges intersect.
    bool Intersects(const Rect& other) const;
    bool Contains(Point p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
    bool Contains(const Rect& other) const;
    // Moved out by `by` on every side (in for negative values, down to Empty()).
    Rect Grown(double by) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Math
