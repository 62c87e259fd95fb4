/*
 * Turns paths into polylines by sampling each cubic at equal parameter steps. Flatten walks the
 * subpaths, keeps line ends as they are and passes cubics to FlattenCubic, which takes its step
 * count from FlatteningSteps.
 */
#include "Curves/Flatten.h"

#include <algorithm>
#include <cmath>

namespace Curves {

int FlatteningSteps(const Cubic& c, double tolerance) {
    const double bend = std::max(Math::Length(c.p0 - c.p1 * 2 + c.p2), Math::Length(c.p1 - c.p2 * 2 + c.p3));
    // A bend of 12 with tolerance 0.25 gives sqrt(36) = 6 steps. The limit is tested before the
    // cast, so int never receives an infinite or oversized value.
    const double steps = std::ceil(std::sqrt(0.75 * bend / tolerance));
    if (!(tolerance > 0) || !(steps < kMaxFlatteningSteps)) return kMaxFlatteningSteps;
    return std::max(1, int(steps));
}

void FlattenCubic(const Cubic& cubic, double tolerance, std::vector<Math::Point>& out) {
    const int steps = FlatteningSteps(cubic, tolerance);
    for (int i = 1; i < steps; ++i) out.push_back(cubic.At(double(i) / steps));
    out.push_back(cubic.p3);
}

std::vector<Polyline> Flatten(const Path& path, double tolerance) {
    std::vector<Polyline> lines;
    for (const Subpath& subpath : path.subpaths) {
        if (subpath.segments.empty()) continue;
        Polyline& line = lines.emplace_back();
        line.closed = subpath.closed;
        line.points.push_back(subpath.start);
        // Passing false leaves out the closing line; whoever draws a closed polyline must join its
        // ends.
        ForEachSegment(subpath, false, [&](size_t, Math::Point from, const Segment& segment) {
            if (segment.kind == Segment::Kind::Line) line.points.push_back(segment.p);
            else FlattenCubic({from, segment.c1, segment.c2, segment.p}, tolerance, line.points);
        });
    }
    return lines;
}

}  // namespace Curves
