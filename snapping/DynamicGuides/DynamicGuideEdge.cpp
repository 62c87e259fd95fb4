#include "snapping/DynamicGuides/DynamicGuideEdge.h"

#include "Math/Lines.h"
#include "Math/Rounding.h"

namespace {
// Far points are truncated to whole units, so two guides on one line may
// differ by a unit or two at their far ends.
constexpr double kSameLineTolerance = 2.0;

Math::Point ToPoint(POINT p) { return {double(p.x), double(p.y)}; }
}  // namespace

DynamicGuideEdge DynamicGuideEdge::Line(POINT first, POINT second, POINT cursor, LineKind lineKind, double angle) {
    DynamicGuideEdge edge;
    edge.first = first;
    edge.second = second;
    edge.lineKind = lineKind;
    edge.angle = angle;
    const Math::Point nearest = Math::NearestOnLine(ToPoint(first), ToPoint(second), ToPoint(cursor));
    edge.nearest = POINT{Math::RoundHalfAway(nearest.x), Math::RoundHalfAway(nearest.y)};
    const double dx = double(edge.nearest.x) - cursor.x;
    const double dy = double(edge.nearest.y) - cursor.y;
    edge.distance = dx * dx + dy * dy;
    return edge;
}

bool OnSameLine(const DynamicGuideEdge& a, POINT first, POINT second) {
    return Math::AreLinesCollinearAndParallel(ToPoint(a.first), ToPoint(a.second), ToPoint(first), ToPoint(second),
                                              kSameLineTolerance);
}
