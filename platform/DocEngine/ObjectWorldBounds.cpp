#include "DocEngine/ObjectWorldBounds.h"

#include <algorithm>

#include "DocEngine/DrawModel.h"

namespace {

void Unite(std::optional<DrawBox>& box, double x, double y) {
    if (!box) box = DrawBox{x, y, x, y};
    box->minX = std::min(box->minX, x), box->minY = std::min(box->minY, y);
    box->maxX = std::max(box->maxX, x), box->maxY = std::max(box->maxY, y);
}

}  // namespace

std::optional<DrawBox> ObjectWorldBounds(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* data = model.GetData(node);
    if (!data || data->treeType == TREE_GROUP || data->treeType == TREE_LINK_GROUP ||
        IsStructuralTreeType(data->treeType))
        return std::nullopt;
    MATRIX world = data->matrix;
    for (WNodeHandle up = model.GetParent(node); up; up = model.GetParent(up)) world = world.Then(model.GetData(up)->matrix);
    const Geometry& g = data->geometry;
    std::optional<DrawBox> box;
    auto add = [&](double x, double y) { Unite(box, world.ApplyX(x, y), world.ApplyY(x, y)); };
    switch (data->objectType) {
    case OBJ_CURVE:
        for (const CurveNode& n : g.path.nodes()) add(n.x, n.y);
        break;
    case OBJ_GUIDELINE:
        add(g.x, g.y);
        break;
    default:
        add(g.x, g.y), add(g.x + g.w, g.y), add(g.x, g.y + g.h), add(g.x + g.w, g.y + g.h);
        break;
    }
    return box;
}
