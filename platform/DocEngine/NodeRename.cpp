#include "DocEngine/NodeRename.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/LayerLoggers.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

bool LogNodeRenameTransaction(CDrawlibDoc* document, const WNodeHandle& node, const QvoString& name) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* data = model && model->Contains(node) ? model->GetData(node) : nullptr;
    if (!data || data->treeType == TREE_DOCUMENT) return false;
    if (data->treeType == TREE_LAYER || data->treeType == TREE_PAGE) return LogLayerRenameTransaction(document, node, name);
    const QvoString cut = name.length() > std::size_t(kMaxObjectNameLength) ? name.Left(kMaxObjectNameLength) : name;
    if (data->name == cut) return true;
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kObjectRename);
    if (!transaction) return false;
    if (!model->ModifyData(node, [&](NodeData& d) { d.name = cut; })) {
        TRACancelTransaction(transaction);
        return false;
    }
    return TRALogTransaction(transaction);
}
