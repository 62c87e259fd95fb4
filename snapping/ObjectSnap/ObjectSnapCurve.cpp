/*
 * Flattens an object's path into one list of rounded points with roles, from which edges,
 * directions, midpoints and segment ends are read by stepping back from a segment's end point.
 * That stepping rests on the order in which Of writes the points. The free functions work from
 * boxes, geometry and the world matrix instead, and give the extra snap points of text boxes,
 * centres and ellipses.
 */
#include "snapping/ObjectSnap/ObjectSnapCurve.h"

#include <cmath>
#include <utility>

#include "Curves/Bounds.h"
#include "Curves/Cubic.h"
#include "DocEngine/ObjectPath.h"
#include "Math/LineClip.h"
#include "Math/Rounding.h"
#include "ToolBase/SnapPoints.h"

namespace {


// Relative tolerance of the circle test.
constexpr double kCircleTolerance = 1e-7;

}  // namespace

// A line adds one point and a cubic three, its end last, so a segment's beginning lies one place
// before a LineEnd and three before a CurveEnd. A start followed by a line and a cubic gives
// Start, LineEnd, Control, Control, CurveEnd.
SnapCurve SnapCurve::Of(const Curves::Path& path) {
    SnapCurve curve;
    for (const Curves::Subpath& subpath : path.subpaths) {
        // A subpath without segments leaves no point, so a bare start is never offered as a node.
        if (subpath.segments.empty()) continue;
        curve.points.push_back({RoundToInternal(subpath.start), Start});
        Curves::ForEachSegment(subpath, subpath.closed, [&](size_t, Math::Point, const Curves::Segment& segment) {
            if (segment.kind == Curves::Segment::Kind::Cubic) {
                curve.points.push_back({RoundToInternal(segment.c1), Control});
                curve.points.push_back({RoundToInternal(segment.c2), Control});
                curve.points.push_back({RoundToInternal(segment.p), CurveEnd});
            } else {
                curve.points.push_back({RoundToInternal(segment.p), LineEnd});
            }
        });
    }
    return curve;
}

void SnapCurve::PushEdges(CEdgeVector& edges, POINT cursor, const WNodeHandle& node, double squaredRadius) const {
    for (size_t i = 1; i < points.size(); ++i) {
        if (points[i].role == LineEnd) {
            const POINT line[2] = {points[i - 1].p, points[i].p};
            edges.PushLine(line, cursor, node);
        } else if (points[i].role == CurveEnd && i >= 3) {
            const POINT bezier[4] = {points[i - 3].p, points[i - 2].p, points[i - 1].p, points[i].p};
            edges.PushCurve(bezier, cursor, node);
        } else {
            // Start and Control points push nothing, so they must skip the test below, which would
            // otherwise judge and perhaps drop an edge pushed earlier.
            continue;
        }
        // The distance is read from the built edge, so each one is pushed first and taken off
        // again when out of reach.
        if (edges.Back().GetDistance() > squaredRadius) edges.PopBack();
    }
}

// Looks ahead first, then back, and adds at most one point each way. For the lines (0,0), (10,0),
// (10,10), the middle point gives (10,10) and then (0,0).
CDirectionalPtInfo SnapCurve::Directions(size_t i) const {
    CDirectionalPtInfo directions;
    const POINT at = points[i].p;
    for (size_t j = i + 1; j < points.size(); ++j) {
        if (points[j].role == Start || points[j].role == Control) break;
        if (!SamePoint(points[j].p, at)) {
            directions.Add(points[j].p);
            break;
        }
    }
    // Back along straight segments into this point.
    for (size_t j = i; j > 0 && points[j].role == LineEnd; --j) {
        if (!SamePoint(points[j - 1].p, at)) {
            directions.Add(points[j - 1].p);
            break;
        }
    }
    return directions;
}

// The order is that of SegmentEnds, so the same n names the same segment in both. The sums are
// made in 64 bits because two LONG coordinates can overflow when added.
std::vector<POINT> SnapCurve::SegmentMidpoints() const {
    std::vector<POINT> midpoints;
    for (size_t i = 1; i < points.size(); ++i) {
        if (points[i].role == LineEnd) {
            const POINT a = points[i - 1].p, b = points[i].p;
            midpoints.push_back(POINT{LONG((int64_t(a.x) + b.x) / 2), LONG((int64_t(a.y) + b.y) / 2)});
        } else if (points[i].role == CurveEnd && i >= 3) {
            const Curves::Cubic cubic{ToDoublePoint(points[i - 3].p), ToDoublePoint(points[i - 2].p), ToDoublePoint(points[i - 1].p),
                                      ToDoublePoint(points[i].p)};
            midpoints.push_back(RoundToInternal(cubic.At(0.5)));
        }
    }
    return midpoints;
}

CDirectionalPtInfo SnapCurve::SegmentEnds(size_t n) const {
    CDirectionalPtInfo ends;
    size_t seen = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        if (points[i].role != LineEnd && points[i].role != CurveEnd) continue;
        // Counts segment ends until the n-th; an n past the last segment leaves the result empty.
        if (seen++ != n) continue;
        ends.Add(points[points[i].role == LineEnd ? i - 1 : i - 3].p);
        ends.Add(points[i].p);
        break;
    }
    return ends;
}

std::vector<POINT> BoxPoints(const Math::Rect& box, bool corners, bool sideMidpoints) {
    std::vector<POINT> points;
    if (box.IsEmpty()) return points;
    const LONG left = Math::RoundHalfAway(box.left), right = Math::RoundHalfAway(box.right);
    const LONG bottom = Math::RoundHalfAway(box.bottom), top = Math::RoundHalfAway(box.top);
    if (corners) points.insert(points.end(), {{left, bottom}, {left, top}, {right, top}, {right, bottom}});
    if (sideMidpoints) {
        // Halves the sides after rounding them, so the midpoints lie on the same integer box as
        // the corners: sides at 0 and 5 give 2.
        const LONG cx = LONG((int64_t(left) + right) / 2), cy = LONG((int64_t(bottom) + top) / 2);
        points.insert(points.end(), {{left, cy}, {cx, top}, {right, cy}, {cx, bottom}});
    }
    return points;
}

std::vector<POINT> SlantedBoxPoints(const Math::Rect& box, Math::Point a, Math::Point b) {
    // Level is judged on the rounded points, so a slant too small to change the rounded y counts
    // as level.
    if (box.IsEmpty() || RoundToInternal(a).y == RoundToInternal(b).y) return {};
    double t0 = 0, t1 = 0;
    if (!Math::IntersectLineWithRect(a, b, box, t0, t1)) return {};
    return {RoundToInternal(Math::Lerp(a, b, t0)), RoundToInternal(Math::Lerp(a, b, t1))};
}

// The centre is found in the object's own space and then transformed, so it turns with the object
// and need not be the centre of its world bounds. An object with an empty box gives its
// transformed local origin.
Math::Point GeometryCentre(const NodeData& data, const MATRIX& world) {
    const Geometry& g = data.geometry;
    if (data.objectType == OBJ_ELLIPSE) return world.Apply({g.x + g.w / 2, g.y + g.h / 2});
    const Math::Rect box = Curves::Bounds(ObjectLocalPath(data));
    if (box.IsEmpty()) return world.Apply({0, 0});
    return world.Apply({(box.left + box.right) / 2, (box.bottom + box.top) / 2});
}

std::vector<POINT> QuadrantPoints(const NodeData& data, const MATRIX& world) {
    const Geometry& g = data.geometry;
    // The matrix columns are the images of the local x and y axes, and their lengths are the
    // scales along them. The negated comparisons below also turn away NaN.
    const Math::Point first{world.d11, world.d21}, second{world.d12, world.d22};
    const double s = Math::Length(first), t = Math::Length(second);
    if (!(s > 0) || !(t > 0) || !std::isfinite(s) || !std::isfinite(t) || g.w == 0 || g.h == 0) return {};
    // Drawn as a circle: a circle's record under a rotation and a uniform
    // scale, not mirrored. Its quadrant points are then the drawn extremes;
    // the rotation comes with its sign from both components.
    const bool circle = std::abs(std::abs(g.w) - std::abs(g.h)) <= kCircleTolerance * std::abs(g.w) &&
                        std::abs(Math::Dot(first, second)) <= kCircleTolerance * s * t &&
                        std::abs(s - t) <= kCircleTolerance * s && world.Determinant() > 0;
    const double rotation = circle ? std::atan2(first.y, first.x) * 180 / M_PI : 0;
    double start = 0, end = 0;
    if (g.arcKind != Geometry::FullEllipse) {
        start = g.startAngle, end = g.endAngle;
        // After the swap the arc runs from start to end in the direction of growing angle, as the
        // loop below expects.
        if (g.clockwise) std::swap(start, end);
    }
    // Quadrant points sit at multiples of 90 degrees. An arc from 30 to 200 has q0 = 0 and q1 = 2
    // and gives 90 and 180; one starting exactly at 90 has q0 = 1 and leaves 90 out.
    const int q0 = int(std::floor((start + rotation) / 90));
    int q1 = int(std::floor((end + rotation) / 90));
    // An arc passing zero, or a full ellipse with both angles 0, needs a further turn: 300 to 60
    // gives q0 = 3 and q1 = 4, hence the point at 360.
    if (start >= end) q1 += 4;
    std::vector<POINT> points;
    const Math::Point centre{g.x + g.w / 2, g.y + g.h / 2};
    for (int q = q0 + 1; q <= q1 && q <= q0 + 4; ++q) {
        // The quadrant's angle in the ellipse's own space.
        const double radians = (90.0 * q - rotation) * M_PI / 180;
        // The rotation was taken off the angle because the world matrix adds it again: for a
        // circle turned by 30, local 60 is drawn at 90.
        const Math::Point local{centre.x + std::abs(g.w) / 2 * std::cos(radians),
                                centre.y + std::abs(g.h) / 2 * std::sin(radians)};
        points.push_back(RoundToInternal(world.Apply(local)));
    }
    return points;
}
