// Drawing objects for the find and replace tests: a shape of a kind with its
// fill and outline, one inch square.
#pragma once

#include <utility>

#include "DocEngine/DrawModel.h"

namespace FindTestShapes {

inline NodeData Shape(ObjectType type, Fill fill = Fill(), Outline outline = Outline()) {
    NodeData data;
    data.objectType = type;
    data.treeType = type == OBJ_GROUP ? TREE_GROUP : TREE_OBJECT;
    data.geometry.w = data.geometry.h = 254000;
    data.fill = std::move(fill);
    data.outline = std::move(outline);
    return data;
}

}  // namespace FindTestShapes
