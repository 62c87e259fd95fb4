/*
 * Checks that the node is in the document's drawing and passes the rename to the logger for its
 * kind, so no transaction is made here. The drawing's root cannot be renamed and answers false.
 */
#include "DocEngine/NodeRename.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/LayerLoggers.h"
#include "DocEngine/ObjectStateLoggers.h"

bool LogNodeRenameTransaction(CDrawlibDoc* document, const WNodeHandle& node, const QvoString& name) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* data = model && model->Contains(node) ? model->GetData(node) : nullptr;
    if (!data || data->treeType == TREE_DOCUMENT) return false;
    if (data->treeType == TREE_LAYER || data->treeType == TREE_PAGE) return LogLayerRenameTransaction(document, node, name);
    return LogObjectRename(document, node, name);
}
