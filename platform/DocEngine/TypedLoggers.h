// Loggers of the typed transactions: each turns an operation's arguments
// into one transaction of its kind, gives the undo-text code of its
// variant, hands its values to the kind's parameter interface and logs it.
// The performer registered for the interface makes the change inside the
// open transaction, so undo gives back exactly what it did. Each answers 0
// (nothing logged, nothing changed) when the kind cannot be made (no
// performer), the interface is missing, the performer refuses, or the
// logging fails.
#pragma once

#include <vector>

#include "DocEngine/TransactionRecords.h"
#include "DocEngine/WNodeHandle.h"
#include "Utilities/Any.h"

class CDrawlibDoc;
struct TRANSACTION;

// The logging pattern the typed loggers share. A GUID_NULL interface: the
// kind takes no data (a performed kind is performed without any).
bool LogTypedTransaction(CDrawlibDoc* document, int kind, int undoTextCode, const GUID& iid, QvoUtils::Any values,
                         unsigned flags = 0, const std::vector<WNodeHandle>& nodes = {});
// Closes a transaction that made no change. Inside a caller's transaction
// it is logged empty: a cancel would give back the caller's changes too.
void ReleaseUnchangedTransaction(TRANSACTION* transaction);

// Locks: the nodes, or the selection when the list is empty.
bool LogObjectUnlockTransaction(CDrawlibDoc* document, const std::vector<WNodeHandle>& nodes);
bool LogLockObjectsTransaction(CDrawlibDoc* document, const std::vector<WNodeHandle>& nodes);
bool LogLockSelectionTransaction(CDrawlibDoc* document);

// Overprint of the selection's fill or outline: nonzero value on.
int LogFillOverprintTransaction(CDrawlibDoc* document, int value);
int LogOutlineOverprintTransaction(CDrawlibDoc* document, int value);

// The on-canvas text editor's record, as the text-edit interface takes it.
int LogTextEditTransactionRecord(CDrawlibDoc* document, QvoUtils::Any record);
// The import start mark (guidelines placed as one step).
int LogTransaction8(CDrawlibDoc* document);
// Stacking order of the selection within its layers and groups.
int LogArrangeToBackTransaction(CDrawlibDoc* document);
int LogArrangeForwardOneTransaction(CDrawlibDoc* document);
int LogArrangeBackOneTransaction(CDrawlibDoc* document);
int LogArrangeReverseTransaction(CDrawlibDoc* document);
int LogCloneRevertToMasterTransaction(CDrawlibDoc* document, const CloneUser& record);
// 1 before an ungroup-all runs, 0 after it.
int LogUngroupAllTransaction(CDrawlibDoc* document, int phase);
int LogUrlUpdateTransaction(CDrawlibDoc* document, int selector, UrlInfo info, UrlAltName altName);
// `replaced` null: the first selected object is replaced.
int LogObjectReplaceExTransaction(CDrawlibDoc* document, const WNodeHandle& replacement, QvoUtils::Any options,
                                  const WNodeHandle& replaced);
int LogTextReplaceTransaction(CDrawlibDoc* document, QvoUtils::Any record);
int LogPageCopyToTransaction(CDrawlibDoc* document, const WNodeHandle& layer);
int LogObjectStepRepeatTransaction(CDrawlibDoc* document, const StepRepeatValues& values);
