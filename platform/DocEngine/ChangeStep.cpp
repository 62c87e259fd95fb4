/*
 * Runs the caller's edit between creating and logging a transaction. With no drawing or no
 * transaction the edit is never called; otherwise the answer after a successful edit is the
 * logging's own.
 */
#include "DocEngine/ChangeStep.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"

bool LogChangeInOneStep(CDrawlibDoc& document, int kind, const std::function<bool(CDrawModel&)>& change,
                        const QvoString& name) {
    CDrawModel* model = document.GetDrawModel();
    TRANSACTION* transaction = model ? TRACreateTransaction(&document, kind, name) : nullptr;
    if (!transaction) return false;
    if (!change(*model)) {
        TRACancelTransaction(transaction);
        return false;
    }
    return TRALogTransaction(transaction);
}
