/*
 * Checks document, selection and target layer before opening a transaction, so a refused call
 * leaves nothing to log or cancel.
 */
#include "DocEngine/LayerMoveLogger.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"

bool LogLayerMoveTo(CDrawlibDoc* document, const WNodeHandle& layer) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || model->GetSelectionCount() == 0) return false;
    const NodeData* target = model->GetData(layer);
    if (!target || target->treeType != TREE_LAYER || !model->Contains(layer)) return false;
    TRANSACTION* transaction = TRACreateTransaction(document, kLayerMoveTransaction, L"Move to Layer");
    if (!transaction) return false;
    const std::vector<WNodeHandle> selection = model->GetSelection();
    // Cancelling would give back an enclosing transaction too: what can move,
    // moves.
    bool allMoved = true;
    // MoveNode stands left of the && so that it runs for each object even after an earlier one has
    // failed.
    for (const WNodeHandle& node : selection) allMoved = model->MoveNode(node, layer) && allMoved;
    return TRALogTransaction(transaction) && allMoved;
}
