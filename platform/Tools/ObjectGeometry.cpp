#include "Tools/ObjectGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

DocumentPoint Apply(const MATRIX& m, double x, double y) { return {m.ApplyX(x, y), m.ApplyY(x, y)}; }

void Unite(std::optional<DocumentRect>& into, const DocumentRect& r) {
    if (!into) {
        into = r;
        return;
    }
    into->left = std::min(into->left, r.left), into->top = std::min(into->top, r.top);
    into->right = std::max(into->right, r.right), into->bottom = std::max(into->bottom, r.bottom);
}

// The object's box in its own coordinates.
std::optional<DocumentRect> LocalBounds(const NodeData& data) {
    const Geometry& g = data.geometry;
    switch (data.objectType) {
    case OBJ_RECTANGLE:
    case OBJ_ELLIPSE:
        return DocumentRect::FromCorners({g.x, g.y}, {g.x + g.w, g.y + g.h});
    case OBJ_CURVE: {
        // The box of the points the curve passes through, as the view draws it.
        std::optional<DocumentRect> r;
        for (const CurveNode& n : g.path.nodes())
            if (n.kind != CurveNode::Control) Unite(r, DocumentRect{n.x, n.y, n.x, n.y});
        return r;
    }
    case OBJ_PARAGRAPH_TEXT: {
        // Text is its box until text layout comes; without one, its estimate.
        const double w = g.w > 0 ? g.w : DocUnits::FromPoints(g.text->base.size) * 0.6 * g.text->text.GetLength();
        const double h = g.h > 0 ? g.h : DocUnits::FromPoints(g.text->base.size);
        return DocumentRect::FromCorners({g.x, g.y}, {g.x + w, g.y + h});
    }
    case OBJ_BITMAP_IMAGE:
        return DocumentRect::FromCorners({g.x, g.y}, {g.x + g.w, g.y + g.h});
    default:
        return std::nullopt;
    }
}

}  // namespace

DocumentRect DocumentRect::FromCorners(DocumentPoint a, DocumentPoint b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

std::optional<DocumentRect> ObjectBounds(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* data = model.GetData(node);
    if (!data) return std::nullopt;
    if (data->treeType == TREE_GROUP) {
        std::optional<DocumentRect> all;
        for (const WNodeHandle& child : model.GetChildren(node))
            if (auto r = ObjectBounds(model, child)) Unite(all, *r);
        return all;
    }
    if (data->treeType != TREE_OBJECT) return std::nullopt;
    const auto local = LocalBounds(*data);
    if (!local) return std::nullopt;
    std::optional<DocumentRect> box;
    for (DocumentPoint corner : {DocumentPoint{local->left, local->top}, DocumentPoint{local->right, local->top},
                                 DocumentPoint{local->left, local->bottom}, DocumentPoint{local->right, local->bottom}}) {
        const DocumentPoint p = Apply(data->matrix, corner.x, corner.y);
        Unite(box, DocumentRect{p.x, p.y, p.x, p.y});
    }
    return box;
}

bool HitsObject(const CDrawModel& model, const WNodeHandle& node, DocumentPoint p, double tolerance) {
    const NodeData* data = model.GetData(node);
    if (!data || (data->flags & NODE_HIDDEN)) return false;
    if (data->treeType == TREE_GROUP) {
        for (const WNodeHandle& child : model.GetChildren(node))
            if (HitsObject(model, child, p, tolerance)) return true;
        return false;
    }
    const auto bounds = ObjectBounds(model, node);
    if (!bounds || !bounds->Grown(tolerance).Contains(p)) return false;
    if (data->objectType != OBJ_ELLIPSE) return true;
    // An ellipse is hit inside its outline only, not in the corners of its box.
    const auto inverse = data->matrix.Inverse();
    if (!inverse) return true;
    const Geometry& g = data->geometry;
    const DocumentPoint local = Apply(*inverse, p.x, p.y);
    const double rx = std::fabs(g.w) / 2 + tolerance, ry = std::fabs(g.h) / 2 + tolerance;
    const double dx = (local.x - (g.x + g.w / 2)) / rx, dy = (local.y - (g.y + g.h / 2)) / ry;
    return dx * dx + dy * dy <= 1.0;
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
