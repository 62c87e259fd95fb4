// The object snap's requests: preparing one, the candidate rule, what the
// page and the tools add through IObjectSnap, and the feedback. What each
// object offers is in ObjectSnap/ObjectSnapSearch.cpp.
#include "snapping/ObjectSnap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "AppFrameWork/QZDoc2/DocGenericPrefs.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectWorldBounds.h"
#include "DocEngine/WAppPrefs.h"
#include "ResourceLib/Resources.h"
#include "ToolBase/SnapPoints.h"
#include "Win32/HResult.h"
#include "snapping/ObjectSnap/ObjectSnapCurve.h"
#include "snapping/SnapView.h"
#include "snapping/SnappingPreferences.h"

namespace {

// Larger than any squared radius, so a request that found nothing fails the final radius test, and
// the first acceptable candidate beats it.
constexpr double kNoCandidate = std::numeric_limits<double>::max();

// The modifier commands, one per mode, in the order they are listed.
struct ModeCommand {
    const wchar_t* guid;
    void (*set)(CObjectSnap::Modes&);
};
// GetCommandGuids lists these and BeginSnap looks the held command up among them. Each entry only
// switches modes on, so it relies on starting from a cleared set; intersections and edges bring
// their guideline counterparts along.
constexpr ModeCommand kModeCommands[] = {
    {L"c386f157-08ff-4a21-ad8a-f87bab10479c", [](CObjectSnap::Modes& m) { m.nodes = true; }},
    {L"cbcfef4f-c143-4a79-8f14-c9feae120e90",
     [](CObjectSnap::Modes& m) { m.intersections = m.guidelineIntersections = true; }},
    {L"a4d1ae7c-e350-4648-ac8e-f4c23a44c76a", [](CObjectSnap::Modes& m) { m.midpoints = true; }},
    {L"6dae40ff-c2c8-4267-b243-e51a4c3d3670", [](CObjectSnap::Modes& m) { m.quadrants = true; }},
    {L"62c68873-2c9d-4e4c-8312-4906c27ec130", [](CObjectSnap::Modes& m) { m.tangents = true; }},
    {L"1266d1db-b390-439b-b43b-6e145e6c4f4b", [](CObjectSnap::Modes& m) { m.edges = m.guidelineEdges = true; }},
    {L"e194b524-17b8-4e6c-a0d4-3c59904cd82f", [](CObjectSnap::Modes& m) { m.centers = true; }},
    {L"763B313A-6D8D-423a-A8DC-1A9EB51973BE", [](CObjectSnap::Modes& m) { m.perpendiculars = true; }},
    {L"E731D52E-755B-4944-A0D6-E786BC7676E0", [](CObjectSnap::Modes& m) { m.textBaselines = true; }},
};

}  // namespace

// The edge list is taken out, emptied and put back, so that assigning a fresh object resets the
// other fields around it. The best distance is set last because that assignment would overwrite
// it.
void CObjectSnap::CObjectSnappingInfo::Reset() {
    CEdgeVector kept = std::move(edges);
    kept.Clear();
    *this = CObjectSnappingInfo();
    edges = std::move(kept);
    bestDistance = kNoCandidate;
}

CObjectSnap::CObjectSnap(ISnapView* view) : m_view(view) {
    m_info.Reset();
    GetSnapType(ObjectSnapKind::None);  // the table, built once
}

CObjectSnap::~CObjectSnap() = default;

long CObjectSnap::GetAlignmentGuideMarginX(CDrawlibDoc* document) {
    // The old margins are carried over before the read, so the value returned already reflects
    // them.
    QZPrefs::Gravity::CarryOverOldMargins(document);
    return QZPrefs::Gravity::DocumentValue(document, QZPrefs::Gravity::MarginPreference(true));
}

long CObjectSnap::GetAlignmentGuideMarginY(CDrawlibDoc* document) {
    QZPrefs::Gravity::CarryOverOldMargins(document);
    return QZPrefs::Gravity::DocumentValue(document, QZPrefs::Gravity::MarginPreference(false));
}

// ---- preparing a request ----

int32_t CObjectSnap::BeginSnap(const RECT& pickRect, const QvoString& commandGuid) {
    // Everything a previous request left behind is cleared here, as Snap and the Add methods build
    // on the radius, modes and best result they find. The feedback is left alone, because an
    // aborted Snap may still fall back on it.
    m_info.Reset();
    m_info.pick = pickRect;
    m_squaredRadius = SquaredGravityRadius(pickRect);
    m_modes = Modes();
    m_aborted = false;

    WAppPrefs* prefs = m_view ? m_view->GetAppPrefs() : nullptr;
    const double pixels = prefs ? prefs->GetGravityRadius() : 0;
    // One pixel, squared, in internal units.
    m_tolerance = pixels * pixels;
    // With a gravity radius of 10 pixels and a squared radius of 1,000,000 units this gives
    // 10,000, a pixel of 100 units squared. The test keeps a radius of zero pixels from being
    // divided by.
    if (m_tolerance > 1e-8) m_tolerance = m_squaredRadius / m_tolerance;

    if (prefs && commandGuid.empty()) {
        m_modes.dynamicGuides = prefs->GetDynamicGuides();
        const bool objects = prefs->GetSnapToObjects();
        // The object modes are also read when only dynamic guides or page snapping is on, since
        // those use the modes too.
        if (objects || m_modes.dynamicGuides || QZPrefs::Gravity::SnapToPage.GetValue()) {
            auto mode = [prefs](ObjectSnapMode m) { return prefs->GetObjectSnapMode(m); };
            m_modes.nodes = mode(ObjectSnapMode::Nodes);
            m_modes.intersections = mode(ObjectSnapMode::Intersections);
            m_modes.midpoints = mode(ObjectSnapMode::Midpoints);
            m_modes.edges = mode(ObjectSnapMode::Edges);
            m_modes.centers = mode(ObjectSnapMode::Centers);
            m_modes.tangents = mode(ObjectSnapMode::Tangents);
            m_modes.perpendiculars = mode(ObjectSnapMode::Perpendiculars);
            m_modes.quadrants = mode(ObjectSnapMode::Quadrants);
            m_modes.textBaselines = mode(ObjectSnapMode::TextBaselines);
            SnapDocumentPrefs document;
            // The document decides about guidelines when it can be asked; otherwise they follow
            // the object modes for edges and intersections.
            if (m_view->GetDocumentPrefs(document)) {
                m_modes.guidelineEdges = m_modes.guidelineIntersections = document.snapToGuidelines;
            } else {
                m_modes.guidelineEdges = m_modes.edges;
                m_modes.guidelineIntersections = m_modes.intersections;
            }
        }
        m_modes.alignmentGuides = QZPrefs::Gravity::AlignmentGuides.GetValue();
    } else {
        // A held key snaps to its one mode only.
        for (const ModeCommand& command : kModeCommands)
            if (commandGuid.EqualsNoCase(command.guid)) command.set(m_modes);
    }
    // Two separate answers: this one is returned to the caller, while m_active decides whether
    // Snap searches. A held command can make Snap active although this stays false because object
    // snapping is off.
    m_anything = prefs && (prefs->GetSnapToObjects() || m_modes.dynamicGuides || m_modes.alignmentGuides);
    const Modes& m = m_modes;
    m_active = m.nodes || m.intersections || m.midpoints || m.edges || m.centers || m.tangents || m.perpendiculars ||
               m.textBaselines || m.quadrants || m.guidelineEdges || m.guidelineIntersections || m.dynamicGuides ||
               m.alignmentGuides;
    return m_anything ? 1 : 0;
}

void CObjectSnap::GetCommandGuids(std::vector<SnapCommandGuid>& list) {
    for (const ModeCommand& command : kModeCommands) list.push_back({this, command.guid});
}

// ---- the request ----

int32_t CObjectSnap::Snap(POINT cursor, RECT* hint, const SNAPFLAG* flags, POINT* snapped, const POINT* reference,
                          const AnchorSnapProps* options) {
    // Kept before any early return, and not cleared by a call without a reference; only a reset
    // removes it.
    if (reference) m_info.hasReferencePoint = true, m_info.referencePoint = *reference;
    // The result is 0 for a snap, 1 for none and a failure code when there is no model to search.
    if (!m_active) return 1;
    const CDrawModel* model = m_view ? m_view->GetDrawModel() : nullptr;
    if (!model) return E_FAIL;
    m_info.cursor = cursor;
    if (hint) m_info.reference = *hint;
    m_options = options ? *options : AnchorSnapProps{};
    const SNAPFLAG request = flags ? *flags : SNAPFLAG{};
    m_stopOnMotion = request.Has(SNAPFLAG::kStopOnPendingMotion);
    // The request can only narrow what BeginSnap allowed. The result is written back, so dynamic
    // guides stay off for further calls until the next BeginSnap.
    m_modes.dynamicGuides = m_modes.dynamicGuides && request.Has(SNAPFLAG::kDynamicGuides);
    m_includeHidden = request.Has(SNAPFLAG::kIncludeHidden);
    m_selectedOnly = request.Has(SNAPFLAG::kSelectedOnly);
    // What a drag carries counts as hidden for the length of the drag.
    m_inDrag = m_includeHidden ? ObjectsInDrag() : ObjectsInDrag(m_view->GetObjectsInDrag());

    // Set only while the search runs. Record and AddBoxPoints test it, so they can tell when no
    // model is at hand.
    m_model = model;
    Search(*model, model->GetActivePage());
    if (!m_aborted) AddDynamicGuides();
    const bool aligning = m_modes.alignmentGuides && !m_aborted;
    // Alignment is searched before the edge pass but resolved after it, because resolving needs
    // the final best distance of all other kinds.
    if (aligning) m_alignment.Search(*model, MakeAlignmentRequest(hint, request));
    if (!m_aborted) EdgePass();
    if (aligning && !m_aborted) {
        // Alignment positions come last: a point within the radius keeps them away.
        m_alignment.Resolve(m_info.bestDistance <= m_squaredRadius, [this](POINT p) {
            if (!ConsiderSnapCandidate(p, ObjectSnapKind::AlignmentGuide, nullptr)) return false;
            Record(p, ObjectSnapKind::AlignmentGuide, nullptr, nullptr, false);
            return true;
        });
    }
    m_model = nullptr;

    int32_t result = 1;
    // Four times the squared radius is twice the radius: with a radius of 100 units the shown
    // point holds up to 200 units from the cursor. This leaves the feedback as it is.
    if (m_aborted) {
        // The pointer moved on: the last snap holds while it stays near.
        if (m_feedback.shown && SquaredDistance(m_feedback.point, cursor) <= 4 * m_squaredRadius) {
            if (snapped) *snapped = m_feedback.point;
            return 0;
        }
        return 1;
    }
    // The stored distance already includes the kind's weight, so the weight also changes how far a
    // kind reaches. A point exactly on the radius still snaps.
    if (m_squaredRadius >= m_info.bestDistance) {
        result = 0;
        if (snapped) *snapped = m_info.snapped;
        if (hint && m_info.bestKind == ObjectSnapKind::AlignmentGuide) {
            // An aligned rectangle moves with the snap.
            if (const std::optional<RECT> moved = m_alignment.GetMovedRect()) {
                *hint = m_info.reference = *moved;
                m_info.referenceMoved = true;
            }
        }
    }
    if (result != 0) {
        // A miss clears the result, the feedback and the alignment together, so nothing from an
        // earlier snap is drawn or reported.
        m_info.Reset();
        m_feedback.Reset();
        m_alignment.Reset();
    }
    return result;
}

int32_t CObjectSnap::GetSnappedObject(bool includeGrouped, WNodeHandle* node, WNodeHandle* owner, uint32_t* subIndex) {
    WNodeHandle result = m_info.node;
    // Record makes the owner differ from the node only when the node's parent is a group. In that
    // case the node is withheld, but the owner is still reported.
    if (!includeGrouped && result && m_info.owner != result) result = WNodeHandle();
    if (node) *node = result;
    if (owner) *owner = m_info.owner;
    if (subIndex) *subIndex = uint32_t(m_info.subIndex);
    return 0;
}

QvoString& CObjectSnap::GetSnapDescription(QvoString& text) {
    text = QvoString();
    // Read from the committed feedback and not from the running search, so the text changes only
    // once CommitFeedback has run. Nothing shown, or a kind without a description number, gives an
    // empty text.
    const CSnapType* type = m_feedback.shown ? GetSnapType(m_feedback.kind) : nullptr;
    if (type && type->descriptionNumber) text = Framework::Resources::GetLegacyString(L"QZCore", type->descriptionNumber);
    return text;
}

AlignmentRequest CObjectSnap::MakeAlignmentRequest(const RECT* hint, const SNAPFLAG& flags) {
    AlignmentRequest request;
    request.cursor = m_info.cursor;
    if (m_info.hasReferencePoint) request.reference = m_info.referencePoint;
    if (hint) request.moving = *hint;
    // Half the width of the pick rectangle: from 100 to 120 the radius is 10.
    request.radius = int32_t((m_info.pick.right - m_info.pick.left) * 0.5);
    request.options = m_options;
    request.spacingAllowed = flags.Has(SNAPFLAG::kIntelligentSpacing);
    request.guidelineEdges = m_modes.guidelineEdges;
    CDrawlibDoc* document = m_view->GetDrawlibDocument();
    request.marginX = int32_t(GetAlignmentGuideMarginX(document));
    request.marginY = int32_t(GetAlignmentGuideMarginY(document));
    request.view = m_view->GetViewComponent();
    // The request borrows pointers to members of this object, the drag set here and the plane
    // below, so neither may change while the alignment search uses it. Fields that are not filled
    // in stay unset.
    if (!m_inDrag.Empty()) request.inDrag = &m_inDrag;
    RECT visible{};
    if (m_view->GetVisibleArea(visible)) request.visibleArea = visible;
    if (m_view->GetDrawingPlane(m_plane)) request.plane = &m_plane;
    return request;
}

// ---- the candidate rule ----

bool CObjectSnap::ConsiderSnapCandidate(POINT a, ObjectSnapKind kind, const CDirectionalPtInfo* directions,
                                        double* weighted) {
    // Only judges the point; on true the caller must call Record to make it the best. The one
    // change made here is merging directions into an equal result.
    const CSnapType* type = GetSnapType(kind);
    if (!type || kind == ObjectSnapKind::None) return false;
    const double d = SquaredDistance(m_info.cursor, a);
    const double best = m_info.bestDistance;
    // Once a result lies within the radius, a point outside it is refused whatever its weight, so
    // a light weight cannot pull in something out of reach.
    if (best <= m_squaredRadius && d > m_squaredRadius) {
        if (weighted) *weighted = d;
        return false;
    }
    // The weight scales the squared distance: at a weight of 0.25, a point 20 units away counts as
    // 100, like an unweighted one 10 units away.
    const double w = d * type->weight;
    if (weighted) *weighted = w;
    const int k = int(kind), c = int(m_info.bestKind);
    if (k == c) {
        if (w < best) return true;
        // On a tie the same point gains the new directions and stays the result, while a different
        // point wins only if it carries more directions.
        if (w == best && directions) {
            if (SamePoint(a, m_info.snapped)) {
                m_info.directions.Merge(*directions);
                return false;
            }
            return m_info.directions.GetCount() < directions->GetCount();
        }
        return false;
    }
    // A lower kind number ranks better. With a best of 500 and a tolerance of 100, anything below
    // 400 wins outright, and from 400 up to 600 only a better rank wins.
    auto byDistance = [&] { return w < best - m_tolerance || (w < best + m_tolerance && k < c); };
    // Between two kinds numbered below 10 distance and tolerance decide alone; the half-radius
    // rule below applies once either is 10 or more.
    if (k < 10 && c < 10) return byDistance();
    // A better-ranked result inside half the radius holds; one of this
    // better rank inside it takes over.
    if (k > c && m_squaredRadius * 0.25 > best) return false;
    if (k < c && m_squaredRadius * 0.25 > w) return true;
    return byDistance();
}

void CObjectSnap::Record(POINT a, ObjectSnapKind kind, const WNodeHandle* node, const CDirectionalPtInfo* directions,
                         bool directionsValid, int32_t subIndex, int32_t edgeIndex) {
    // Stored with the weight applied, the same scale ConsiderSnapCandidate compares in. The kind
    // must have an entry in the type table, which a successful ConsiderSnapCandidate guarantees.
    m_info.bestDistance = SquaredDistance(m_info.cursor, a) * GetSnapType(kind)->weight;
    m_info.snapped = a;
    m_info.subIndex = subIndex;
    m_info.node = node ? *node : WNodeHandle();
    m_info.owner = m_info.node;
    if (m_model && m_info.node) {
        // Looks one level up only: the owner is the direct parent when that is a group or link
        // group, and otherwise the node itself.
        const WNodeHandle parent = m_model->GetParent(m_info.node);
        const NodeData* data = parent ? m_model->GetData(parent) : nullptr;
        if (data && (data->treeType == TREE_GROUP || data->treeType == TREE_LINK_GROUP)) m_info.owner = parent;
    }
    m_info.edgeIndex = edgeIndex;
    // Guide edges belong to the result they were found for, so a new result starts without them.
    m_info.guideEdges[0] = m_info.guideEdges[1] = -1;
    m_info.guideEdgeCount = 0;
    m_info.directions = directions ? *directions : CDirectionalPtInfo();
    m_info.directionsValid = directionsValid;
    m_info.bestKind = kind;
}

// ---- what the page and the tools add ----

bool CObjectSnap::AddLine(WNodeHandle* node, const POINT line[2], bool midpoint, bool start, bool end,
                          bool directions) {
    // Lines shorter than the radius are refused: with a radius of 100, a line from (0, 0) to (60,
    // 60) has a squared length of 7,200, below 10,000.
    if (SquaredDistance(line[0], line[1]) < m_squaredRadius) return false;
    const WNodeHandle owner = node ? *node : WNodeHandle();
    // The edge is added first because its distance to the cursor is worked out from there. One
    // beyond the radius is taken out again, yet the call returns true, as the line itself was
    // acceptable; one within stays in the list.
    m_info.edges.PushLine(line, m_info.cursor, owner);
    if (m_info.edges.Back().GetDistance() > m_squaredRadius) {
        m_info.edges.PopBack();
        return true;
    }
    CDirectionalPtInfo found;
    if (start) {
        if (directions) found.Add(line[1]);
        if (ConsiderSnapCandidate(line[0], ObjectSnapKind::Node, &found))
            Record(line[0], ObjectSnapKind::Node, node, &found, directions);
    }
    if (end) {
        if (directions && !start) found.Add(line[0]);
        if (ConsiderSnapCandidate(line[1], ObjectSnapKind::Node, &found))
            Record(line[1], ObjectSnapKind::Node, node, &found, directions);
    }
    if (midpoint) {
        // Integer division drops the half unit: ends at 3 and 6 give 4.
        const POINT m{(line[0].x + line[1].x) / 2, (line[0].y + line[1].y) / 2};
        if (ConsiderSnapCandidate(m, ObjectSnapKind::Midpoint, nullptr))
            Record(m, ObjectSnapKind::Midpoint, node, nullptr, true);
    }
    return true;
}

bool CObjectSnap::AddCurve(WNodeHandle* node, const POINT bezier[4], bool start, bool end, bool startDirections,
                           bool endDirections) {
    // Handled as in AddLine, but with no minimum length: a short curve is also considered.
    m_info.edges.PushCurve(bezier, m_info.cursor, node ? *node : WNodeHandle());
    if (m_info.edges.Back().GetDistance() > m_squaredRadius) {
        m_info.edges.PopBack();
        return true;
    }
    CDirectionalPtInfo found;
    if (start) {
        // The curve leaves its start towards the first control point, so that point serves as the
        // direction.
        if (startDirections) found.Add(bezier[1]);
        if (ConsiderSnapCandidate(bezier[0], ObjectSnapKind::Node, &found))
            Record(bezier[0], ObjectSnapKind::Node, node, &found, startDirections);
    }
    if (end) {
        if (endDirections) found.Add(bezier[2]);
        if (ConsiderSnapCandidate(bezier[3], ObjectSnapKind::Node, &found))
            Record(bezier[3], ObjectSnapKind::Node, node, &found, endDirections);
    }
    return true;
}

bool CObjectSnap::AddCenterPoint(WNodeHandle* node, const POINT& point) {
    // A centre is offered when centres are snapped to, as every object's is.
    if (!m_modes.centers) return false;
    // True is returned even when another candidate stays the best; it says the point was
    // considered, not that it won.
    if (ConsiderSnapCandidate(point, ObjectSnapKind::Center, nullptr))
        Record(point, ObjectSnapKind::Center, node, nullptr, true, kCenterSubIndex);
    return true;
}

bool CObjectSnap::AddBoxPoints(WNodeHandle* node, bool corners, bool sideMidpoints) {
    // The box's points are nodes: they follow node snapping.
    if (!m_modes.nodes || !node || !m_model) return false;
    // The box is taken in world coordinates, and an object without bounds offers nothing.
    const std::optional<DrawBox> box = ObjectWorldBounds(*m_model, *node);
    if (!box) return false;
    for (const POINT p : BoxPoints(Math::Rect{box->minX, box->minY, box->maxX, box->maxY}, corners, sideMidpoints))
        if (ConsiderSnapCandidate(p, ObjectSnapKind::Node, nullptr)) Record(p, ObjectSnapKind::Node, node, nullptr, false);
    return corners || sideMidpoints;
}

bool CObjectSnap::AddGuideOrigin(int, POINT) {
    // Dynamic guides start from points the guide manager keeps; without
    // one there is nowhere to hand the origin.
    return false;
}

// ---- feedback ----

void CObjectSnap::CommitFeedback() {
    // Set ahead of the abort test, so the label position follows the cursor even when the earlier
    // feedback is kept.
    GetAlignmentDrawState().labelAnchor = m_info.cursor;
    if (m_aborted) return;
    // The same kind at the same point is shown already: it is not built
    // again, nor left behind as a guide point once more.
    const bool shownAlready =
        m_feedback.shown && m_feedback.kind == m_info.bestKind && SamePoint(m_feedback.point, m_info.snapped);
    if (!shownAlready) CommitResult();
    AddParallelGuide();
}

// Copies what drawing needs out of the running result, because the next BeginSnap resets that
// while the feedback must stay visible.
void CObjectSnap::CommitResult() {
    const CSnapType* type = GetSnapType(m_info.bestKind);
    m_feedback.shown = m_info.bestKind != ObjectSnapKind::None;
    m_feedback.point = m_info.snapped;
    m_feedback.kind = m_info.bestKind;
    m_feedback.tip = type ? &type->nameTip : nullptr;
    // Told about every commit, with false when another kind won.
    m_alignment.Commit(m_info.bestKind == ObjectSnapKind::AlignmentGuide);
    m_feedback.hasReferencePoint = m_info.hasReferencePoint;
    m_feedback.referencePoint = m_info.referencePoint;
    // Top takes the larger y and bottom the smaller, as y grows upwards: a reference at (10, 50)
    // and a snap at (30, 20) give left 10, top 50, right 30, bottom 20.
    if (m_info.hasReferencePoint)
        m_feedback.rect = RECT{std::min(m_info.referencePoint.x, m_info.snapped.x),
                               std::max(m_info.referencePoint.y, m_info.snapped.y),
                               std::max(m_info.referencePoint.x, m_info.snapped.x),
                               std::min(m_info.referencePoint.y, m_info.snapped.y)};
    else
        m_feedback.rect = RECT{m_info.snapped.x, m_info.snapped.y, m_info.snapped.x, m_info.snapped.y};
    // Guide lines draw their own feedback; the other edges are drawn here.
    m_feedback.edgeCount = 0;
    for (int i = 0; i < m_info.guideEdgeCount && i < 2; ++i) {
        const int32_t index = m_info.guideEdges[i];
        // An unused slot holds -1 and is skipped, as is an index past the list. The count grows
        // only for edges that are kept, so the stored ones have no gaps.
        if (index < 0 || size_t(index) >= m_info.edges.GetCount()) continue;
        const CSnapToEdge& edge = m_info.edges[size_t(index)];
        if (edge.IsGuideLine() || !edge.IsFiniteLine()) continue;
        const Curves::Edge& line = edge.GetEdge();
        POINT* ends = m_feedback.edges[m_feedback.edgeCount++];
        ends[0] = RoundToInternal(line.p0);
        ends[1] = RoundToInternal(line.p1);
    }
    CommitGuideFeedback();
}

void CObjectSnap::DrawFeedback(Transient::ISurface* surface) {
    if (!surface || !m_feedback.shown) return;
    const CSnapType* type = GetSnapType(m_feedback.kind);
    WAppPrefs* prefs = m_view ? m_view->GetAppPrefs() : nullptr;
    // Alignment guides draw themselves and leave before the highlight preference is read, so that
    // preference does not hide them.
    if (m_feedback.kind == ObjectSnapKind::AlignmentGuide) return m_alignment.Draw(surface);
    if (!type || !prefs) return;
    if (!prefs->GetHighlightSnapNodes()) return;
    // The tip names the target when screen tips are on.
    const CSnapTip& tip = prefs->GetShowSnapScreenTip() ? type->nameTip : type->plainTip;
    tip.DrawPointFeedback(surface, m_feedback.point);
    for (int i = 0; i < m_feedback.edgeCount; ++i) tip.DrawLineFeedback(surface, m_feedback.edges[i][0], m_feedback.edges[i][1]);
    DrawGuideFeedback(surface);
}
