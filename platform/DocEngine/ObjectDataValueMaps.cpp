/*
 * Applies a list of value changes, across differing objects and fields, within one transaction.
 */
#include "DocEngine/ObjectDataValueMaps.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectDataChanges.h"
#include "DocEngine/TransactionMgr.h"

bool LogObjectDataValuesTransaction(CDrawlibDoc* document, int kind, const std::vector<ObjectDataValueChange>& changes) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    TRANSACTION* transaction = model && !changes.empty() ? TRACreateTransaction(document, kind) : nullptr;
    if (!transaction) return false;
    bool changed = false;
    for (const ObjectDataValueChange& change : changes) {
        // A change for a node outside the model or an undefined field is skipped, and the rest are
        // still applied.
        if (!model->Contains(change.node) || !ObjectDataChanges::FindField(*model, change.field)) continue;
        changed = (change.value ? ObjectDataChanges::SetValue(*model, change.node, change.field, *change.value)
                                : ObjectDataChanges::EraseValue(*model, change.node, change.field)) ||
                  changed;
    }
    // Only a transaction at depth 1 is cancelled. Deeper down it is logged even when empty, and
    // the result is still false.
    if (!changed && transaction->manager->GetOpenDepth() == 1) {
        TRACancelTransaction(transaction);
        return false;
    }
    return TRALogTransaction(transaction) && changed;
}
