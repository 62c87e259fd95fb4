/*
 * Answers questions about the object tree from a node handle alone. Each function first finds the
 * model that owns the node and then asks it; without a model the answer is a null handle, false or
 * 0. Nothing is stored here and the tree is not changed.
 */
#include "DocEngine/TreeFunctions.h"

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
    if (!model || !types || count <= 0 || model->GetData(group)->treeType != TREE_GROUP) return false;
    bool any = false;
    // Walks the whole subtree, with the group as its bound, so nested objects are tested too.
    for (WNodeHandle node = model->GetFirstChild(group); node; node = model->GetNextInTree(node, group)) {
        const NodeData& data = *model->GetData(node);
        // A nested group is passed over because the walk goes on into its children. With only
        // rectangles listed, a group holding a rectangle and an inner group with an ellipse fails
        // at the ellipse.
        if (data.treeType == TREE_GROUP) continue;
        if (std::find(types, types + count, static_cast<int>(data.objectType)) == types + count) return false;
        any = true;
    }
    // Stays false when no object was met, so an empty group, or one holding only empty groups,
    // does not count as a match.
    return any;
}

namespace {
// Shared guard of the one-step walks below: the step runs only when the node has a model. It runs
// before Walk returns, so the lambdas can hold the node by reference.
template <class Step>
WNodeHandle Walk(const WNodeHandle& node, Step step) {
    CDrawModel* model = CDrawModel::ModelOf(node);
    return model ? step(*model) : WNodeHandle();
}
}  // namespace

WNodeHandle TRMFirstChild(const WNodeHandle& node) { return Walk(node, [&](CDrawModel& m) { return m.GetFirstChild(node); }); }
WNodeHandle TRMLastChild(const WNodeHandle& node) { return Walk(node, [&](CDrawModel& m) { return m.GetLastChild(node); }); }
WNodeHandle TRMPrevNode(const WNodeHandle& node) { return Walk(node, [&](CDrawModel& m) { return m.GetPrevious(node); }); }
WNodeHandle TRMParent(const WNodeHandle& node, int) { return Walk(node, [&](CDrawModel& m) { return m.GetParent(node); }); }

// Counts direct children by stepping through the siblings; the cost grows with their number, and
// grandchildren are not counted.
int TRMGetNumChildren(const WNodeHandle& node) {
    CDrawModel* model = CDrawModel::ModelOf(node);
    int count = 0;
    if (model)
        for (WNodeHandle child = model->GetFirstChild(node); child; child = model->GetNext(child)) ++count;
    return count;
}

bool TRMNodeSelected(const WNodeHandle& node, int mode) {
    CDrawModel* model = CDrawModel::ModelOf(node);
    if (!model) return false;
    if (mode != 3) return model->IsSelected(node);
    // Climbs from the node through its parents and stops at the first structural node. For an
    // unselected object in a selected group, mode 0 answers false and mode 3 true.
    for (WNodeHandle n = node; n && !IsStructuralTreeType(model->GetData(n)->treeType); n = model->GetParent(n))
        if (model->IsSelected(n)) return true;
    return false;
}

bool TRMIsObjInGroup(const WNodeHandle& node) {
    CDrawModel* model = CDrawModel::ModelOf(node);
    if (!model) return false;
    // The direct parent is enough: an object nested deeper has an inner group as its parent. Link
    // groups count as groups here.
    const WNodeHandle parent = model->GetParent(node);
    const NodeData* data = model->GetData(parent);
    return data && (data->treeType == TREE_GROUP || data->treeType == TREE_LINK_GROUP);
}
