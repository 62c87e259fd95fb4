// The object snap's search: the objects of the active page under the pick
// rectangle (through the engine's spatial index, or a walk of the page that
// finds the same), the points and edges each one offers, the guidelines
// and the page, then the pass over the edges met for points on them,
// crossings, tangent points and perpendicular feet.
#include <cmath>
#include <optional>
#include <unordered_set>

#include "Curves/Bounds.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/ObjectPath.h"
#include "DocEngine/ObjectWorldBounds.h"
#include "DocEngine/TextLayout.h"
#include "ToolBase/SnapPoints.h"
#include "Win32/Messages.h"
#include "snapping/ObjectSnap.h"
#include "snapping/ObjectSnap/ObjectSnapCurve.h"
#include "snapping/SnapView.h"
#include "snapping/SnappingPreferences.h"

namespace {

using Kind = ObjectSnapKind;

// Sorts the sides, so a rectangle with its top above or below its bottom gives the same box.
DrawBox BoxOf(const RECT& r) {
    return {double(std::min(r.left, r.right)), double(std::min(r.top, r.bottom)), double(std::max(r.left, r.right)),
            double(std::max(r.top, r.bottom))};
}

// Looks without removing, so the waiting move still reaches the message loop after the search has
// stopped for it.
bool PointerMoveWaiting() {
    MSG message{};
    return PeekMessageW(&message, nullptr, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_NOREMOVE) != 0;
}

// A single rounded corner is enough to send a rectangle down the general path of SearchObject,
// where its midpoints carry no directions.
bool IsSimpleRectangle(const NodeData& data) {
    if (data.objectType != OBJ_RECTANGLE) return false;
    for (double radius : data.geometry.radii)
        if (radius != 0) return false;
    return true;
}

}  // namespace

// Walks up through the parents, since a hidden group or layer hides what it holds. A node without
// data anywhere on the way counts as hidden. Including hidden objects also lets in those being
// dragged, because that test comes first.
bool CObjectSnap::IsVisible(const CDrawModel& model, const WNodeHandle& node) const {
    if (m_includeHidden) return true;
    if (m_inDrag.Holds(model, node)) return false;
    for (WNodeHandle at = node; at; at = model.GetParent(at)) {
        const NodeData* data = model.GetData(at);
        if (!data || (data->flags & NODE_HIDDEN)) return false;
    }
    return true;
}

// Collects candidates and edges in a fixed order: page, view state, guidelines, then objects. Edge
// order matters later, because EdgePass lets the earlier edge of a pair decide which crossing mode
// applies.
void CObjectSnap::Search(const CDrawModel& model, const WNodeHandle& page) {
    if (!page) return;
    if (QZPrefs::Gravity::SnapToPage.GetValue()) SearchPage();
    m_view->AddStateSnapPoints(this);
    if (m_modes.guidelineEdges || m_modes.guidelineIntersections) SearchGuidelines(model, page);
    const DrawBox pick = BoxOf(m_info.pick);
    std::vector<WNodeHandle> found;
    if (m_selectedOnly) {
        // The selected objects and the members of selected groups, each once.
        std::unordered_set<WNodeHandle> seen;
        // A member can be reached both by itself and through its selected group, so the set keeps
        // it from being searched twice. The box is tested first, so only objects under the pick
        // enter the set.
        for (const WNodeHandle& selected : model.GetSelection())
            for (WNodeHandle node = selected; node; node = model.GetNextInTree(node, selected)) {
                const std::optional<DrawBox> box = ObjectWorldBounds(model, node);
                if (box && box->Meets(pick) && seen.insert(node).second) found.push_back(node);
            }
    } else if (m_useIndex) {
        found = model.ObjectsMeeting(pick, page);
    } else {
        // Every object of the page, bottom to top.
        for (WNodeHandle node = model.GetNextInTree(page, page); node; node = model.GetNextInTree(node, page)) {
            const std::optional<DrawBox> box = ObjectWorldBounds(model, node);
            if (box && box->Meets(pick)) found.push_back(node);
        }
    }
    for (const WNodeHandle& node : found) {
        // Asked before each object, so a long list gives way quickly to a newer pointer position.
        // What was recorded up to then stays, and the flag marks the search as incomplete.
        if (m_stopOnMotion && PointerMoveWaiting()) {
            m_aborted = true;
            return;
        }
        if (IsVisible(model, node)) SearchObject(model, node);
    }
}

void CObjectSnap::SearchPage() {
    RECT r{};
    // Without an active page rectangle, neither sides nor centre are offered.
    if (!m_view->GetActivePageRect(r)) return;
    // Each corner starts one side, its other end giving the direction.
    const POINT corners[4] = {{r.left, r.bottom}, {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}};
    for (int i = 0; i < 4; ++i) {
        // The corners run round the page and the index wraps, so the last side joins right-bottom
        // to left-bottom.
        const POINT side[2] = {corners[i], corners[(i + 1) % 4]};
        AddLine(nullptr, side, true, true, false, true);
    }
    AddCenterPoint(nullptr, POINT{LONG((int64_t(r.left) + r.right) / 2), LONG((int64_t(r.top) + r.bottom) / 2)});
}

// Reads the guide layers of the master page and then of the active page. The guides join the edges
// under their own handles, by which EdgePass tells them from object outlines.
void CObjectSnap::SearchGuidelines(const CDrawModel& model, const WNodeHandle& page) {
    if (!model.AreGuidelinesShown()) return;
    for (const WNodeHandle& where : {model.GetMasterPage(), page}) {
        for (const WNodeHandle& layer : model.GetChildren(where)) {
            const NodeData* layerData = model.GetData(layer);
            // The layer record must be set before it is read; a child without one is passed over.
            if (!layerData || !layerData->layer.IsSet() || !layerData->layer.get().guides) continue;
            if (!IsVisible(model, layer)) continue;
            for (const WNodeHandle& guide : model.GetChildren(layer)) {
                const NodeData* data = model.GetData(guide);
                // The guide's own hidden flag is tested here, even when hidden objects are
                // included; its layer and the parents above went through IsVisible.
                if (!data || data->objectType != OBJ_GUIDELINE || (data->flags & NODE_HIDDEN)) continue;
                const MATRIX world = WorldMatrixOf(model, guide);
                const Geometry& g = data->geometry;
                const double radians = g.angle * M_PI / 180;
                const Math::Point a = world.Apply({g.x, g.y});
                // The second point lies far off so that rounding to whole units hardly turns the
                // line: at 0.1 degrees it stands about 1745 units up, whereas a point one unit
                // away would round to level. Both points pass through the matrix, so the guide
                // follows its transform.
                const Math::Point b = world.Apply({g.x + 1e6 * std::cos(radians), g.y + 1e6 * std::sin(radians)});
                m_info.edges.PushInfiniteLine(RoundToInternal(a), RoundToInternal(b), m_info.cursor, guide);
                if (m_info.edges.Back().GetDistance() > m_squaredRadius) m_info.edges.PopBack();
            }
        }
    }
}

// Offers an object's points at once and stores its edges for EdgePass. Each point is first put to
// ConsiderSnapCandidate and recorded only when accepted. Which points are offered depends on the
// object type.
void CObjectSnap::SearchObject(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* data = model.GetData(node);
    if (!data || data->treeType != TREE_OBJECT) return;
    const int type = data->objectType;
    const bool text = IsTextObjectType(type);
    const MATRIX world = WorldMatrixOf(model, node);
    WNodeHandle handle = node;
    const SnapCurve curve = SnapCurve::Of(ObjectWorldPath(*data, world));

    // Text outlines stay out of the edges; text takes part through its baselines further down.
    if (m_modes.AnyEdgeMode() && !text) curve.PushEdges(m_info.edges, m_info.cursor, node, m_squaredRadius);

    // The sub-index is the point's place in the outline, control points counted though they are
    // not offered.
    auto offerNode = [&](size_t i, Kind kind) {
        CDirectionalPtInfo directions = curve.Directions(i);
        if (ConsiderSnapCandidate(curve.points[i].p, kind, &directions))
            Record(curve.points[i].p, kind, &handle, &directions, true, int32_t(i));
    };
    auto nodes = [&] {
        if (!m_modes.nodes) return;
        for (size_t i = 0; i < curve.points.size(); ++i)
            if (curve.points[i].role != SnapCurve::Control) offerNode(i, Kind::Node);
    };
    auto center = [&] {
        if (!m_modes.centers) return;
        const POINT c = RoundToInternal(GeometryCentre(*data, world));
        if (ConsiderSnapCandidate(c, Kind::Center, nullptr)) Record(c, Kind::Center, &handle, nullptr, true, kCenterSubIndex);
    };
    // Midpoints are numbered downwards from the first midpoint index, which lets ResultSegment
    // work out the segment from the recorded value.
    auto midpoints = [&] {
        if (!m_modes.midpoints) return;
        const std::vector<POINT> list = curve.SegmentMidpoints();
        for (size_t n = 0; n < list.size(); ++n)
            if (ConsiderSnapCandidate(list[n], Kind::Midpoint, nullptr))
                Record(list[n], Kind::Midpoint, &handle, nullptr, true, kFirstMidpointSubIndex - int32_t(n));
    };

    // Handled before the switch, because a plain rectangle's midpoints carry directions while the
    // shared midpoint step passes none.
    if (IsSimpleRectangle(*data)) {
        nodes();
        if (m_modes.midpoints) {
            // The sides' midpoints, each with its side's ends as directions.
            const std::vector<POINT> list = curve.SegmentMidpoints();
            for (size_t n = 0; n < list.size(); ++n) {
                CDirectionalPtInfo directions = curve.SegmentEnds(n);
                if (ConsiderSnapCandidate(list[n], Kind::Midpoint, &directions))
                    Record(list[n], Kind::Midpoint, &handle, &directions, true, kFirstMidpointSubIndex - int32_t(n));
            }
        }
        center();
        return;
    }
    switch (type) {
    case OBJ_ELLIPSE:
        center();
        if (m_modes.quadrants)
            for (const POINT q : QuadrantPoints(*data, world))
                if (ConsiderSnapCandidate(q, Kind::Quadrant, nullptr)) Record(q, Kind::Quadrant, &handle, nullptr, true);
        nodes();
        return;
    case OBJ_ARTISTIC_TEXT:
    case OBJ_PARAGRAPH_TEXT: {
        // Text laid along a curve has no straight baselines: its box serves.
        const bool onPath = type == OBJ_ARTISTIC_TEXT && data->geometry.text.IsSet() &&
                            data->geometry.text.get().pathObject != 0;
        // The mode alone decides the branch: with it on, text whose layout gives no baselines
        // still does not fall back to its box.
        const bool baselineMode = m_modes.textBaselines && !onPath;
        std::vector<TextLayout::Baseline> baselines;
        if (baselineMode)
            if (const auto layout = TextLayout::Make(*data, nullptr)) baselines = layout->Baselines();
        for (const TextLayout::Baseline& line : baselines) {
            // Baselines come in the text's own space, so both ends go through the world matrix and
            // a rotated text gives slanted edges.
            const POINT ends[2] = {RoundToInternal(world.Apply({line.startX, line.y})),
                                   RoundToInternal(world.Apply({line.endX, line.y}))};
            m_info.edges.PushLine(ends, m_info.cursor, node, CSnapToEdge::TEXTBASELINE);
            // Only the edge is dropped when out of reach; the two end points are still offered
            // below and judged for themselves.
            if (m_info.edges.Back().GetDistance() > m_squaredRadius) m_info.edges.PopBack();
            if (!m_modes.nodes) continue;
            for (int end = 0; end < 2; ++end) {
                CDirectionalPtInfo other;
                // Each end gets the other as its direction: end 0 points to end 1 and the reverse.
                // Coincident ends have no direction.
                if (!SamePoint(ends[0], ends[1])) other.Add(ends[1 - end]);
                else if (end == 1) break;  // a line of no length gives its start alone
                if (ConsiderSnapCandidate(ends[end], Kind::TextBaselinePoint, &other))
                    Record(ends[end], Kind::TextBaselinePoint, &handle, &other, true);
            }
        }
        if (baselineMode) {
            // Paragraph text offers no centre, here or in the box branch.
            if (type == OBJ_ARTISTIC_TEXT) center();
            return;
        }
        // Without baselines: the box's corners and its sides' midpoints, and
        // where a slanted artistic text's baseline direction crosses the box.
        if (m_modes.nodes) {
            if (const std::optional<Math::Rect> box = ObjectDrawnBounds(model, node)) {
                std::vector<POINT> points = BoxPoints(*box, true, true);
                if (type == OBJ_ARTISTIC_TEXT) {
                    const Geometry& g = data->geometry;
                    // The two points lie 1000 units apart along the text's local x axis and so
                    // carry its baseline direction into the world. A level baseline adds nothing.
                    for (const POINT p : SlantedBoxPoints(*box, world.Apply({g.x, g.y}), world.Apply({g.x + 1000, g.y})))
                        points.push_back(p);
                }
                for (const POINT p : points)
                    if (ConsiderSnapCandidate(p, Kind::Node, nullptr)) Record(p, Kind::Node, &handle, nullptr, false);
            }
        }
        if (type == OBJ_ARTISTIC_TEXT) center();
        return;
    }
    // Only rectangles with a rounded corner arrive here; plain ones have already returned.
    case OBJ_RECTANGLE:
    case OBJ_CURVE:
    case OBJ_BITMAP_IMAGE:
    case OBJ_OLE:
    case OBJ_POLYGON:
    case OBJ_MESH:
    case OBJ_COMPONENT:
        nodes();
        center();
        midpoints();
        return;
    // Other types offer midpoints alone, besides the edges stored above.
    default:
        midpoints();
        return;
    }
}

// Works on the edges gathered beforehand, so they must be in place before it runs. Each edge
// offers its nearest point, then a tangent and a perpendicular from the reference point, then its
// crossings with itself and with later edges.
void CObjectSnap::EdgePass() {
    const Modes& m = m_modes;
    const bool any = m.AnyEdgeMode() || m.dynamicGuides || m.textBaselines;
    CEdgeVector& edges = m_info.edges;
    if (!any || edges.IsEmpty()) return;
    const POINT cursor = m_info.cursor;
    for (size_t i = 0; i < edges.GetCount(); ++i) {
        // Looks at the message queue on edges 0, 10, 20 and so on, which keeps the cost of asking
        // low.
        if (i % 10 == 0 && m_stopOnMotion && PointerMoveWaiting()) {
            m_aborted = true;
            return;
        }
        const CSnapToEdge& edge = edges[i];
        WNodeHandle node = edge.GetNode();
        // Guidelines are pushed without a line kind of their own, so the node's type has to tell
        // them apart.
        const bool guideline = node && m_model && m_model->GetData(node) &&
                               m_model->GetData(node)->objectType == OBJ_GUIDELINE;
        const CSnapToEdge::LineKind line = edge.GetLineKind();
        // A kind of None only keeps the nearest point back; the edge still goes on to the tests
        // for tangents, perpendiculars and crossings.
        Kind kind = Kind::None;
        if (line == CSnapToEdge::DYNAMICGUIDELINE) kind = m.dynamicGuides ? Kind::GuideLine : Kind::None;
        else if (line == CSnapToEdge::DIRECTIONGUIDELINE) kind = Kind::GuideLine;
        else if (line == CSnapToEdge::TEXTBASELINE) kind = m.textBaselines ? Kind::Baseline : Kind::None;
        else kind = (guideline ? m.guidelineEdges : m.edges) ? Kind::Edge : Kind::None;
        if (kind != Kind::None && ConsiderSnapCandidate(edge.GetNearestPoint(), kind, nullptr)) {
            Record(edge.GetNearestPoint(), kind, &node, nullptr, false, kNoSubIndex, int32_t(i));
            // The comparison relies on the order of the LineKind values: a kind added between
            // these two would count as a guide edge as well.
            if (line >= CSnapToEdge::DYNAMICGUIDELINE && line <= CSnapToEdge::TEXTBASELINE)
                m_info.guideEdges[0] = int32_t(i), m_info.guideEdgeCount = 1;
        }
        POINT point{};
        if (m_info.hasReferencePoint && m.tangents && m_options.tangentAllowed &&
            CSnapToEdge::FindClosestTangentTo(edge, m_info.referencePoint, cursor, point) &&
            ConsiderSnapCandidate(point, Kind::Tangent, nullptr))
            Record(point, Kind::Tangent, &node, nullptr, false);
        // Unlike a tangent, a perpendicular is recorded with its edge index, because ResultSegment
        // needs it to find the line for a parallel guide.
        if (m_info.hasReferencePoint && m.perpendiculars && m_options.perpendicularAllowed &&
            CSnapToEdge::FindClosestPerpendicularTo(edge, m_info.referencePoint, cursor, point) &&
            ConsiderSnapCandidate(point, Kind::Perpendicular, nullptr))
            Record(point, Kind::Perpendicular, &node, nullptr, false, kNoSubIndex, int32_t(i));
        // The mode is chosen by this edge alone. Search stores guidelines before objects, so a
        // crossing of the two falls under the guideline mode.
        if (!(guideline ? m.guidelineIntersections : m.intersections)) continue;
        // No crossing on this edge can beat the result when its nearest
        // point cannot.
        if (!ConsiderSnapCandidate(edge.GetNearestPoint(), Kind::Intersection, nullptr)) continue;
        if (CSnapToEdge::FindSelfIntersection(edge, cursor, point) &&
            ConsiderSnapCandidate(point, Kind::Intersection, nullptr))
            Record(point, Kind::Intersection, &node, nullptr, false, kNoSubIndex, int32_t(i));
        // Starting after i tests each pair once: with 4 edges, edge 0 meets 1, 2 and 3, edge 1
        // meets 2 and 3, and edge 2 meets 3.
        for (size_t j = i + 1; j < edges.GetCount(); ++j) {
            if (!CSnapToEdge::FindClosestIntersection(edge, edges[j], cursor, point) ||
                !ConsiderSnapCandidate(point, Kind::Intersection, nullptr))
                continue;
            Record(point, Kind::Intersection, &node, nullptr, false, kNoSubIndex, int32_t(i));
            const CSnapToEdge::LineKind other = edges[j].GetLineKind();
            if (other >= CSnapToEdge::DYNAMICGUIDELINE && other <= CSnapToEdge::TEXTBASELINE)
                m_info.guideEdges[m_info.guideEdgeCount++] = int32_t(j);
        }
    }
}
