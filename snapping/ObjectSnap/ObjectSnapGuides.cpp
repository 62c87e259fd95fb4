// The object snap's dynamic guides: the lines of its own guide points and
// the second source's direction lines join the request's edges, a tick on
// them is a candidate, a snapped node becomes a guide point, and the guide
// lines of a result draw themselves with their tips.
#include "snapping/ObjectSnap.h"

#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/ObjectPath.h"
#include "Math/Lines.h"
#include "ToolBase/SnapPoints.h"
#include "snapping/ObjectSnap/ObjectSnapCurve.h"
#include "snapping/SnapView.h"
#include "snapping/SnappingPreferences.h"

namespace {

// Points on one line within this many internal units of another's.
constexpr double kSameLineTolerance = 1.0;

Math::Point ToMath(POINT p) { return {double(p.x), double(p.y)}; }

// The distinction matters in EdgePass, which offers a direction guide line without asking for the
// dynamic guides mode that the other kind needs.
CSnapToEdge::LineKind LineKindOf(const DynamicGuideEdge& edge) {
    return edge.lineKind == DynamicGuideEdge::kCustomDynamicGuideLine ? CSnapToEdge::DIRECTIONGUIDELINE
                                                                        : CSnapToEdge::DYNAMICGUIDELINE;
}

}  // namespace

// Gives each guide line an edge and remembers it under that edge's index, which is how
// CommitGuideFeedback finds it again. The edges must keep their places until then, or the stored
// indices would name other lines.
void CObjectSnap::AddDynamicGuides() {
    m_guideLines.clear();
    const auto add = [this](const DynamicGuideEdgeList& lines, const DynamicGuideTick& tick) {
        const size_t first = m_info.edges.GetCount();
        for (const DynamicGuideEdge& line : lines) {
            // The count before the push is the index the new edge will take.
            m_guideLines[m_info.edges.GetCount()] = line;
            m_info.edges.PushInfiniteLine(line.first, line.second, m_info.cursor, WNodeHandle(), LineKindOf(line));
        }
        if (!tick.found) return;
        const int32_t index = int32_t(first + tick.edgeIndex);
        if (!ConsiderSnapCandidate(tick.point, ObjectSnapKind::DynamicGuidePoint, nullptr)) return;
        Record(tick.point, ObjectSnapKind::DynamicGuidePoint, nullptr, nullptr, true, kNoSubIndex, index);
        m_info.guideEdges[0] = index, m_info.guideEdgeCount = 1;
    };
    if (m_modes.dynamicGuides) {
        DynamicGuideEdgeList lines;
        const DynamicGuideTick tick = m_guides.AddGuideLines(m_view, lines, m_info.cursor, m_squaredRadius);
        add(lines, tick);
    }
    // The second source depends on its pointer alone, not on the dynamic guides mode.
    if (m_secondGuides) {
        DynamicGuideEdgeList lines;
        const DynamicGuideTick tick = m_secondGuides->AddDirectionGuideLines(m_view, lines, m_info.cursor, m_squaredRadius);
        add(lines, tick);
    }
}

void CObjectSnap::CommitGuideFeedback() {
    m_guideFeedbackCount = 0;
    const CSnapType* type = GetSnapType(m_info.bestKind);
    for (int i = 0; i < m_info.guideEdgeCount && i < 2; ++i) {
        const auto found = m_guideLines.find(size_t(m_info.guideEdges[i]));
        // A guide edge may also be a text baseline, noted by EdgePass; it has no entry in the map
        // and gets no feedback. The counter grows only for lines that were built, so the filled
        // entries stay together for drawing.
        if (found == m_guideLines.end() || !type) continue;
        const CSnapType* pointType = GetSnapType(ObjectSnapKind(found->second.kind));
        m_guideFeedback[m_guideFeedbackCount++].Build(m_view, found->second, m_info.cursor, type->nameTip,
                                                      pointType ? pointType->plainTip : type->plainTip);
    }
    // A node, quadrant, centre or baseline point snapped to leaves guides behind.
    const int32_t kind = int32_t(m_info.bestKind);
    // The range test relies on the numeric order of ObjectSnapKind: moving a kind into or out of 0
    // to 3 changes which snaps leave guides.
    if (kind >= 0 && kind <= 3 && m_info.directionsValid)
        m_guides.AddGuidePoint(GuidePointRecord{m_info.snapped, m_info.directions, kind});
}

void CObjectSnap::DrawGuideFeedback(Transient::ISurface* surface) {
    for (int i = 0; i < m_guideFeedbackCount; ++i) m_guideFeedback[i].Draw(surface);
}

// Finds the straight segment behind the result, from the stored edge for an edge or perpendicular
// snap, and by rebuilding the outline for a midpoint. Guide lines, baselines and infinite lines
// give none.
std::optional<std::pair<POINT, POINT>> CObjectSnap::ResultSegment() const {
    const ObjectSnapKind kind = m_info.bestKind;
    if (kind == ObjectSnapKind::Edge || kind == ObjectSnapKind::Perpendicular) {
        if (m_info.edgeIndex < 0 || size_t(m_info.edgeIndex) >= m_info.edges.GetCount()) return std::nullopt;
        const CSnapToEdge& edge = m_info.edges[size_t(m_info.edgeIndex)];
        if (!edge.IsFiniteLine() || edge.GetLineKind() != CSnapToEdge::DEFAULTLINE) return std::nullopt;
        return std::pair{RoundToInternal(edge.GetEdge().p0), RoundToInternal(edge.GetEdge().p1)};
    }
    if (kind != ObjectSnapKind::Midpoint || m_info.subIndex > kFirstMidpointSubIndex || !m_info.node) return std::nullopt;
    const CDrawModel* model = m_view ? m_view->GetDrawModel() : nullptr;
    const NodeData* data = model ? model->GetData(m_info.node) : nullptr;
    if (!data) return std::nullopt;
    const SnapCurve curve = SnapCurve::Of(ObjectWorldPath(*data, WorldMatrixOf(*model, m_info.node)));
    // Undoes the numbering of SearchObject, which counts midpoints downwards: the third segment
    // was stored as the first index less 2, so n is 2 here.
    const CDirectionalPtInfo ends = curve.SegmentEnds(size_t(kFirstMidpointSubIndex - m_info.subIndex));
    if (ends.GetCount() != 2) return std::nullopt;
    const POINT a = ends.GetPoint(0), b = ends.GetPoint(1);
    // A cubic's midpoint is not its ends' halfway point: only a line is parallel to anything.
    const POINT half{LONG((int64_t(a.x) + b.x) / 2), LONG((int64_t(a.y) + b.y) / 2)};
    // The halving must match that of SegmentMidpoints, truncation included, or the midpoint of a
    // line with an odd sum would fail this test.
    if (!SamePoint(half, m_info.snapped)) return std::nullopt;
    return std::pair{a, b};
}

// Needs the final result and a reference point. It lays the snapped segment's direction through
// the reference point and hands that to the second source as a guide point with one direction.
void CObjectSnap::AddParallelGuide() {
    if (!m_info.hasReferencePoint || !m_modes.dynamicGuides || !m_secondGuides ||
        !QZPrefs::Gravity::GenerateParallelGuides.GetValue())
        return;
    const std::optional<std::pair<POINT, POINT>> segment = ResultSegment();
    // A segment whose ends coincide has no direction to copy.
    if (!segment || SamePoint(segment->first, segment->second)) return;
    const POINT from = m_info.referencePoint;
    // The segment's offset is added to the reference point: for a segment from (0,0) to (100,50)
    // and a reference point (10,200), this is (110,250).
    const POINT along{LONG(int64_t(from.x) + segment->second.x - segment->first.x),
                      LONG(int64_t(from.y) + segment->second.y - segment->first.y)};
    // A reference point on the segment's own line gives no other line.
    if (Math::AreLinesCollinearAndParallel(ToMath(segment->first), ToMath(segment->second), ToMath(from), ToMath(along),
                                           kSameLineTolerance))
        return;
    GuidePointRecord record{from, {}, int32_t(m_info.bestKind)};
    record.directions.Add(along);
    m_secondGuides->AddOrMergeGuidePoint(record);
}
