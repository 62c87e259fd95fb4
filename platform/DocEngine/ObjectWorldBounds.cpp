#include "DocEngine/ObjectWorldBounds.h"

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
    const double x = world.ApplyX(data->geometry.x, data->geometry.y), y = world.ApplyY(data->geometry.x, data->geometry.y);
    return DrawBox{x, y, x, y};
}
