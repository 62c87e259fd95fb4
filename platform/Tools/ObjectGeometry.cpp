/*
 * Answers where objects lie and which of them a point or marquee picks, reading the model without
 * changing it. Point and marquee queries take candidates from the engine's index, lift each to the
 * object or group standing directly on a layer, drop repeats, and only then test the exact
 * geometry. Hidden or locked layers and objects fall out during the lifting.
 */
#include "Tools/ObjectGeometry.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "DocEngine/ObjectBounds.h"

namespace {

DocumentRect FromMath(const Math::Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

DocumentRect DocumentRect::FromCorners(DocumentPoint a, DocumentPoint b) {
    // The larger y becomes the top because y grows upwards: corners (10, 20) and (4, 50) give left
    // 4, top 50, right 10, bottom 20.
    return {std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y)};
}

std::optional<DocumentRect> ObjectBounds(const CDrawModel& model, const WNodeHandle& node, bool withOutline) {
    const NodeData* data = model.GetData(node);
    // Structural nodes get no box of their own, even when objects lie below them.
    if (!data || IsStructuralTreeType(data->treeType)) return std::nullopt;
    const std::optional<Math::Rect> box = ObjectDrawnBounds(model, node, withOutline);
    return box ? std::optional(FromMath(*box)) : std::nullopt;
}

std::optional<DocumentRect> ObjectsBounds(const CDrawModel& model, const std::vector<WNodeHandle>& nodes,
                                          bool withOutline) {
    // Starts empty rather than as a zero rectangle, which would pull the origin into every union.
    std::optional<DocumentRect> all;
    for (const WNodeHandle& node : nodes)
        if (const std::optional<DocumentRect> box = ObjectBounds(model, node, withOutline))
            all = all ? all->Union(*box) : *box;
    return all;
}

ObjectHitKind HitTestObject(const CDrawModel& model, const WNodeHandle& node, DocumentPoint p, double tolerance,
                            bool treatAllAsFilled) {
    return ObjectHitTest(model, node, {p.x, p.y}, tolerance, treatAllAsFilled);
}

bool HitsObject(const CDrawModel& model, const WNodeHandle& node, DocumentPoint p, double tolerance) {
    return HitTestObject(model, node, p, tolerance, true) != ObjectHitKind::None;
}

namespace {

bool PickableLayer(const NodeData* layer) {
    // A null layer is simply not pickable, so callers may pass GetData's result unchecked.
    return layer && layer->treeType == TREE_LAYER && !(layer->flags & (NODE_HIDDEN | NODE_LOCKED));
}

bool PickableObject(const NodeData* data) {
    return data && !(data->flags & (NODE_HIDDEN | NODE_LOCKED)) && data->objectType != OBJ_GUIDELINE &&
           (data->treeType == TREE_OBJECT || data->treeType == TREE_GROUP);
}

// The pickable object on a layer that holds `node` (the node itself, or the
// group around it); null when there is none.
WNodeHandle PickableHolder(const CDrawModel& model, WNodeHandle node) {
    // `node` trails one step behind `parent`, so when the parent is a layer, `node` is the
    // top-level object. A shape in a group inside another group on a layer yields the outer group.
    // Only the flags of that object and its layer are tested, not those of nodes passed on the
    // way.
    for (WNodeHandle parent = model.GetParent(node); parent; node = parent, parent = model.GetParent(node)) {
        const NodeData* data = model.GetData(parent);
        if (data->treeType == TREE_LAYER) return PickableLayer(data) && PickableObject(model.GetData(node)) ? node : WNodeHandle();
    }
    // The climb ran out of parents without meeting a layer.
    return WNodeHandle();
}

// The pickable objects holding the candidates, each once, in the
// candidates' order (bottom to top).
std::vector<WNodeHandle> Holders(const CDrawModel& model, const std::vector<WNodeHandle>& candidates) {
    std::vector<WNodeHandle> holders;
    std::unordered_set<WNodeHandle> seen;
    for (const WNodeHandle& node : candidates) {
        const WNodeHandle holder = PickableHolder(model, node);
        // insert reports true only the first time: candidates A1, A2 and B, with A1 and A2 in
        // group A, give A and B.
        if (holder && seen.insert(holder).second) holders.push_back(holder);
    }
    return holders;
}

}  // namespace

std::vector<WNodeHandle> UnlockedSelection(const CDrawModel& model) {
    std::vector<WNodeHandle> nodes;
    for (const WNodeHandle& node : model.GetSelection()) {
        const NodeData* data = model.GetData(node);
        // Nodes without data are dropped along with the locked ones.
        if (data && !(data->flags & NODE_LOCKED)) nodes.push_back(node);
    }
    return nodes;
}

std::vector<WNodeHandle> PickableObjects(const CDrawModel& model) {
    std::vector<WNodeHandle> objects;
    const WNodeHandle page = model.GetActivePage();
    for (const WNodeHandle& layer : model.GetChildren(page)) {
        if (!PickableLayer(model.GetData(layer))) continue;
        for (const WNodeHandle& object : model.GetChildren(layer))
            if (PickableObject(model.GetData(object))) objects.push_back(object);
    }
    return objects;
}

// Both questions start from the engine's spatial index, so their cost does
// not grow with the drawing.
WNodeHandle TopmostObjectAt(const CDrawModel& model, DocumentPoint p, double tolerance) {
    const std::vector<WNodeHandle> holders = Holders(model, model.ObjectsAt(p.x, p.y, tolerance, model.GetActivePage()));
    // Walks from the top down, so the first hit is the topmost. The exact test is repeated on the
    // whole holder, as the index only proposes candidates.
    for (auto it = holders.rbegin(); it != holders.rend(); ++it)
        if (HitsObject(model, *it, p, tolerance)) return *it;
    return WNodeHandle();
}

std::vector<WNodeHandle> ObjectsEnclosedBy(const CDrawModel& model, const DocumentRect& area) {
    std::vector<WNodeHandle> enclosed;
    // DrawBox is filled with bottom before top, the reverse of DocumentRect's order.
    const DrawBox box{area.left, area.bottom, area.right, area.top};
    // Meeting the marquee is not enough. A group found through one member is tested with the box
    // around all its members, so it stays out if another member sticks out. Edges that coincide
    // count as inside, and the outline's width is left out of the test.
    for (const WNodeHandle& object : Holders(model, model.ObjectsMeeting(box, model.GetActivePage())))
        if (auto r = ObjectBounds(model, object); r && area.Encloses(*r)) enclosed.push_back(object);
    return enclosed;
}
