/*
 * Turns single operations into logged transactions. The typed loggers pack their arguments into
 * the record of their kind and pass through LogTypedTransaction, which creates the transaction,
 * has the registered performer make the change and then logs it. When the performer is missing or
 * refuses, the transaction is released as unchanged, so it never stays open.
 */
#include "DocEngine/TypedLoggers.h"

#include <utility>

#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TransactionParameters.h"

namespace {

int AsInt(bool logged) { return logged ? 1 : 0; }

}  // namespace

// Decides by the manager's open depth, which counts this transaction: at depth 1 it stands alone
// and is cancelled, at depth 2 or more it lies inside another and is logged. The transaction must
// not be null.
void ReleaseUnchangedTransaction(TRANSACTION* transaction) {
    if (transaction->manager->GetOpenDepth() > 1) TRALogTransaction(transaction);
    else TRACancelTransaction(transaction);
}

// Runs in a fixed order: create, set the undo text, perform, log. The values are consumed by the
// performer, while flags and nodes go only to the final logging call.
bool LogTypedTransaction(CDrawlibDoc* document, int kind, int undoTextCode, const GUID& iid, QvoUtils::Any values,
                         unsigned flags, const std::vector<WNodeHandle>& nodes) {
    TRANSACTION* transaction = TRACreateTransaction(document, kind);
    if (!transaction) return false;
    // Code 0 means no code is given, and the transaction keeps the undo text it was created with.
    if (undoTextCode) TRASetUndoTextCode(transaction, undoTextCode);
    // A real identifier takes the data path. With GUID_NULL only performed kinds need a performer;
    // other kinds are logged as they are, without a change made here.
    if (iid != GUID_NULL) {
        if (!TRAHasParameterInterface(transaction, iid) || !TRAPassParameter(transaction, iid, std::move(values))) {
            // Both failures must close the transaction before returning, or it would stay open
            // around whatever the caller does next.
            ReleaseUnchangedTransaction(transaction);
            return false;
        }
    } else if (IsPerformedTransactionKind(kind) && !TRAPerform(transaction)) {
        ReleaseUnchangedTransaction(transaction);
        return false;
    }
    return TRALogTransaction(transaction, flags, nodes);
}

namespace {

// The nodes travel twice: in the record for the performer and as the logged node list. Flag 1 goes
// with an empty list only; with two nodes the flag is 0 and both are listed.
bool LogLock(CDrawlibDoc* document, int state, int code, const std::vector<WNodeHandle>& nodes) {
    // An empty list is the selection, logged without nodes.
    return LogTypedTransaction(document, TransactionKind::kObjectLock, code, TransactionIid::kObjectLock,
                               ObjectLockValues{state, nodes}, nodes.empty() ? 1u : 0u, nodes);
}

// GUID_NULL sends the kind down the path without data, so the empty values are not looked at.
int LogParameterless(CDrawlibDoc* document, int kind, int code = 0, unsigned flags = 0) {
    return AsInt(LogTypedTransaction(document, kind, code, GUID_NULL, {}, flags));
}

}  // namespace

bool LogObjectUnlockTransaction(CDrawlibDoc* document, const std::vector<WNodeHandle>& nodes) {
    // Locking and unlocking share one kind, so unlocking brings its own undo-text code, while
    // locking passes 0.
    return LogLock(document, 0, UndoTextCode::kUnlock, nodes);
}

bool LogLockObjectsTransaction(CDrawlibDoc* document, const std::vector<WNodeHandle>& nodes) {
    return LogLock(document, 1, 0, nodes);
}

// The empty list is what makes LogLock work on the selection.
bool LogLockSelectionTransaction(CDrawlibDoc* document) { return LogLockObjectsTransaction(document, {}); }

int LogFillOverprintTransaction(CDrawlibDoc* document, int value) {
    // Fill and outline use the same kind and interface; the first record value tells them apart, 1
    // here and 0 for the outline, which also needs an undo-text code of its own.
    return AsInt(LogTypedTransaction(document, TransactionKind::kOverprint, 0, TransactionIid::kOverprint,
                                     OverprintValues{1, value}));
}

int LogOutlineOverprintTransaction(CDrawlibDoc* document, int value) {
    return AsInt(LogTypedTransaction(document, TransactionKind::kOverprint, UndoTextCode::kOverprintOutline,
                                     TransactionIid::kOverprint, OverprintValues{0, value}));
}

int LogTextEditTransactionRecord(CDrawlibDoc* document, QvoUtils::Any record) {
    // The record goes on as the caller packed it, so the performer must expect the caller's type
    // and not a struct from TransactionRecords.h. The text replacement below differs: it wraps its
    // record.
    return AsInt(LogTypedTransaction(document, TransactionKind::kTextEdit, UndoTextCode::kTextEdit,
                                     TransactionIid::kTextEdit, std::move(record)));
}

int LogTransaction8(CDrawlibDoc* document) {
    // Flag 1 is given without nodes, as when the selection is locked.
    return LogParameterless(document, TransactionKind::kImportStart, UndoTextCode::kImportStart, 1);
}

int LogArrangeToBackTransaction(CDrawlibDoc* document) {
    return LogParameterless(document, TransactionKind::kArrangeToBack);
}

int LogArrangeForwardOneTransaction(CDrawlibDoc* document) {
    return LogParameterless(document, TransactionKind::kArrangeForwardOne);
}

int LogArrangeBackOneTransaction(CDrawlibDoc* document) {
    return LogParameterless(document, TransactionKind::kArrangeBackOne);
}

int LogArrangeReverseTransaction(CDrawlibDoc* document) {
    return LogParameterless(document, TransactionKind::kArrangeReverse);
}

int LogCloneRevertToMasterTransaction(CDrawlibDoc* document, const CloneUser& record) {
    return AsInt(LogTypedTransaction(document, TransactionKind::kCloneRevertToMaster, 0,
                                     TransactionIid::kCloneRevertToMaster, CloneRevertValues{record}));
}

int LogUngroupAllTransaction(CDrawlibDoc* document, int phase) {
    // The phase goes only into the record; both marks are logged with the same kind and no
    // undo-text code.
    return AsInt(LogTypedTransaction(document, TransactionKind::kUngroupAll, 0, TransactionIid::kUngroupAll,
                                     UngroupAllValues{phase}));
}

int LogUrlUpdateTransaction(CDrawlibDoc* document, int selector, UrlInfo info, UrlAltName altName) {
    return AsInt(LogTypedTransaction(document, TransactionKind::kUrlUpdate, 0, TransactionIid::kUrlUpdate,
                                     UrlUpdateValues{selector, std::move(info), std::move(altName)}));
}

int LogObjectReplaceExTransaction(CDrawlibDoc* document, const WNodeHandle& replacement, QvoUtils::Any options,
                                  const WNodeHandle& replaced) {
    // Filled by position, so the order must follow the fields of ObjectReplaceValues; 1 and 0
    // repeat the defaults of first and second.
    ObjectReplaceValues values{replacement, std::move(options), 1, 0, replaced};
    // The node list and the flag must agree: a given node is listed and logged with flag 16, a
    // null one gives an empty list and flag 0.
    const std::vector<WNodeHandle> nodes = replaced.IsNull() ? std::vector<WNodeHandle>{} : std::vector{replaced};
    return AsInt(LogTypedTransaction(document, TransactionKind::kObjectReplaceEx, 0, TransactionIid::kObjectReplaceEx,
                                     std::move(values), replaced.IsNull() ? 0u : 16u, nodes));
}

int LogTextReplaceTransaction(CDrawlibDoc* document, QvoUtils::Any record) {
    // The caller's record becomes a member of TextReplaceValues, so the performer unpacks twice:
    // first the struct, then the record inside it.
    return AsInt(LogTypedTransaction(document, TransactionKind::kTextReplace, 0, TransactionIid::kTextReplace,
                                     TextReplaceValues{std::move(record)}));
}

int LogPageCopyToTransaction(CDrawlibDoc* document, const WNodeHandle& layer) {
    return AsInt(LogTypedTransaction(document, TransactionKind::kPageCopyTo, 0, TransactionIid::kPageCopyTo,
                                     PageCopyToValues{layer}));
}

int LogObjectStepRepeatTransaction(CDrawlibDoc* document, const StepRepeatValues& values) {
    // The values are copied into the transaction's data, so the caller's struct need not outlive
    // the call.
    return AsInt(LogTypedTransaction(document, TransactionKind::kObjectStepRepeat, 0, TransactionIid::kObjectStepRepeat,
                                     values));
}
