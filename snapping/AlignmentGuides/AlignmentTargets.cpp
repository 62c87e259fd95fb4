#include "snapping/AlignmentGuides/AlignmentTargets.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <unordered_set>

#include "DocEngine/DrawModel.h"
#include "DocEngine/Guidelines.h"
#include "DocEngine/ObjectCalls.h"
#include "Math/Rounding.h"
#include "snapping/ObjectsInDrag.h"

namespace AlignmentTargets {
namespace {

bool IsGroupLike(const WNodeHandle& node) {
    const int type = node.GetTreeType();
    return type == TREE_GROUP || type == TREE_LINK_GROUP;
}

// The layers whose objects align: the page's visible layers but the guides and grid.
bool LayerTakesPart(const WNodeHandle& layer) {
    return layer.GetTreeType() == TREE_LAYER && layer.GetVisible() && !layer.IsLayerGuides() && !layer.IsLayerGrid();
}

// The object that stands for a node found by the index: itself with
// "Snap to Group Child", else the object under its layer that holds it;
// null when it takes no part (hidden, a guideline, or on a layer that
// takes none).
WNodeHandle Participant(const CDrawModel& model, const WNodeHandle& node, bool groupChild) {
    if (IsGuidelineNode(model, node)) return WNodeHandle();
    WNodeHandle top = node;
    for (WNodeHandle up = model.GetParent(node); up; up = model.GetParent(up)) {
        if (!top.GetVisible()) return WNodeHandle();
        if (up.GetTreeType() == TREE_LAYER) return LayerTakesPart(up) ? (groupChild ? node : top) : WNodeHandle();
        top = up;
    }
    return WNodeHandle();
}

// The walk below a layer or a group, members of groups with "Snap to Group Child".
void Walk(const CDrawModel& model, const WNodeHandle& parent, bool groupChild, const ObjectsInDrag* inDrag,
          std::vector<WNodeHandle>& objects) {
    for (WNodeHandle node = model.GetFirstChild(parent); node; node = model.GetNext(node)) {
        if (!node.GetVisible() || IsGuidelineNode(model, node) || (inDrag && inDrag->Holds(model, node))) continue;
        if (groupChild && IsGroupLike(node)) Walk(model, node, groupChild, inDrag, objects);
        else objects.push_back(node);
    }
}

// The groups right under the page's layers that take part. The list is
// kept while the tree stays as it was: a drag asks again and again.
const std::vector<WNodeHandle>& TopLevelGroups(const CDrawModel& model, const WNodeHandle& page) {
    struct Kept {
        std::uint64_t stamp = 0;
        WNodeHandle page;
        std::vector<WNodeHandle> groups;
    };
    static Kept kept;  // the interface thread alone snaps
    if (kept.stamp == model.GetTreeStamp() && kept.page == page) return kept.groups;
    kept = Kept{model.GetTreeStamp(), page, {}};
    for (WNodeHandle layer = model.GetFirstChild(page); layer; layer = model.GetNext(layer)) {
        if (!LayerTakesPart(layer)) continue;
        for (WNodeHandle node = model.GetFirstChild(layer); node; node = model.GetNext(node))
            if (IsGroupLike(node)) kept.groups.push_back(node);
    }
    return kept.groups;
}

DrawBox ToBox(const RECT& r) { return DrawBox{double(r.left), double(r.bottom), double(r.right), double(r.top)}; }

// The areas whose objects can give a guide for the request.
std::vector<DrawBox> QueryAreas(const AlignmentRequest& request, const AlignmentSettings& settings) {
    constexpr double kFar = 1e300;
    const DrawBox view = request.visibleArea ? ToBox(*request.visibleArea) : DrawBox{-kFar, -kFar, kFar, kFar};
    const bool flat = !request.plane || request.plane->IsIdentity();
    const bool nearX = request.moving && (std::llabs(std::int64_t(request.cursor.x) - request.moving->left) <= 10 ||
                                          std::llabs(std::int64_t(request.cursor.x) - request.moving->right) <= 10);
    const bool nearY = request.moving && (std::llabs(std::int64_t(request.cursor.y) - request.moving->top) <= 10 ||
                                          std::llabs(std::int64_t(request.cursor.y) - request.moving->bottom) <= 10);
    const bool anywhere = request.reference && settings.dimensioning &&
                          ((request.options.heightMatching && nearY) || (request.options.widthMatching && nearX) ||
                           request.options.angleMatching);
    // Lines of another plane are slanted in the document: all in view then.
    if (!flat || anywhere) return {view};
    std::vector<double> xs{double(request.cursor.x)}, ys{double(request.cursor.y)};
    if (const std::optional<RECT>& r = request.moving) {
        xs.insert(xs.end(), {double(r->left), double(r->right), std::trunc((double(r->left) + r->right) / 2)});
        ys.insert(ys.end(), {double(r->top), double(r->bottom), std::trunc((double(r->top) + r->bottom) / 2)});
    }
    std::vector<double> xShifts{0}, yShifts{0};
    if (settings.useMargins) xShifts.insert(xShifts.end(), {double(request.marginX), -double(request.marginX)});
    if (settings.useMargins) yShifts.insert(yShifts.end(), {double(request.marginY), -double(request.marginY)});
    // One unit more than the radius: centres are halved and truncated.
    const double reach = double(request.radius) + 1;
    std::vector<DrawBox> areas;
    for (double x : xs)
        for (double shift : xShifts) areas.push_back({x + shift - reach, view.minY, x + shift + reach, view.maxY});
    for (double y : ys)
        for (double shift : yShifts) areas.push_back({view.minX, y + shift - reach, view.maxX, y + shift + reach});
    if (settings.spacing) {
        const RECT span = request.moving.value_or(RECT{request.cursor.x, request.cursor.y, request.cursor.x, request.cursor.y});
        areas.push_back({double(std::min(span.left, span.right)), view.minY, double(std::max(span.left, span.right)), view.maxY});
        areas.push_back({view.minX, double(std::min(span.top, span.bottom)), view.maxX, double(std::max(span.top, span.bottom))});
    }
    return areas;
}

bool BoxOf(const WNodeHandle& node, RECT& box) {
    double left, bottom, right, top;
    if (!node.GetObjectBBox(left, bottom, right, top)) return false;
    box = RECT{LONG(Math::ClampToInt(std::floor(left))), LONG(Math::ClampToInt(std::ceil(top))),
               LONG(Math::ClampToInt(std::ceil(right))), LONG(Math::ClampToInt(std::floor(bottom)))};
    return true;
}

}  // namespace

std::vector<WNodeHandle> ByWalk(const CDrawModel& model, const WNodeHandle& page, const AlignmentSettings& settings,
                                const ObjectsInDrag* inDrag) {
    std::vector<WNodeHandle> objects;
    for (WNodeHandle layer = model.GetFirstChild(page); layer; layer = model.GetNext(layer))
        if (LayerTakesPart(layer)) Walk(model, layer, settings.groupChild, inDrag, objects);
    return objects;
}

std::vector<WNodeHandle> NearRequest(const CDrawModel& model, const WNodeHandle& page, const AlignmentRequest& request,
                                     const AlignmentSettings& settings) {
    std::unordered_set<WNodeHandle> seen;
    std::vector<WNodeHandle> found;
    auto add = [&](const WNodeHandle& node) {
        if (!node || (request.inDrag && request.inDrag->Holds(model, node))) return;
        if (seen.insert(node).second) found.push_back(node);
    };
    for (const DrawBox& area : QueryAreas(request, settings))
        for (const WNodeHandle& leaf : model.ObjectsMeeting(area, page)) add(Participant(model, leaf, settings.groupChild));
    // A group's centre or span can meet a line or band that none of its
    // members meets; groups have no box in the index, so each is offered.
    if (!settings.groupChild)
        for (const WNodeHandle& group : TopLevelGroups(model, page))
            if (group.GetVisible()) add(group);
    return model.InStackingOrder(found);
}

void Search(CAlignmentSearch& search, const CDrawModel& model, const WNodeHandle& page, const AlignmentRequest& request,
            const AlignmentSettings& settings, bool useIndex) {
    search.Begin(request, settings);
    if (settings.on) {
        const std::vector<WNodeHandle> objects =
            useIndex ? NearRequest(model, page, request, settings) : ByWalk(model, page, settings, request.inDrag);
        for (const WNodeHandle& object : objects) {
            RECT box;
            if (!BoxOf(object, box)) continue;
            search.VisitObject(object.GetId(), box, OBJGetRotationAngle(object) * std::numbers::pi / 180);
        }
    }
    // Guidelines align only the edges of a moving rectangle, with guideline snapping.
    if (request.guidelineEdges && request.moving)
        for (const WNodeHandle& guideline : GetAllGuidelines(model))
            if (const std::optional<GUIDEENTRY> entry = GetGuideEntry(model, guideline)) search.VisitGuideline(guideline, *entry);
    search.FindSpacing();
}

}  // namespace AlignmentTargets
