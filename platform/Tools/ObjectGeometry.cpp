#include "Tools/ObjectGeometry.h"

#include "DocEngine/ObjectBounds.h"

#include <algorithm>
#include <cmath>

namespace {

// Document rectangles here keep the smaller y as top.
DocumentRect FromMath(const Math::Rect& r) { return {r.left, r.bottom, r.right, r.top}; }

}  // namespace

DocumentRect DocumentRect::FromCorners(DocumentPoint a, DocumentPoint b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

std::optional<DocumentRect> ObjectBounds(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* data = model.GetData(node);
    if (!data || IsStructuralTreeType(data->treeType)) return std::nullopt;
    const std::optional<Math::Rect> box = ObjectDrawnBounds(model, node);
    return box ? std::optional(FromMath(*box)) : std::nullopt;
}

ObjectHitKind HitTestObject(const CDrawModel& model, const WNodeHandle& node, DocumentPoint p, double tolerance,
                            bool treatAllAsFilled) {
    return ObjectHitTest(model, node, {p.x, p.y}, tolerance, treatAllAsFilled);
}

bool HitsObject(const CDrawModel& model, const WNodeHandle& node, DocumentPoint p, double tolerance) {
    return HitTestObject(model, node, p, tolerance, true) != ObjectHitKind::None;
}

std::vector<WNodeHandle> PickableObjects(const CDrawModel& model) {
    std::vector<WNodeHandle> objects;
    const WNodeHandle page = model.GetActivePage();
    for (const WNodeHandle& layer : model.GetChildren(page)) {
        const NodeData* layerData = model.GetData(layer);
        if (!layerData || layerData->treeType != TREE_LAYER || (layerData->flags & (NODE_HIDDEN | NODE_LOCKED))) continue;
        for (const WNodeHandle& object : model.GetChildren(layer)) {
            const NodeData* data = model.GetData(object);
            if (!data || (data->flags & (NODE_HIDDEN | NODE_LOCKED)) || data->objectType == OBJ_GUIDELINE) continue;
            if (data->treeType == TREE_OBJECT || data->treeType == TREE_GROUP) objects.push_back(object);
        }
    }
    return objects;
}

WNodeHandle TopmostObjectAt(const CDrawModel& model, DocumentPoint p, double tolerance) {
    const std::vector<WNodeHandle> objects = PickableObjects(model);
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        if (HitsObject(model, *it, p, tolerance)) return *it;
    return WNodeHandle();
}

std::vector<WNodeHandle> ObjectsEnclosedBy(const CDrawModel& model, const DocumentRect& area) {
    std::vector<WNodeHandle> enclosed;
    for (const WNodeHandle& object : PickableObjects(model))
        if (auto r = ObjectBounds(model, object); r && area.Encloses(*r)) enclosed.push_back(object);
    return enclosed;
}
