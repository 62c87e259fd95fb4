// Page operations: reordering, renaming, inserting and deleting pages (the
// page sorter's) and changing a page's size, each one undoable transaction
// of the document.
#pragma once

#include "DocEngine/DrawTypes.h"
#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"
#include "DocEngine/TransactionKinds.h"

class CDrawlibDoc;

// Transaction kinds of the page changes (the catalogue's).
namespace PageTransactionKind {
inline constexpr int kRename = TransactionKind::kLayerRename;
inline constexpr int kCreate = TransactionKind::kPageCreate;
inline constexpr int kDelete = TransactionKind::kPageDelete;
inline constexpr int kPageSetup = TransactionKind::kPageSetup;
inline constexpr int kReorder = TransactionKind::kPageMove;
inline constexpr int kOrientation = TransactionKind::kPageOrientation;
inline constexpr int kSize = TransactionKind::kPageSize;
}  // namespace PageTransactionKind

// The page's name; empty for a page without one or a page that is not there.
QvoString PAGE_GetName(CDrawlibDoc* document, int page);
// Renames page `page` (1-based); an empty name clears it. False for a page
// that is not there or when the transaction could not be made.
bool RenamePage(CDrawlibDoc* document, int page, const QvoString& name);
// Deletes `count` pages from `page` on; the last page is never deleted.
bool LogPageDeleteTransaction(CDrawlibDoc* document, int page, int count);
// Inserts `count` new pages before (or after) page `page`, of `size` when
// given (else the document's); false when none could be made (the document
// would hold more than the most pages) or the size is not positive.
bool InsertPages(CDrawlibDoc* document, int page, bool before, int count, const PageProperties* size = nullptr);
// Moves page `from` before (or after) page `to`. The page keeps its name and
// its layers with their objects; its node is a new one.
bool MovePageTo(CDrawlibDoc* document, int from, int to, bool before);
// Gives the page (the root: the document's default page) its size and
// orientation in one step (an orientation step when only that changes);
// true when it has them already. False for a node that is no page, a size
// that is not positive, or when the transaction could not be made.
bool LogPageSizeTransaction(CDrawlibDoc* document, const WNodeHandle& page, const PageProperties& size);
// Makes the page the active one (its top layer the active layer).
bool SetActivePageNumber(CDrawlibDoc* document, int page);
// The active page's number (0 without a drawing).
int GetActivePageNumber(CDrawlibDoc* document);
