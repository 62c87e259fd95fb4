/*
 * Finds the nearest point of a cubic or a whole outline by offering candidates to one shared Best,
 * whose squared distance doubles as the search limit. Lines offer their projection; SearchCubic
 * halves a cubic, skips halves whose box is beyond the limit, and hands nearly straight parts to
 * Polish. Since the limit carries over from segment to segment, a good early candidate saves work
 * on the later ones. Distances stay squared until the result is filled in.
 */
#include "Curves/Distance.h"

#include "Curves/Cubic.h"
#include "Math/Lines.h"

#include <algorithm>
#include <cmath>

namespace Curves {

using Math::Point;

namespace {

// Subdivision stops when the control points lie this close to the chord,
// relative to the cubic's size; Newton steps take it from there.
constexpr double kFlatness = 1e-4;
constexpr int kMaxDepth = 30;
constexpr int kNewtonSteps = 6;

struct Best {
    // Before anything is found this is the limit, which may be infinite.
    double squared = 0;  // squared distance of the best point so far, or the limit
    bool found = false;
    size_t subpath = 0, segment = 0;
    double t = 0;
    Point point;
    size_t currentSubpath = 0, currentSegment = 0;

    void Offer(double squaredDistance, double t, Point point) {
        // The second test makes the limit inclusive: with a limit of 5, a first point exactly 5
        // away (25 <= 25) is accepted. After that only a strictly nearer point wins, so ties keep
        // the earlier one.
        if (squaredDistance < squared || (!found && squaredDistance <= squared)) {
            squared = squaredDistance;
            found = true;
            subpath = currentSubpath;
            segment = currentSegment;
            this->t = t;
            this->point = point;
        }
    }
};

double SquaredDistance(Point a, Point b) { return Math::Dot(a - b, a - b); }

// A lower bound for the distance to the curve, because a Bézier curve stays within the hull of its
// control points; zero when p is inside the box.
double SquaredDistanceToBox(const Cubic& c, Point p) {
    const double left = std::min({c.p0.x, c.p1.x, c.p2.x, c.p3.x}), right = std::max({c.p0.x, c.p1.x, c.p2.x, c.p3.x});
    const double bottom = std::min({c.p0.y, c.p1.y, c.p2.y, c.p3.y}), top = std::max({c.p0.y, c.p1.y, c.p2.y, c.p3.y});
    const double dx = p.x < left ? left - p.x : (p.x > right ? p.x - right : 0);
    const double dy = p.y < bottom ? bottom - p.y : (p.y > top ? p.y - top : 0);
    return dx * dx + dy * dy;
}

// The largest squared distance of the inner control points from the chord.
double SquaredBend(const Cubic& c) {
    const Point chord = c.p3 - c.p0;
    const double length = Math::Dot(chord, chord);
    // With coinciding ends the chord has no direction to measure from, and dividing by its length
    // would fail, so the distance from the shared end is used.
    if (length == 0) return std::max(SquaredDistance(c.p1, c.p0), SquaredDistance(c.p2, c.p0));
    const double d1 = Math::Cross(chord, c.p1 - c.p0), d2 = Math::Cross(chord, c.p2 - c.p0);
    return std::max(d1 * d1, d2 * d2) / length;
}

// Newton steps towards a local minimum of |B(t) - p| from t, offering each
// improvement.
void Polish(const Cubic& c, Point p, double t, Best& best) {
    for (int i = 0; i < kNewtonSteps; ++i) {
        const Point offset = c.At(t) - p;
        const Point d1 = c.Derivative(t);
        // The derivative of (B(t) - p) . B'(t). Where it is not positive, a Newton step could head
        // for a maximum, so the search keeps what it has.
        const double slope = Math::Dot(d1, d1) + Math::Dot(offset, c.SecondDerivative(t));
        if (!(slope > 0)) return;
        // Clamping keeps t on the curve; a step that stays pinned at an end gives next == t and
        // stops the loop.
        const double next = std::clamp(t - Math::Dot(offset, d1) / slope, 0.0, 1.0);
        if (next == t) return;
        t = next;
        const Point at = c.At(t);
        best.Offer(SquaredDistance(at, p), t, at);
    }
}

void SearchCubic(const Cubic& whole, const Cubic& part, double t0, double t1, Point p, double flatness, int depth,
                 Best& best) {
    // Only a strictly farther box is skipped, so a point exactly at the limit can still be found.
    if (SquaredDistanceToBox(part, p) > best.squared) return;
    if (depth == kMaxDepth || SquaredBend(part) <= flatness) {
        // Maps the projection on the part's chord back to the whole cubic: for the part over
        // [0.25, 0.5], a chord parameter of 0.4 gives t = 0.35. The point is then evaluated on the
        // whole curve, so t and point agree.
        const double t = t0 + (t1 - t0) * Math::SegmentParameter(part.p0, part.p3, p);
        const Point at = whole.At(t);
        best.Offer(SquaredDistance(at, p), t, at);
        Polish(whole, p, t, best);
        return;
    }
    const auto [first, second] = part.Split(0.5);
    const double mid = 0.5 * (t0 + t1);
    // The nearer half first, so the farther one is more often pruned.
    if (SquaredDistanceToBox(first, p) <= SquaredDistanceToBox(second, p)) {
        SearchCubic(whole, first, t0, mid, p, flatness, depth + 1, best);
        SearchCubic(whole, second, mid, t1, p, flatness, depth + 1, best);
    } else {
        SearchCubic(whole, second, mid, t1, p, flatness, depth + 1, best);
        SearchCubic(whole, first, t0, mid, p, flatness, depth + 1, best);
    }
}

void SearchCubic(const Cubic& c, Point p, Best& best) {
    const double size = std::max({SquaredDistance(c.p0, c.p1), SquaredDistance(c.p1, c.p2),
                                  SquaredDistance(c.p2, c.p3), SquaredDistance(c.p0, c.p3)});
    // Squared to match SquaredBend: if the longest of these sides is 100, a part counts as flat
    // once its control points are within 0.01 of the chord. The threshold is fixed from the whole
    // cubic and does not shrink with the parts.
    SearchCubic(c, c, 0, 1, p, size * kFlatness * kFlatness, 0, best);
}

}  // namespace

CubicPoint NearestOnCubic(const Cubic& cubic, Point p) {
    Best best;
    // Starting from both end points gives the search a finite limit and a valid answer at once; t
    // stays 0 for p0.
    best.squared = SquaredDistance(cubic.p0, p);
    best.found = true;
    best.point = cubic.p0;
    best.Offer(SquaredDistance(cubic.p3, p), 1, cubic.p3);
    SearchCubic(cubic, p, best);
    return {best.t, best.point, std::sqrt(best.squared)};
}

OutlinePoint NearestOnOutline(const Path& path, Point p, double maxDistance) {
    // Also turns away NaN. A negative limit must not reach the squaring below, which would make it
    // positive.
    if (!(maxDistance >= 0)) return {};
    Best best;
    best.squared = maxDistance * maxDistance;
    // Without a close limit, the segments' start points give a first bound
    // that prunes most of the search.
    for (size_t s = 0; std::isinf(maxDistance) && s < path.subpaths.size(); ++s) {
        const Subpath& subpath = path.subpaths[s];
        best.currentSubpath = s;
        ForEachSegment(subpath, subpath.closed, [&](size_t index, Point from, const Segment&) {
            best.currentSegment = index;
            best.Offer(SquaredDistance(from, p), 0, from);
        });
    }
    for (size_t s = 0; s < path.subpaths.size(); ++s) {
        const Subpath& subpath = path.subpaths[s];
        best.currentSubpath = s;
        ForEachSegment(subpath, subpath.closed, [&](size_t index, Point from, const Segment& segment) {
            best.currentSegment = index;
            if (segment.kind == Segment::Kind::Line) {
                const double t = Math::SegmentParameter(from, segment.p, p);
                const Point at = Math::Lerp(from, segment.p, t);
                best.Offer(SquaredDistance(at, p), t, at);
            } else {
                SearchCubic({from, segment.c1, segment.c2, segment.p}, p, best);
            }
        });
    }
    OutlinePoint result;
    // Nothing within the limit: the default result already has infinite distance and no subpath.
    if (!best.found) return result;
    result.distance = std::sqrt(best.squared);
    result.subpath = best.subpath;
    result.segment = best.segment;
    result.t = best.t;
    result.point = best.point;
    return result;
}

}  // namespace Curves
