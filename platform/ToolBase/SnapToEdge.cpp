/*
 * Measures each edge against the cursor once, when it is pushed, and later answers queries from
 * the stored geometry. The static finders let the curve library list candidate points in doubles,
 * and one shared helper picks the candidate nearest to a given point and rounds it. The stored
 * nearest point and distance belong to the cursor passed at the push, so a moved cursor needs the
 * edges pushed again.
 */
#include "ToolBase/SnapToEdge.h"

#include <limits>

#include "ToolBase/SnapPoints.h"

namespace {

constexpr int kKindShift = 2;
constexpr uint32_t kKindMask = 0xFu << kKindShift;

double SquaredDistance(Math::Point a, Math::Point b) { return Math::Dot(a - b, a - b); }

// The point of the list nearest to `near`; false for an empty list.
template <class List, class PointOf>
bool Nearest(const List& list, PointOf pointOf, POINT near, POINT& point) {
    const Math::Point target = ToDoublePoint(near);
    double best = std::numeric_limits<double>::infinity();
    for (const auto& item : list) {
        const Math::Point p = pointOf(item);
        const double d = SquaredDistance(p, target);
        // Distances are compared before rounding, and the strict test lets the earlier of two
        // equally near candidates win.
        if (d < best) best = d, point = RoundToInternal(p);
    }
    // Still infinite means that no candidate was taken; `point` then keeps the caller's value.
    return best < std::numeric_limits<double>::infinity();
}

}  // namespace

CSnapToEdge::CSnapToEdge(const Curves::Edge& edge, POINT cursor, const WNodeHandle& node, LineKind kind)
    : m_edge(edge), m_node(node), m_flags((uint32_t(kind) & 0xFu) << kKindShift) {
    const Math::Point at = ToDoublePoint(cursor);
    const Math::Point nearest = Curves::NearestOnEdge(edge, at).point;
    m_nearest = RoundToInternal(nearest);
    // Taken from the unrounded point, so close edges still rank correctly: with the cursor at (10,
    // 0) and the nearest point at (10.4, 0), the distance is 0.16, although the stored point
    // rounds to (10, 0).
    m_distance = SquaredDistance(nearest, at);
}

CSnapToEdge::LineKind CSnapToEdge::GetLineKind() const noexcept {
    // Four bits with their sign.
    const int raw = int((m_flags & kKindMask) >> kKindShift);
    // The constructor keeps the low four bits, so a kind of -1 is stored as 15 and comes back as
    // 15 - 16 = -1, while 4 stays 4.
    return LineKind(raw >= 8 ? raw - 16 : raw);
}

bool CSnapToEdge::IsGuideLine() const noexcept {
    const LineKind kind = GetLineKind();
    return kind == DYNAMICGUIDELINE || kind == DIRECTIONGUIDELINE;
}

// `from` is where the tangent starts and decides the candidates; `near` only chooses among them.
bool CSnapToEdge::FindClosestTangentTo(const CSnapToEdge& edge, POINT from, POINT near, POINT& point) {
    return Nearest(Curves::TangentPoints(edge.m_edge, ToDoublePoint(from)), [](const Curves::EdgePoint& e) { return e.point; },
                   near, point);
}

bool CSnapToEdge::FindClosestPerpendicularTo(const CSnapToEdge& edge, POINT from, POINT near, POINT& point) {
    return Nearest(Curves::PerpendicularFeet(edge.m_edge, ToDoublePoint(from)),
                   [](const Curves::EdgePoint& e) { return e.point; }, near, point);
}

bool CSnapToEdge::FindSelfIntersection(const CSnapToEdge& edge, POINT near, POINT& point) {
    return Nearest(Curves::EdgeSelfIntersection(edge.m_edge), [](const Curves::EdgeCrossing& c) { return c.point; },
                   near, point);
}

bool CSnapToEdge::FindClosestIntersection(const CSnapToEdge& first, const CSnapToEdge& second, POINT near,
                                          POINT& point) {
    return Nearest(Curves::EdgeIntersections(first.m_edge, second.m_edge),
                   [](const Curves::EdgeCrossing& c) { return c.point; }, near, point);
}

void CEdgeVector::PushLine(const POINT line[2], POINT cursor, const WNodeHandle& node, CSnapToEdge::LineKind kind) {
    m_edges.emplace_back(Curves::Edge::Segment(ToDoublePoint(line[0]), ToDoublePoint(line[1])), cursor, node, kind);
}

void CEdgeVector::PushCurve(const POINT bezier[4], POINT cursor, const WNodeHandle& node) {
    const Curves::Cubic cubic{ToDoublePoint(bezier[0]), ToDoublePoint(bezier[1]), ToDoublePoint(bezier[2]), ToDoublePoint(bezier[3])};
    m_edges.emplace_back(Curves::Edge::Curve(cubic), cursor, node, CSnapToEdge::DEFAULTLINE);
}

// The nearest point may lie beyond a or b, which only give the line's course.
void CEdgeVector::PushInfiniteLine(POINT a, POINT b, POINT cursor, const WNodeHandle& node,
                                   CSnapToEdge::LineKind kind) {
    m_edges.emplace_back(Curves::Edge::InfiniteLine(ToDoublePoint(a), ToDoublePoint(b)), cursor, node, kind);
}
