/*
 * Answers questions about tree nodes by finding the model that owns a handle and passing the call
 * on. A handle without a model gives a null handle or false.
 */
#include "Transaction/TreeFunctions.h"

#include <algorithm>

#include "DocEngine/DrawModel.h"

WNodeHandle TRMNextNode(const WNodeHandle& node) {
    CDrawModel* model = CDrawModel::ModelOf(node);
    return model ? model->GetNext(node) : WNodeHandle();
}

bool TRMNodeSelected(const WNodeHandle& node) {
    CDrawModel* model = CDrawModel::ModelOf(node);
    return model && model->IsSelected(node);
}

WNodeHandle TRMNextSelected(const WNodeHandle& node) {
    CDrawModel* model = CDrawModel::ModelOf(node);
    return model ? model->GetNextSelected(node) : WNodeHandle();
}

bool TRMDoesGroupContainOnlyObjectsOfTypes(const WNodeHandle& group, const int* types, int count) {
    CDrawModel* model = CDrawModel::ModelOf(group);
    // The model is tested first because the tree type is read through it.
    if (!model || !types || count <= 0 || model->GetData(group)->treeType != TREE_GROUP) return false;
    bool any = false;
    for (WNodeHandle node = model->GetFirstChild(group); node; node = model->GetNextInTree(node, group)) {
        const NodeData& data = *model->GetData(node);
        if (data.treeType == TREE_GROUP) continue;
        // One object of an unlisted type settles the answer. With types {1, 3}, a group holding a
        // 1 and a subgroup with a 3 passes, while adding a 2 fails.
        if (std::find(types, types + count, static_cast<int>(data.objectType)) == types + count) return false;
        any = true;
    }
    // A group with no objects, or only empty groups inside, gives false.
    return any;
}
