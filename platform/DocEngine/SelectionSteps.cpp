/*
 * Applies an edit to the selection in two passes: the first tries it on copies to pick the
 * targets, the second changes the model inside one transaction.
 */
#include "DocEngine/SelectionSteps.h"

#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EnginePerformers.h"
#include "DocEngine/TransactionMgr.h"

bool ChangeSelectedObjects(CDrawlibDoc* document, int kind, const std::function<bool(NodeData&)>& change) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return false;
    std::vector<WNodeHandle> targets;
    for (const WNodeHandle& node : model->GetSelection()) {
        const NodeData* data = model->GetData(node);
        if (!data || data->treeType != TREE_OBJECT || IsUserLocked(*data)) continue;
        NodeData copy = *data;
        // `change` runs again on the real data below, so it must give the same result both times.
        if (change(copy) && !(copy == *data)) targets.push_back(node);
    }
    // Leaves before a transaction exists, so no empty step is logged.
    if (targets.empty()) return false;
    TRANSACTION* transaction = TRACreateTransaction(document, kind);
    if (!transaction) return false;
    for (const WNodeHandle& node : targets)
        if (!model->ModifyData(node, [&](NodeData& data) { change(data); })) {
            TRACancelTransaction(transaction);
            return false;
        }
    return TRALogTransaction(transaction);
}
