/*
 * Keeps the recently snapped points and turns them into candidate guide lines for the cursor.
 * Remember holds each position once, newest last. AddGuideLines and AddDirectionGuideLines walk
 * the points from newest to oldest, append lines to the caller's edge list, drop at once those out
 * of reach, then pass the same list to FindTick. The index `start`, taken on entry, marks where
 * the call's own edges begin; the duplicate test and the tick search look only from there on.
 */
#include "snapping/DynamicGuides/CDynamicGuideManager.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "Math/Rounding.h"
#include "snapping/DynamicGuides/DynamicGuideAngles.h"
#include "snapping/DynamicGuides/DynamicGuidePrefs.h"
#include "snapping/SnapView.h"

namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kRadiansToDegrees = 57.29577951308232;
// The slope that stands for an upright line.
constexpr double kVerticalSlope = DBL_MAX;

bool SamePoint(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

// The cosine of 90 degrees comes out near 6e-17 and not 0, so a cosine this small yields the exact
// vertical marker, which FarPoint tests with ==.
double Slope(double radians) {
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    if (std::fabs(c) <= DBL_EPSILON || std::fabs(c) * DBL_MAX <= std::fabs(s)) return kVerticalSlope;
    return s / c;
}

// Where the guide through `p` with that slope leaves the drawing space, on
// the side away from the origin.
POINT FarPoint(POINT p, double slope) {
    const int far = CDynamicGuideManager::kFarDistance;
    if (slope == 0) return POINT{p.x > 0 ? -far : far, p.y};
    if (slope == kVerticalSlope) return POINT{p.x, p.y > 0 ? -far : far};
    // For slanted lines the axis that changes faster is set to the limit and the other is solved.
    // From (1000, 0) with slope 2, `end` is -228600000 and x becomes -228600000 / 2 + 1000 =
    // -114299000.
    const double end = double(p.x) + double(p.y) < 0 ? far : -far;
    if (std::fabs(slope) > 1) return POINT{Math::TruncateToInt((end - p.y) / slope + p.x), Math::TruncateToInt(end)};
    return POINT{Math::TruncateToInt(end), Math::TruncateToInt((end - p.x) * slope + p.y)};
}

// The angle, in degrees, of the direction from p to q (p != q).
double DirectionAngle(POINT p, POINT q) {
    const double dx = double(q.x) - p.x;
    const double dy = double(q.y) - p.y;
    if (q.x == p.x || std::fabs(dy) >= std::fabs(dx) * DBL_MAX) return q.y < p.y ? 270 : 90;
    if (q.y == p.y) return p.x < q.x ? 180 : 0;
    double degrees = std::atan2(dy, dx) * kRadiansToDegrees;
    // atan2 gives -180 to 180; a step of (1, -1) is -45 and becomes 315.
    if (degrees < 0) degrees += 360;
    return degrees;
}

bool RepeatsLine(const DynamicGuideEdgeList& edges, size_t start, POINT first, POINT second, bool measuredOnly) {
    for (size_t i = start; i < edges.size(); ++i) {
        if (measuredOnly && edges[i].flags != 0) continue;
        if (OnSameLine(edges[i], first, second)) return true;
    }
    return false;
}

// Keeps the new last edge when it lies within reach, else drops it again.
void KeepWithin(DynamicGuideEdgeList& edges, double maxDistance, int32_t kind) {
    // Both values are squares. The edge must have been pushed just before, since this looks at the
    // last element and may remove it.
    if (edges.back().distance <= maxDistance) edges.back().kind = kind;
    else edges.pop_back();
}

}  // namespace

void CDynamicGuideManager::AddGuidePoint(const GuidePointRecord& record) {
    if (!m_points.empty() && SamePoint(m_points.back().point, record.point)) return;
    Remember(record, false);
}

void CDynamicGuideManager::AddOrMergeGuidePoint(const GuidePointRecord& record) { Remember(record, true); }

void CDynamicGuideManager::Remember(const GuidePointRecord& record, bool merge) {
    // Looked up before anything is dropped: a point held already moves to
    // newest and keeps its directions, and no other point is forgotten.
    const auto held = std::find_if(m_points.begin(), m_points.end(),
                                   [&](const GuidePointRecord& p) { return SamePoint(p.point, record.point); });
    if (held != m_points.end()) {
        // Copied before the erase, which invalidates `held`. The old record's kind stays in either
        // case; only its directions can change.
        GuidePointRecord moved = *held;
        m_points.erase(held);
        if (merge) moved.directions.Merge(record.directions);
        m_points.push_back(moved);
        return;
    }
    // Reached only for a new position: with ten points held, the eleventh pushes out the oldest.
    if (m_points.size() == kCapacity) m_points.erase(m_points.begin());
    m_points.push_back(record);
}

DynamicGuideTick CDynamicGuideManager::AddGuideLines(ISnapView* view, DynamicGuideEdgeList& edges, POINT cursor,
                                                     double maxDistance) {
    const size_t start = edges.size();
    // (degrees, slope) of each enabled angle.
    std::vector<std::pair<double, double>> angles;
    if (const DynamicGuideAngleList* list = view ? view->GetDynamicGuideAngles() : nullptr) {
        for (const DynamicGuideAngle& entry : *list) {
            if (!entry.second) continue;
            // Slope and reported degrees both come from the angle the view returns, not from the
            // list's own value.
            const double radians = view->PlaneAngle(entry.first * kDegreesToRadians);
            angles.emplace_back(radians * kRadiansToDegrees, Slope(radians));
        }
    }
    const bool alongSegments = AppPrefs::PrefExtendAlongSegment.GetValue();
    // The order matters: when two points lie on one line, the guide starts from the newer one and
    // the older one's is skipped as a repeat.
    for (auto point = m_points.rbegin(); point != m_points.rend(); ++point) {
        // Angle lines go in before the same point's direction lines, so a direction that follows
        // an enabled angle adds no second guide.
        AddAngleLines(*point, angles, edges, start, cursor, maxDistance);
        if (alongSegments)
            AddDirectionLines(*point, DynamicGuideEdge::kDynamicGuideLine, edges, start, cursor, maxDistance);
    }
    return FindTick(edges, start, cursor);
}

DynamicGuideTick CDynamicGuideManager::AddDirectionGuideLines(ISnapView*, DynamicGuideEdgeList& edges, POINT cursor,
                                                              double maxDistance) {
    const size_t start = edges.size();
    for (auto point = m_points.rbegin(); point != m_points.rend(); ++point)
        AddDirectionLines(*point, DynamicGuideEdge::kCustomDynamicGuideLine, edges, start, cursor, maxDistance);
    return FindTick(edges, start, cursor);
}

void CDynamicGuideManager::AddAngleLines(const GuidePointRecord& point,
                                         const std::vector<std::pair<double, double>>& angles,
                                         DynamicGuideEdgeList& edges, size_t start, POINT cursor, double maxDistance) {
    for (const auto& [degrees, slope] : angles) {
        const POINT far = FarPoint(point.point, slope);
        if (RepeatsLine(edges, start, point.point, far, false)) continue;
        edges.push_back(DynamicGuideEdge::Line(point.point, far, cursor, DynamicGuideEdge::kDynamicGuideLine, degrees));
        KeepWithin(edges, maxDistance, point.kind);
    }
}

void CDynamicGuideManager::AddDirectionLines(const GuidePointRecord& point, DynamicGuideEdge::LineKind lineKind,
                                             DynamicGuideEdgeList& edges, size_t start, POINT cursor,
                                             double maxDistance) {
    for (uint32_t i = 0; i < point.directions.GetCount(); ++i) {
        const POINT towards = point.directions.GetPoint(i);
        // A direction point on the guide's own point defines no line.
        if (SamePoint(towards, point.point)) continue;
        if (RepeatsLine(edges, start, point.point, towards, true)) continue;
        edges.push_back(
            DynamicGuideEdge::Line(point.point, towards, cursor, lineKind, DirectionAngle(point.point, towards)));
        KeepWithin(edges, maxDistance, point.kind);
    }
}

DynamicGuideTick CDynamicGuideManager::FindTick(const DynamicGuideEdgeList& edges, size_t start, POINT cursor) {
    DynamicGuideTick tick;
    if (!AppPrefs::PrefDynamicTicks.GetValue()) return tick;
    const double spacing = AppPrefs::PrefTickSpacing.GetValue();
    // Ticks closer than a unit would be every point of the line.
    if (!(spacing >= 1)) return tick;
    double best = DBL_MAX;
    for (size_t i = start; i < edges.size(); ++i) {
        const DynamicGuideEdge& edge = edges[i];
        if (edge.flags != 0) continue;
        const double ax = edge.first.x, ay = edge.first.y;
        const double vx = double(edge.second.x) - ax, vy = double(edge.second.y) - ay;
        const double length = std::sqrt(vx * vx + vy * vy);
        if (length <= DBL_EPSILON) continue;
        const double dx = vx / length * spacing, dy = vy / length * spacing;
        // t counts the tick steps from the guide's point to the nearest point, along an axis where
        // one step covers at least a unit. An edge with no such axis is passed over: spacing 1 on
        // a 45 degree line steps about 0.71 each way.
        double t = 0;
        if (std::fabs(dx) >= 1) t = (edge.nearest.x - ax) / dx;
        else if (std::fabs(dy) >= 1) t = (edge.nearest.y - ay) / dy;
        else continue;
        // The ticks on either side of the nearest point are tried. With a level line from (0, 0),
        // spacing 100 and the cursor at (270, 30), 200 and 300 compete with squared distances 5800
        // and 1800, and 300 wins. floor also brackets a negative t: -0.3 gives -1 and 0.
        const double k = std::floor(t);
        for (const double step : {k, k + 1}) {
            const POINT candidate{Math::TruncateToInt(ax + step * dx), Math::TruncateToInt(ay + step * dy)};
            const double cx = double(candidate.x) - cursor.x, cy = double(candidate.y) - cursor.y;
            const double distance = cx * cx + cy * cy;
            // Strictly less, so on a tie the earlier edge keeps the tick; its index counts from
            // the beginning of the caller's whole list.
            if (distance < best) {
                best = distance;
                tick = DynamicGuideTick{true, i, candidate};
            }
        }
    }
    return tick;
}
