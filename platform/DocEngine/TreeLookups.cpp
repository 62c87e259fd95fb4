/*
 * Finds the page or layer that holds a node by asking the node's own model.
 */
#include "DocEngine/TreeLookups.h"

#include "DocEngine/DrawModel.h"

WNodeHandle TRMGetPage(const WNodeHandle& node) {
    CDrawModel* model = CDrawModel::ModelOf(node);
    return model ? model->GetPageOf(node) : WNodeHandle();
}

WNodeHandle TRMGetLayer(const WNodeHandle& node) {
    CDrawModel* model = CDrawModel::ModelOf(node);
    return model ? model->GetLayerOf(node) : WNodeHandle();
}
