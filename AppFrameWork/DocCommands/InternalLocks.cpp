/*
 * Releases parts whose lockKind is LOCK_INTERNAL, all in one transaction. ReleaseInternalLocks
 * first gathers the locked nodes from the selection and its plain groups, then runs Release on
 * each. Release works through the selection, as the commands it calls take just the document, so
 * the caller saves the selection beforehand and builds the final one itself.
 */
#include "AppFrameWork/DocCommands/InternalLocks.h"

#include <algorithm>

#include "AppFrameWork/DocCommands/ClearEffect.h"
#include "AppFrameWork/DocCommands/DocumentEdits.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace InternalLocks {

namespace {

// A link group has a tree type of its own and is not plain, so the searches do not descend into
// it.
bool IsPlainGroup(const NodeData* data) { return data && data->treeType == TREE_GROUP; }
bool IsLocked(const NodeData* data) { return data && data->lockKind == LOCK_INTERNAL; }

// The internally locked nodes of the selection, and the ones below its plain groups.
std::vector<WNodeHandle> LockedInSelection(const CDrawModel& model) {
    std::vector<WNodeHandle> locked;
    for (const WNodeHandle& node : model.GetSelection()) {
        const NodeData* data = model.GetData(node);
        // The lock is tested before the group type, so a selected plain group that is locked is
        // listed itself and its children are not searched. CollectInternallyLockedChildren tests
        // in the opposite order.
        if (IsLocked(data)) locked.push_back(node);
        else if (IsPlainGroup(data)) CollectInternallyLockedChildren(model, node, locked);
    }
    return locked;
}

// One locked node released; what it became is added to `released`.
bool Release(CDrawlibDoc& document, CDrawModel& model, const WNodeHandle& node, bool& separated,
             std::vector<WNodeHandle>& released) {
    // SeparateLinks and ConvertToCurves find their object through the selection, so the node must
    // be the sole one selected.
    model.ReplaceSelection({node});
    if (model.GetData(node)->treeType == TREE_LINK_GROUP) {
        if (!model.ModifyData(node, [](NodeData& data) { data.lockKind = LOCK_NONE; })) return false;
        if (!ClearEffect::SeparateLinks(document)) return false;
        separated = true;
    } else {
        // The lock goes first, so the conversion meets an unlocked object. One that cannot be
        // converted is left merely unlocked, which still counts as success.
        if (!model.ModifyData(node, [](NodeData& data) { data.lockKind = LOCK_NONE; })) return false;
        if (DocumentEdits::CanConvertToCurves(document) && !DocumentEdits::ConvertToCurves(document)) return false;
    }
    // The commands may have put other nodes in place of this one; the selection they leave tells
    // what it became.
    const std::vector<WNodeHandle> now = model.GetSelection();
    released.insert(released.end(), now.begin(), now.end());
    return true;
}

}  // namespace

void CollectInternallyLockedChildren(const CDrawModel& model, const WNodeHandle& group, std::vector<WNodeHandle>& out) {
    for (const WNodeHandle& child : model.GetChildren(group)) {
        const NodeData* data = model.GetData(child);
        if (IsPlainGroup(data)) CollectInternallyLockedChildren(model, child, out);
        else if (IsLocked(data)) out.push_back(child);
    }
}

int ReleaseInternalLocks(CDrawlibDoc& document) {
    CDrawModel* model = document.GetDrawModel();
    if (!model) return 0;
    const std::vector<WNodeHandle> locked = LockedInSelection(*model);
    if (locked.empty()) return 0;
    // A copy is needed because Release overwrites the selection for each node.
    const std::vector<WNodeHandle> selection = model->GetSelection();
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kReleaseInternalLocks);
    if (!transaction) return 0;
    // What stays selected: the selection without the released nodes, then
    // what each selected one became.
    std::vector<WNodeHandle> reselect;
    for (const WNodeHandle& node : selection)
        if (std::find(locked.begin(), locked.end(), node) == locked.end()) reselect.push_back(node);
    bool separated = false;
    for (const WNodeHandle& node : locked) {
        // Results from inside a group are not selected, as the group still is. With locked A and a
        // group G holding locked P selected, the list starts as {G}, gains what A became, and
        // skips what P became.
        const bool wasSelected = std::find(selection.begin(), selection.end(), node) != selection.end();
        std::vector<WNodeHandle> released;
        if (!Release(document, *model, node, separated, released)) {
            TRACancelTransaction(transaction);
            // Release has moved the selection to a single node, so the former one is put back
            // explicitly after the cancel.
            model->ReplaceSelection(selection);
            return 0;
        }
        if (wasSelected) reselect.insert(reselect.end(), released.begin(), released.end());
    }
    model->ReplaceSelection(reselect);
    if (!TRALogTransaction(transaction)) return 0;
    // A 0 does not tell failure from success: it also comes back when locks were lifted but no
    // link group was separated.
    return separated ? 1 : 0;
}

}  // namespace InternalLocks
