/*
 * Works out axis-aligned boxes in document coordinates, for one node or for a whole subtree. The
 * subtree function asks for each node's own box in turn and joins the results, so groups and
 * layers add nothing themselves and count only through the objects under them.
 */
#include "DocEngine/ObjectWorldBounds.h"

#include <algorithm>

#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"

std::optional<DrawBox> ObjectWorldBounds(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* data = model.GetData(node);
    if (!data || data->treeType == TREE_GROUP || data->treeType == TREE_LINK_GROUP ||
        IsStructuralTreeType(data->treeType))
        return std::nullopt;
    // As drawn, outline included, so that a hit on the outline is found.
    if (data->objectType != OBJ_GUIDELINE)
        if (const std::optional<Math::Rect> box = ObjectDrawnBounds(model, node, true))
            return DrawBox{box->left, box->bottom, box->right, box->top};
    // A guideline, or a shape without extent, lies at its point.
    const MATRIX world = WorldMatrixOf(model, node);
    // The object's x and y are local, so they pass through the combined matrix. The box has no
    // extent, but it still meets a box that touches it because edges belong to a box.
    const double x = world.ApplyX(data->geometry.x, data->geometry.y), y = world.ApplyY(data->geometry.x, data->geometry.y);
    return DrawBox{x, y, x, y};
}

DrawBox UnionOf(const DrawBox& a, const DrawBox& b) {
    return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX), std::max(a.maxY, b.maxY)};
}

std::optional<DrawBox> SubtreeWorldBounds(const CDrawModel& model, const WNodeHandle& top) {
    std::optional<DrawBox> box = ObjectWorldBounds(model, top);
    // The first box found starts the union. Starting from a default DrawBox would pull the
    // document origin into the result.
    for (WNodeHandle node = model.GetNextInTree(top, top); node; node = model.GetNextInTree(node, top))
        if (const auto own = ObjectWorldBounds(model, node)) box = box ? UnionOf(*box, *own) : *own;
    return box;
}
