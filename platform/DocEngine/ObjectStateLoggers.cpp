/*
 * Hides, shows and renames given objects, making its checks before it opens a transaction, so a
 * call that has nothing to change opens none. Hiding and showing share one routine that first
 * gathers the objects whose flag differs from the wanted state. Nodes outside the model and
 * structural nodes do not count as objects.
 */
#include "DocEngine/ObjectStateLoggers.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace {

CDrawModel* ModelOf(CDrawlibDoc* document) { return document ? document->GetDrawModel() : nullptr; }

const NodeData* ObjectData(CDrawModel* model, const WNodeHandle& node) {
    const NodeData* data = model && model->Contains(node) ? model->GetData(node) : nullptr;
    return data && !IsStructuralTreeType(data->treeType) ? data : nullptr;
}

bool SetHidden(CDrawlibDoc* document, const std::vector<WNodeHandle>& objects, bool hidden) {
    CDrawModel* model = ModelOf(document);
    std::vector<WNodeHandle> changing;
    // A node listed twice is gathered twice, which is harmless because setting the flag again
    // gives the same result.
    for (const WNodeHandle& node : objects)
        if (const NodeData* data = ObjectData(model, node); data && ((data->flags & NODE_HIDDEN) != 0) != hidden)
            changing.push_back(node);
    if (changing.empty()) return false;
    TRANSACTION* transaction =
        TRACreateTransaction(document, hidden ? TransactionKind::kHideObjects : TransactionKind::kShowObjects);
    if (!transaction) return false;
    for (const WNodeHandle& node : changing)
        model->ModifyData(node, [hidden](NodeData& d) { d.flags = hidden ? d.flags | NODE_HIDDEN : d.flags & ~NODE_HIDDEN; });
    return TRALogTransaction(transaction);
}

}  // namespace

bool LogShowObject(CDrawlibDoc* document, const std::vector<WNodeHandle>& objects) {
    return SetHidden(document, objects, false);
}

bool LogHideObject(CDrawlibDoc* document, const std::vector<WNodeHandle>& objects) {
    return SetHidden(document, objects, true);
}

bool LogObjectRename(CDrawlibDoc* document, const WNodeHandle& object, const QvoString& name) {
    CDrawModel* model = ModelOf(document);
    const NodeData* data = ObjectData(model, object);
    // Length is counted in UTF-16 units, so a character outside the basic plane counts as two. The
    // limit of 4095 units plus a two-byte terminator fills 8192 bytes.
    if (!data || name.Utf16Length() > kMaxObjectNameLength) return false;
    if (data->name == name) return true;
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kObjectRename);
    if (!transaction) return false;
    if (!model->ModifyData(object, [&](NodeData& d) { d.name = name; })) {
        // Cancelling here keeps a failed change from leaving the transaction open.
        TRACancelTransaction(transaction);
        return false;
    }
    return TRALogTransaction(transaction);
}
