#include "services/TextOperations/TextOperations.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionParameters.h"

TextObjectKind TextObjectKindOf(const WNodeHandle& node) {
    return node.GetObjectType() == OBJ_PARAGRAPH_TEXT ? TextObjectKind::Text : TextObjectKind::None;
}

int LogTextConvertTransaction(CDrawlibDoc* document, TextObjectKind kind) {
    if (kind == TextObjectKind::None) return 0;
    TRANSACTION* transaction = TRACreateTransaction(document, kTextConvertTransaction, L"Convert Text");
    if (!transaction) return 0;
    if (kind == TextObjectKind::Convertible) transaction->subKind = kTextConvertSubKind;
    TRALogTransaction(transaction);
    return 0;
}

int LogTextConvertTransaction(CDrawlibDoc* document, const WNodeHandle& node) {
    return LogTextConvertTransaction(document, TextObjectKindOf(node));
}

bool PickAndLogTextEditTransaction(CDrawlibDoc* document, const WNodeHandle& node, QvoUtils::Any& holder) {
    if (node.IsNull() || !holder.has_value()) return false;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    // A node of another document is no node of this one: nothing is taken.
    if (!model || !model->Contains(node)) return false;
    // The holder's data go to the transaction or nowhere.
    QvoUtils::Any data = std::move(holder);
    holder.reset();

    model->DeselectAll();
    model->Select(node);
    if (TextObjectKindOf(node) != TextObjectKind::Text) {
        // TODO: other objects take the edit on the selection
        // (LogTextEditTransactionRecord of the document commands).
        return false;
    }
    // Without the interface nothing is opened, so an enclosing transaction
    // is left as it is.
    if (!TRAOffersParameterInterface(kTextEditTransaction, IID_TextEditData)) return false;
    TRANSACTION* transaction = TRACreateTransaction(document, kTextEditTransaction, L"Edit Text");
    if (!transaction) return false;
    if (!TRAPassParameter(transaction, IID_TextEditData, std::move(data))) {
        TRACancelTransaction(transaction);
        return false;
    }
    return TRALogTransaction(transaction);
}
