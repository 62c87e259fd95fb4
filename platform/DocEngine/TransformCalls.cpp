/*
 * Reads and changes the matrix of one node through the model that holds it.
 */
#include "DocEngine/TransformCalls.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TransactionKinds.h"

bool TRFGetLinearTransfos(const WNodeHandle& node, MATRIX& matrix) {
    CDrawModel* model = CDrawModel::ModelOf(node);
    const NodeData* data = model ? model->GetData(node) : nullptr;
    matrix = data ? data->matrix : MATRIX();
    return data != nullptr;
}

MATRIX TRFGetLinearTransfos(const WNodeHandle& node) {
    MATRIX matrix;
    TRFGetLinearTransfos(node, matrix);
    return matrix;
}

bool TRFApplyMatrix(CDrawlibDoc* document, const WNodeHandle& node, const MATRIX& matrix) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* data = model ? model->GetData(node) : nullptr;
    // Structural nodes are refused before any transaction is opened, so a refusal leaves nothing
    // to close.
    if (!data || IsStructuralTreeType(data->treeType)) return false;
    // While the model is recording, the change joins the open transaction; a second one here would
    // split the caller's step.
    if (model->IsRecording()) return model->Transform(node, matrix);
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kTransform);
    if (!transaction) return false;
    // The change has to fall between creating and logging the transaction to be part of its step.
    model->Transform(node, matrix);
    TRALogTransaction(transaction);
    return true;
}
