// The object snap's dynamic guides: the lines of its own guide points and
// the second source's direction lines join the request's edges, a tick on
// them is a candidate, a snapped node becomes a guide point, and the guide
// lines of a result draw themselves with their tips.
#include "snapping/ObjectSnap.h"

#include "snapping/SnapView.h"

namespace {

CSnapToEdge::LineKind LineKindOf(const DynamicGuideEdge& edge) {
    return edge.lineKind == DynamicGuideEdge::kCustomDynamicGuideLine ? CSnapToEdge::DIRECTIONGUIDELINE
                                                                        : CSnapToEdge::DYNAMICGUIDELINE;
}

}  // namespace

void CObjectSnap::AddDynamicGuides() {
    m_guideLines.clear();
    const auto add = [this](const DynamicGuideEdgeList& lines, const DynamicGuideTick& tick) {
        const size_t first = m_info.edges.GetCount();
        for (const DynamicGuideEdge& line : lines) {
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
        if (found == m_guideLines.end() || !type) continue;
        const CSnapType* pointType = GetSnapType(ObjectSnapKind(found->second.kind));
        m_guideFeedback[m_guideFeedbackCount++].Build(m_view, found->second, m_info.cursor, type->nameTip,
                                                      pointType ? pointType->plainTip : type->plainTip);
    }
    // A node, quadrant, centre or baseline point snapped to leaves guides behind.
    const int32_t kind = int32_t(m_info.bestKind);
    if (kind >= 0 && kind <= 3 && m_info.directionsValid)
        m_guides.AddGuidePoint(GuidePointRecord{m_info.snapped, m_info.directions, kind});
}

void CObjectSnap::DrawGuideFeedback(Transient::ISurface* surface) {
    for (int i = 0; i < m_guideFeedbackCount; ++i) m_guideFeedback[i].Draw(surface);
}
