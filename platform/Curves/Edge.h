// One edge of a drawing as snapping measures it: a straight segment, a cubic
// segment or an infinite line, with its nearest point to a given point, its
// crossings with another edge and with itself, and the tangent points and
// perpendicular feet seen from a point. A point of the edge is At(t): t in
// [0, 1] for segments and cubics, any t on an infinite line (p0 at 0, p1 at 1).
// Doubles throughout; callers round where a result becomes a coordinate.
#pragma once

#include "Curves/Cubic.h"
#include "Math/Point.h"

#include <cstdint>
#include <vector>

namespace Curves {

struct Edge {
    enum class Kind : uint8_t { Segment, Cubic, InfiniteLine };
    Kind kind = Kind::Segment;
    Math::Point p0, p1, p2, p3;  // a segment or line uses p0 and p1

    static Edge Segment(Math::Point a, Math::Point b) { return {Kind::Segment, a, b, {}, {}}; }
    static Edge Curve(const Cubic& c) { return {Kind::Cubic, c.p0, c.p1, c.p2, c.p3}; }
    // The line through a and b; without direction when they coincide.
    static Edge InfiniteLine(Math::Point a, Math::Point b) { return {Kind::InfiniteLine, a, b, {}, {}}; }

    Math::Point At(double t) const;
};

struct EdgePoint {
    double t = 0;
    Math::Point point;
};

struct EdgeCrossing {
    double t = 0;      // on the first edge
    double other = 0;  // on the second edge (the later parameter of a self-crossing)
    Math::Point point;
};

EdgePoint NearestOnEdge(const Edge& edge, Math::Point p);

// The points where two edges cross or touch, ascending by t. Edges that
// overlap along a stretch (collinear lines, a line on a flat cubic) give the
// single points lib2geom finds there, or none.
std::vector<EdgeCrossing> EdgeIntersections(const Edge& a, const Edge& b);

// Where a cubic crosses itself (t < other); none for straight edges.
std::vector<EdgeCrossing> EdgeSelfIntersection(const Edge& edge);

// The points of a cubic where the line from `from` touches it:
// (B(t) - from) x B'(t) = 0, leaving out a point equal to `from`. Straight
// edges have none.
std::vector<EdgePoint> TangentPoints(const Edge& edge, Math::Point from);

// The feet of the perpendiculars from `from`: (B(t) - from) . B'(t) = 0 on a
// cubic (ends only where that holds), the one foot within a segment, the
// foot on an infinite line. None for an edge without direction.
std::vector<EdgePoint> PerpendicularFeet(const Edge& edge, Math::Point from);

}  // namespace Curves
