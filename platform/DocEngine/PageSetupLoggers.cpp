/*
 * Records page-setup and facing-pages changes as typed transactions of the document. Each function
 * packs its values into the record type that belongs to the transaction kind, passes it to
 * LogTypedTransaction and reduces the outcome to 1 for success or 0 for failure.
 */
#include "DocEngine/PageSetupLoggers.h"

#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TypedLoggers.h"

// Copies the caller's record field by field into the transaction's own values, so the record
// itself is not changed.
int LogPageSetupTransaction(CDrawlibDoc* document, const PageSetupRecord& record) {
    PageSetupValues values;
    values.flags = record.flags;
    values.paperType = record.paperType;
    values.orientation = record.orientation;
    values.width = record.width;
    values.height = record.height;
    values.layout = record.layout;
    values.background = record.background;
    values.valueAfterBackground = record.valueAfterBackground;
    values.extra1 = record.extra1;
    values.extra2 = record.extra2;
    return LogTypedTransaction(document, TransactionKind::kPageSetup, 0, TransactionIid::kPageSetup, std::move(values), 1)
               ? 1
               : 0;
}

namespace {
// Shared by the on and off functions, which differ only in the last field of the values.
int LogFacing(CDrawlibDoc* document, int on) {
    return LogTypedTransaction(document, TransactionKind::kPageFacing, 0, TransactionIid::kPageFacing,
                               PageFacingValues{0, 0, on}, 1)
               ? 1
               : 0;
}
}  // namespace

int LogPageFacingOnTransaction(CDrawlibDoc* document) { return LogFacing(document, 1); }
int LogPageFacingOffTransaction(CDrawlibDoc* document) { return LogFacing(document, 0); }
