/*
 * Makes document nodes inside a transaction and remembers them while a collection is open. The
 * list and the nesting depth are shared by the whole process: LogNewObject fills the list, and
 * RestoreSavedSelection later turns it into a selection.
 */
#include "StateMachine/NewObjects/NewObjectLog.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"

namespace {
std::vector<WNodeHandle> s_created;
int s_collecting = 0;
}  // namespace

WNodeHandle LogNewObject(CDrawlibDoc& document, const WNodeHandle& parent, const NodeData& data, bool select, int kind,
                         const QvoString& name) {
    CDrawModel* model = document.GetDrawModel();
    TRANSACTION* transaction = model ? TRACreateTransaction(&document, kind, name) : nullptr;
    if (!transaction) return WNodeHandle();
    const WNodeHandle made = model->CreateNode(parent, data);
    if (made.IsNull()) {
        // Cancelling closes the transaction opened above, so a failed creation leaves no step
        // behind.
        TRACancelTransaction(transaction);
        return made;
    }
    // Done before the transaction is logged, so that the selection change belongs to the same
    // step.
    if (select) model->ReplaceSelection({made});
    if (!TRALogTransaction(transaction)) return WNodeHandle();
    if (s_collecting) s_created.push_back(made);
    return made;
}

CreatedObjectsCollection::CreatedObjectsCollection() {
    // Only the outermost collection clears the list: depth 0 to 1 empties it, while a nested 1 to
    // 2 keeps what was gathered.
    if (!s_collecting++) s_created.clear();
}
CreatedObjectsCollection::~CreatedObjectsCollection() { --s_collecting; }

const std::vector<WNodeHandle>& CreatedObjects() { return s_created; }

void RestoreSavedSelection(CDrawlibDoc& document) {
    CDrawModel* model = document.GetDrawModel();
    if (!model) return;
    std::vector<WNodeHandle> selected;
    for (const WNodeHandle& node : s_created) {
        // Handles stay in the list after their nodes are gone, for example after an undo.
        if (!model->Contains(node)) continue;
        const NodeData* parent = model->GetData(model->GetParent(node));
        const bool inSymbols = parent && parent->treeType == TREE_LAYER && parent->layer.IsSet() && parent->layer.get().symbols;
        if (!inSymbols) selected.push_back(node);
    }
    model->ReplaceSelection(selected);
}
