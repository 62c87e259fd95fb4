/*
 * Grows a box over a path segment by segment: lines add their two ends, cubics the box from
 * CubicBounds. Both Bounds overloads share MappedBounds and differ only in the map applied to the
 * points.
 */
#include "Curves/Bounds.h"

namespace Curves {

namespace {

template <class Map>
Math::Rect MappedBounds(const Path& path, Map map) {
    Math::Rect box;
    for (const Subpath& subpath : path.subpaths) {
        // The closing line is left out because its two ends are already in the box.
        ForEachSegment(subpath, false, [&](size_t, Math::Point from, const Segment& segment) {
            if (segment.kind == Segment::Kind::Line) {
                box.Include(map(from));
                box.Include(map(segment.p));
            } else {
                box = box.Union(CubicBounds({map(from), map(segment.c1), map(segment.c2), map(segment.p)}));
            }
        });
    }
    return box;
}

}  // namespace

Math::Rect CubicBounds(const Cubic& cubic) {
    Math::Rect box;
    box.Include(cubic.p0);
    box.Include(cubic.p3);
    double t[2];
    // For y values 0, 1, 1, 0 the turn is at t = 0.5, so the box reaches 0.75 and not the control
    // points' 1.
    const int nx = AxisExtrema(cubic.p0.x, cubic.p1.x, cubic.p2.x, cubic.p3.x, t);
    for (int i = 0; i < nx; ++i) box.Include(cubic.At(t[i]));
    const int ny = AxisExtrema(cubic.p0.y, cubic.p1.y, cubic.p2.y, cubic.p3.y, t);
    for (int i = 0; i < ny; ++i) box.Include(cubic.At(t[i]));
    return box;
}

Math::Rect Bounds(const Path& path) {
    return MappedBounds(path, [](Math::Point p) { return p; });
}

Math::Rect Bounds(const Path& path, AffineRef m) {
    return MappedBounds(path, [m](Math::Point p) { return Apply(m, p); });
}

}  // namespace Curves
