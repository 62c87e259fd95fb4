/*
 * Restacks the selected objects next to a target by moving them under the target's parent within
 * one transaction. ArrangeAround does the work for both directions: it checks the target, lists
 * the selection in drawing order, picks one node to insert before and moves the objects there one
 * by one. MoveNodeKeepingPlace corrects an object's matrix when its parent changes and needs a
 * transaction already open.
 */
#include "DocEngine/ArrangeAroundObject.h"

#include <unordered_set>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace {

bool IsObjectNode(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* data = model.GetData(node);
    return data && !IsStructuralTreeType(data->treeType);
}

// The selected objects in drawing order, bottom first.
std::vector<WNodeHandle> SelectedInDrawingOrder(const CDrawModel& model) {
    const std::vector<WNodeHandle> selection = model.GetSelection();
    const std::unordered_set<WNodeHandle> wanted(selection.begin(), selection.end());
    std::vector<WNodeHandle> ordered;
    const WNodeHandle root = model.GetRoot();
    // The walk follows the tree, not the order of selecting, and stops early once it has found as
    // many objects as were selected.
    for (WNodeHandle node = model.GetNextInTree(root, root); node && ordered.size() < wanted.size();
         node = model.GetNextInTree(node, root))
        if (wanted.count(node) && IsObjectNode(model, node)) ordered.push_back(node);
    return ordered;
}

bool LiesInSelection(const CDrawModel& model, WNodeHandle node) {
    // The search starts at the node itself, so a selected target is caught as well as one inside a
    // selected group, which could not be moved under its own descendant.
    for (; node; node = model.GetParent(node))
        if (model.IsSelected(node)) return true;
    return false;
}

bool ArrangeAround(CDrawlibDoc* document, const WNodeHandle& target, bool inFront) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || !model->Contains(target) || !IsObjectNode(*model, target) || LiesInSelection(*model, target))
        return false;
    const std::vector<WNodeHandle> moving = SelectedInDrawingOrder(*model);
    if (moving.empty()) return false;
    const int kind = inFront ? TransactionKind::kArrangeInFrontOfObject : TransactionKind::kArrangeBehindObject;
    TRANSACTION* transaction = TRACreateTransaction(document, kind);
    if (!transaction) return false;
    const WNodeHandle parent = model->GetParent(target);
    // Bottom first, each just below the same node: they keep their order.
    // That node is none of them (one may lie just in front of the target).
    const std::unordered_set<WNodeHandle> moved(moving.begin(), moving.end());
    // With T, A, B, C from bottom to top, target T and A and C selected, the next node A is itself
    // moving, so B is used. The result is T, A, C, B. Behind the target no skipping happens, as
    // the target is not selected.
    WNodeHandle before = inFront ? model->GetNext(target) : target;
    while (before && moved.count(before)) before = model->GetNext(before);
    for (const WNodeHandle& node : moving)
        if (!MoveNodeKeepingPlace(*model, node, parent, before)) {
            // One object that cannot be moved cancels the step for all of them.
            TRACancelTransaction(transaction);
            return false;
        }
    return TRALogTransaction(transaction);
}

}  // namespace

bool MoveNodeKeepingPlace(CDrawModel& model, const WNodeHandle& node, const WNodeHandle& parent,
                          const WNodeHandle& before) {
    const WNodeHandle oldParent = model.GetParent(node);
    if (oldParent != parent) {
        const MATRIX from = WorldMatrixOf(model, oldParent), to = WorldMatrixOf(model, parent);
        if (!(from == to)) {
            // The change is the old parent's matrix followed by the inverse of the new one. If the
            // old parent shifts by 10 and the new by 30, an object at 5 moves by -20 to -15 and is
            // still drawn at 15. A matrix without an inverse makes the move fail.
            const std::optional<MATRIX> back = to.Inverse();
            if (!back || !model.Transform(node, from.Then(*back))) return false;
        }
    }
    return model.MoveNode(node, parent, before);
}

bool LogArrangeInFrontOfObject(CDrawlibDoc* document, const WNodeHandle& target) {
    return ArrangeAround(document, target, true);
}

bool LogArrangeBehindObject(CDrawlibDoc* document, const WNodeHandle& target) {
    return ArrangeAround(document, target, false);
}
