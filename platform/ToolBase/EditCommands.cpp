/*
 * Carries out undo, redo, repeat and delete on a document. Delete gathers the unlocked selected
 * nodes and removes them in one transaction, which is cancelled if a removal fails. Repeat looks
 * up the kind of the last undoable step in a table of performers, which must have been registered
 * beforehand.
 */
#include "ToolBase/EditCommands.h"

#include <map>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace {

// A local static is built on first use, so performers can be registered even during static
// initialisation.
std::map<int, RepeatPerformer>& Performers() {
    static std::map<int, RepeatPerformer> performers;
    return performers;
}

bool IsDeletable(const NodeData& data) {
    return !IsStructuralTreeType(data.treeType) && !(data.flags & NODE_LOCKED) && data.lockKind != LOCK_ALL &&
           data.lockKind != LOCK_INTERNAL;
}

}  // namespace

bool SMDelStandardResponse(CDrawlibDoc* document, int, const QvoString& undoName) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return false;
    std::vector<WNodeHandle> doomed;
    for (const WNodeHandle& node : model->GetSelection())
        if (const NodeData* data = model->GetData(node); data && IsDeletable(*data)) doomed.push_back(node);
    // Checked before the transaction is created, so a selection with nothing deletable adds no
    // undo step.
    if (doomed.empty()) return false;
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kDelete, undoName);
    if (!transaction) return false;
    for (const WNodeHandle& node : doomed) {
        // A node may have gone with a deleted group above it.
        if (CDrawModel::IsAlive(node) && !model->DeleteNode(node)) {
            TRACancelTransaction(transaction);
            return false;
        }
    }
    return TRALogTransaction(transaction);
}

// Registering a kind again replaces its earlier performer.
void SMRegisterRepeatPerformer(int kind, RepeatPerformer performer) { Performers()[kind] = std::move(performer); }

int SMGetRepeatableKind(CDrawlibDoc* document) {
    CTransactionMgr* manager = document ? document->GetTransactionMgr() : nullptr;
    const int kind = manager && manager->CanUndo() ? manager->GetUndoType() : 0;
    // Zero stands for nothing to repeat, whether the step is missing, not repeatable or without a
    // performer.
    return IsRepeatableTransactionKind(kind) && Performers().count(kind) ? kind : 0;
}

bool SMRepeat(CDrawlibDoc* document) {
    const int kind = SMGetRepeatableKind(document);
    // A nonzero kind is known to be in the table, so the index operator does not insert an empty
    // performer.
    return kind != 0 && Performers()[kind](*document);
}

bool SMRunEditCommand(CDrawlibDoc* document, uint32_t command) {
    if (!document) return false;
    switch (command) {
    case EditCommand::kUndo: return TRAUndo(document);
    case EditCommand::kRedo: return TRARedo(document);
    case EditCommand::kRepeat: return SMRepeat(document);
    case EditCommand::kDelete: return SMDelStandardResponse(document, 1);
    default: return false;
    }
}
