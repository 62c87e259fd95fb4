/*
 * Answers geometric questions about a single edge, which is a segment, an infinite line or a
 * cubic: nearest point, crossings, tangent points and perpendicular feet. Straight cases are
 * solved directly where possible; the others become polynomials in Bernstein form whose zeros
 * Roots finds, or go to lib2geom's curve intersection. Before forming such a polynomial,
 * Coordinates moves the edge so that the reference point is the origin. Parameters found this way
 * are fed back through Edge::At to get the points.
 */
#include "Curves/Edge.h"

#include "Curves/Distance.h"
#include "Math/Lines.h"

#include <2geom/bezier-curve.h>
#include <2geom/bezier.h>
#include <2geom/d2.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Curves {

using Math::Point;

namespace {

// lib2geom's precision for crossings, in curve parameter.
constexpr double kCrossingPrecision = 1e-9;

Geom::Point ToGeom(Point p) { return {p.x, p.y}; }
Point FromGeom(const Geom::Point& p) { return {p[Geom::X], p[Geom::Y]}; }

bool IsStraight(const Edge& edge) { return edge.kind != Edge::Kind::Cubic; }

// Whether the finite edge shrinks to one point: it crosses nothing.
bool IsPoint(const Edge& edge) {
    if (edge.kind == Edge::Kind::Cubic) return edge.p0 == edge.p1 && edge.p0 == edge.p2 && edge.p0 == edge.p3;
    return edge.p0 == edge.p1;
}

Cubic AsCubic(const Edge& edge) { return {edge.p0, edge.p1, edge.p2, edge.p3}; }

// An infinite line would be cut down to p0..p1 here, so EdgeIntersections deals with those before
// calling this.
std::unique_ptr<Geom::BezierCurve> ToGeomCurve(const Edge& edge) {
    if (edge.kind == Edge::Kind::Cubic)
        return std::make_unique<Geom::CubicBezier>(ToGeom(edge.p0), ToGeom(edge.p1), ToGeom(edge.p2), ToGeom(edge.p3));
    return std::make_unique<Geom::LineSegment>(ToGeom(edge.p0), ToGeom(edge.p1));
}

// The finite edge as a Bézier pair of coordinates, less `origin`.
Geom::D2<Geom::Bezier> Coordinates(const Edge& edge, Point origin) {
    const Point a = edge.p0 - origin, b = edge.p1 - origin;
    if (edge.kind != Edge::Kind::Cubic) return {Geom::Bezier(a.x, b.x), Geom::Bezier(a.y, b.y)};
    const Point c = edge.p2 - origin, d = edge.p3 - origin;
    return {Geom::Bezier(a.x, b.x, c.x, d.x), Geom::Bezier(a.y, b.y, c.y, d.y)};
}

// a x b and a . b of two Bézier pairs (lib2geom's own forms need operators
// its Bézier type lacks).
Geom::Bezier Cross(const Geom::D2<Geom::Bezier>& a, const Geom::D2<Geom::Bezier>& b) {
    // For a cubic and its derivative the product has degree five, hence up to five separate roots
    // for TangentPoints and PerpendicularFeet.
    Geom::Bezier result = a[Geom::X] * b[Geom::Y];
    result -= a[Geom::Y] * b[Geom::X];
    return result;
}
Geom::Bezier Dot(const Geom::D2<Geom::Bezier>& a, const Geom::D2<Geom::Bezier>& b) {
    Geom::Bezier result = a[Geom::X] * b[Geom::X];
    result += a[Geom::Y] * b[Geom::Y];
    return result;
}

// The roots in [0, 1] of a polynomial in Bernstein form, none when it
// vanishes everywhere (relative to the largest coefficient `scale`).
std::vector<double> Roots(const Geom::Bezier& f, double scale) {
    // A polynomial that is zero throughout has no separate roots to report, for example when a
    // segment lies along the line it is tested against.
    bool zero = true;
    for (size_t i = 0; i < f.size(); ++i) zero = zero && std::abs(f[i]) <= 1e-12 * scale;
    if (zero) return {};
    std::vector<double> roots = f.roots();
    // Written as a negation so that NaN is removed as well, which the sort below could not order.
    std::erase_if(roots, [](double t) { return !(t >= 0 && t <= 1); });
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    return roots;
}

// The size of the finite edge's control polygon, for relative tolerances.
double Scale(const Edge& edge, Point from) {
    double scale = 0;
    for (Point p : {edge.p0, edge.p1, edge.p2, edge.p3}) scale = std::max(scale, Math::Length(p - from));
    // The result is the squared size. It fits the products of two lengths given to Roots as it is;
    // callers that need a length take the square root.
    return scale * scale;
}

// Crossings of a finite edge with the endless line through a and b. lineFirst tells which
// parameter goes first, so that the pair matches the argument order of EdgeIntersections. The
// line's parameter may lie outside [0, 1].
std::vector<EdgeCrossing> FiniteWithLine(const Edge& finite, Point a, Point b, bool lineFirst) {
    std::vector<EdgeCrossing> crossings;
    const Point direction = b - a;
    const double length = Math::Length(direction);
    if (length == 0 || IsPoint(finite)) return crossings;
    // With a unit direction the polynomial below is a true distance, independent of how far apart
    // a and b are.
    const Point unit = direction * (1 / length);
    const Geom::D2<Geom::Bezier> f = Coordinates(finite, a);
    // Signed distance from the line: unit x (F(t) - a).
    const Geom::Bezier distance = f[Geom::Y] * unit.x - f[Geom::X] * unit.y;
    double scale = 0;
    for (size_t i = 0; i < distance.size(); ++i) scale = std::max(scale, std::abs(f[Geom::X][i]) + std::abs(f[Geom::Y][i]));
    for (double t : Roots(distance, scale)) {
        const Point point = finite.At(t);
        const double onLine = Math::LineParameter(a, b, point);
        crossings.push_back(lineFirst ? EdgeCrossing{onLine, t, point} : EdgeCrossing{t, onLine, point});
    }
    return crossings;
}

std::vector<EdgeCrossing> LineWithLine(const Edge& first, const Edge& second) {
    const Point d1 = first.p1 - first.p0, d2 = second.p1 - second.p0;
    const double cross = Math::Cross(d1, d2);
    // The cross product over both lengths is the sine of the angle, so this rejects nearly
    // parallel lines at any size. Coinciding lines and lines of zero length fail the test too.
    if (!(std::abs(cross) > 1e-12 * Math::Length(d1) * Math::Length(d2))) return {};
    const Point offset = second.p0 - first.p0;
    // Line (0,0) to (2,0) and line (1,-1) to (1,3) have cross = 8 and offset (1,-1), giving t =
    // 4/8 = 0.5 and other = 2/8 = 0.25, which both mean the point (1,0).
    const double t = Math::Cross(offset, d2) / cross;
    const double other = Math::Cross(offset, d1) / cross;
    return {{t, other, first.At(t)}};
}

}  // namespace

Point Edge::At(double t) const {
    if (kind == Kind::Cubic) return AsCubic(*this).At(t);
    return Math::Lerp(p0, p1, t);
}

EdgePoint NearestOnEdge(const Edge& edge, Point p) {
    switch (edge.kind) {
    case Edge::Kind::Segment: {
        const double t = Math::SegmentParameter(edge.p0, edge.p1, p);
        return {t, edge.At(t)};
    }
    // Unlike the segment's, this parameter is not limited to [0, 1].
    case Edge::Kind::InfiniteLine: {
        const double t = Math::LineParameter(edge.p0, edge.p1, p);
        return {t, edge.At(t)};
    }
    case Edge::Kind::Cubic: break;
    }
    const CubicPoint nearest = NearestOnCubic(AsCubic(edge), p);
    return {nearest.t, nearest.point};
}

std::vector<EdgeCrossing> EdgeIntersections(const Edge& a, const Edge& b) {
    const bool aLine = a.kind == Edge::Kind::InfiniteLine, bLine = b.kind == Edge::Kind::InfiniteLine;
    if (aLine && bLine) return LineWithLine(a, b);
    if (aLine) return FiniteWithLine(b, a.p0, a.p1, true);
    if (bLine) return FiniteWithLine(a, b.p0, b.p1, false);
    // Two finite edges remain from here on.
    if (IsPoint(a) || IsPoint(b)) return {};
    const auto first = ToGeomCurve(a), second = ToGeomCurve(b);
    std::vector<EdgeCrossing> crossings;
    // As for a self-crossing, only parameters meeting in one point count.
    const double tolerance = 1e-6 * std::sqrt(std::max(Scale(a, a.p0), Scale(b, a.p0)));
    for (const Geom::CurveIntersection& found : first->intersect(*second, kCrossingPrecision))
        if (Math::Distance(a.At(found.first), b.At(found.second)) <= tolerance)
            crossings.push_back({found.first, found.second, FromGeom(found.point())});
    std::sort(crossings.begin(), crossings.end(), [](const EdgeCrossing& x, const EdgeCrossing& y) { return x.t < y.t; });
    return crossings;
}

std::vector<EdgeCrossing> EdgeSelfIntersection(const Edge& edge) {
    if (IsStraight(edge) || IsPoint(edge)) return {};
    std::vector<EdgeCrossing> crossings;
    // lib2geom can answer a pair of parameters whose points lie apart: only
    // a pair meeting in one point is a crossing.
    const double tolerance = 1e-6 * std::sqrt(Scale(edge, edge.p0));
    for (const Geom::CurveIntersection& found : ToGeomCurve(edge)->intersectSelf(kCrossingPrecision)) {
        // The smaller parameter comes first, whichever way round lib2geom reports the pair.
        const double t = std::min(found.first, found.second), other = std::max(found.first, found.second);
        // Parameters that are practically equal name one place on the curve, not a crossing of two
        // branches.
        if (!(other - t > kCrossingPrecision) || Math::Distance(edge.At(t), edge.At(other)) > tolerance) continue;
        crossings.push_back({t, other, Math::Lerp(edge.At(t), edge.At(other), 0.5)});
    }
    return crossings;
}

std::vector<EdgePoint> TangentPoints(const Edge& edge, Point from) {
    std::vector<EdgePoint> points;
    if (IsStraight(edge)) return points;
    const Geom::D2<Geom::Bezier> offset = Coordinates(edge, from);
    const Geom::D2<Geom::Bezier> slope(Geom::derivative(offset[Geom::X]), Geom::derivative(offset[Geom::Y]));
    const double scale = Scale(edge, from);
    // The cross product vanishes where the line from the given point runs along the curve's
    // direction, which is the condition for a tangent.
    for (double t : Roots(Cross(offset, slope), scale)) {
        const Point point = edge.At(t);
        // If the given point is on the curve, the offset itself is zero there and yields a root
        // without a tangent direction. Points within a billionth of the edge's size are dropped
        // for that reason.
        if (Math::Dot(point - from, point - from) > 1e-18 * scale) points.push_back({t, point});
    }
    return points;
}

std::vector<EdgePoint> PerpendicularFeet(const Edge& edge, Point from) {
    switch (edge.kind) {
    case Edge::Kind::Segment:
    case Edge::Kind::InfiniteLine: {
        if (edge.p0 == edge.p1) return {};
        const double t = Math::LineParameter(edge.p0, edge.p1, from);
        // From (12,3) the foot on (0,0) to (10,0) has t = 1.2: a segment has none, while an
        // infinite line answers (12,0).
        if (edge.kind == Edge::Kind::Segment && !(t >= 0 && t <= 1)) return {};
        return {{t, edge.At(t)}};
    }
    case Edge::Kind::Cubic: break;
    }
    std::vector<EdgePoint> points;
    const Geom::D2<Geom::Bezier> offset = Coordinates(edge, from);
    const Geom::D2<Geom::Bezier> slope(Geom::derivative(offset[Geom::X]), Geom::derivative(offset[Geom::Y]));
    // Offset . slope is half the derivative of the squared distance, so the feet include farthest
    // as well as nearest places. An end point is not added merely for being nearest, as it can be
    // in NearestOnEdge.
    for (double t : Roots(Dot(offset, slope), Scale(edge, from))) points.push_back({t, edge.At(t)});
    return points;
}

}  // namespace Curves
