/*
 * Changes the order, number, names and sizes of pages, with each change made as a single undoable
 * step, and selects the active page. The changing functions follow one pattern: check the
 * arguments against the model, return true at once when there is nothing to do, and otherwise hand
 * a lambda to InTransaction. The checks come before the transaction so that a refused call leaves
 * no step behind. Page numbers start at 1, and the master page is not accepted by number.
 */
#include "DocEngine/PageOrder.h"

#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/TransactionMgr.h"

namespace {

CDrawModel* ModelOf(CDrawlibDoc* document) { return document ? document->GetDrawModel() : nullptr; }

// Also covers a null model, so callers may use the model freely once this has returned true.
bool ValidPage(CDrawModel* model, int page) { return model && page >= 1 && page <= model->GetPageCount(); }

// Runs `change` inside one transaction; cancels it when the change fails.
template <typename Change>
bool InTransaction(CDrawlibDoc* document, int kind, const QvoString& name, Change change) {
    // The change runs only if a transaction could be opened; otherwise the drawing is left
    // untouched.
    TRANSACTION* transaction = TRACreateTransaction(document, kind, name);
    if (!transaction) return false;
    if (!change()) {
        // Inside a caller's group a cancel would undo the whole group: the
        // step is closed instead (the checks above keep it unchanged).
        if (transaction->manager->GetOpenDepth() > 1) TRALogTransaction(transaction);
        else TRACancelTransaction(transaction);
        return false;
    }
    return TRALogTransaction(transaction);
}

}  // namespace

QvoString PAGE_GetName(CDrawlibDoc* document, int page) {
    CDrawModel* model = ModelOf(document);
    if (!ValidPage(model, page)) return QvoString();
    const NodeData* data = model->GetData(model->GetPage(page));
    return data ? data->name : QvoString();
}

bool RenamePage(CDrawlibDoc* document, int page, const QvoString& name) {
    CDrawModel* model = ModelOf(document);
    if (!ValidPage(model, page)) return false;
    // An unchanged name counts as success without adding an empty step to the undo list.
    if (PAGE_GetName(document, page) == name) return true;
    const WNodeHandle node = model->GetPage(page);
    return InTransaction(document, PageTransactionKind::kRename, L"Rename Page",
                         [&] { return model->ModifyData(node, [&](NodeData& d) { d.name = name; }); });
}

bool LogPageSizeTransaction(CDrawlibDoc* document, const WNodeHandle& page, const PageProperties& size) {
    CDrawModel* model = ModelOf(document);
    const NodeData* data = model ? model->GetData(page) : nullptr;
    if (!data || (data->treeType != TREE_PAGE && data->treeType != TREE_DOCUMENT)) return false;
    const PageProperties now = model->GetPageSize(page);
    // A page with no size of its own only borrows the document's. Setting that same size still
    // goes through, because it gives the page its own copy, which no longer follows later changes
    // to the default.
    if (now == size && (data->treeType == TREE_DOCUMENT || data->page->width > 0)) return true;
    // Compares the stored sides only, so a change of the landscape flag alone is logged as an
    // orientation step.
    const bool turnOnly = now.width == size.width && now.height == size.height;
    return InTransaction(document, turnOnly ? PageTransactionKind::kOrientation : PageTransactionKind::kSize,
                         turnOnly ? L"Page Orientation" : L"Page Size", [&] { return model->SetPageSize(page, size); });
}

bool LogPageDeleteTransaction(CDrawlibDoc* document, int page, int count) {
    CDrawModel* model = ModelOf(document);
    // The last page to go is page + count - 1: deleting 2 pages from page 3 needs at least 4
    // pages.
    if (!ValidPage(model, page) || count < 1 || page + count - 1 > model->GetPageCount()) return false;
    // At least one page has to remain.
    if (count >= model->GetPageCount()) return false;
    return InTransaction(document, PageTransactionKind::kDelete, L"Delete Page", [&] {
        // The same number is deleted each time because the following pages move down: two rounds
        // at page 3 remove the former pages 3 and 4.
        for (int i = 0; i < count; ++i)
            if (!model->DeletePage(page)) return false;
        return true;
    });
}

bool InsertPages(CDrawlibDoc* document, int page, bool before, int count, const PageProperties* size) {
    CDrawModel* model = ModelOf(document);
    if (!ValidPage(model, page) || count < 1) return false;
    // Compared by subtraction, since adding a very large count to the page count could overflow.
    if (count > CDrawModel::kMaxPages - model->GetPageCount()) return false;
    if (size && !(size->width > 0 && size->height > 0)) return false;
    // A size equal to the root's is not written to the new pages, so they go on following the
    // document's default.
    const bool ownSize = size && !(*size == model->GetPageSize(model->GetRoot()));
    const int after = before ? page - 1 : page;
    return InTransaction(document, PageTransactionKind::kCreate, L"Insert Page", [&] {
        for (int i = 0; i < count; ++i) {
            // Counting up keeps the new pages together and in order: three pages inserted before
            // page 2 start with after = 1 and become pages 2, 3 and 4.
            const WNodeHandle made = model->InsertPage(after + i);
            if (made.IsNull() || (ownSize && !model->SetPageSize(made, *size))) return false;
        }
        return true;
    });
}

bool MovePageTo(CDrawlibDoc* document, int from, int to, bool before) {
    CDrawModel* model = ModelOf(document);
    if (!ValidPage(model, from) || !ValidPage(model, to)) return false;
    // The place in the order of the other pages where the page goes.
    int after = before ? to - 1 : to;
    // Taking the page out shifts the later ones down by one. Moving page 2 before page 4 starts
    // with 3 and ends with 2: the page goes after two of the others and becomes page 3. Moving a
    // page next to itself ends at from - 1, which the next test catches.
    if (after >= from) --after;
    if (after == from - 1) return true;  // already there
    const WNodeHandle old = model->GetPage(from);
    const NodeData* oldData = model->GetData(old);
    if (!oldData) return false;
    // Copied, not used through the pointer, because the change below alters the tree that the data
    // lives in.
    const NodeData data = *oldData;
    return InTransaction(document, PageTransactionKind::kReorder, L"Move Page", [&] {
        // Pages cannot be moved in the tree: a new page takes the old one's
        // content and layers, then the emptied page goes.
        const WNodeHandle root = model->GetRoot();
        // The old page still counts here, so a move towards the end has to step over it. For page
        // 2 moved before page 4, after is 2 and the index is 4: the new page goes in front of page
        // 4, and deleting the old one leaves it as page 3. A move to the end gives an index past
        // the last page, hence the null handle.
        const int index = after < from ? after + 1 : after + 2;  // before the deletion of `old`
        const WNodeHandle beforeNode = index <= model->GetPageCount() ? model->GetPage(index) : WNodeHandle();
        const WNodeHandle moved = model->CreateNode(root, data, beforeNode);
        if (moved.IsNull()) return false;
        for (const WNodeHandle& layer : model->GetChildren(old))
            if (!model->MoveNode(layer, moved)) return false;
        // This has to come last: the layers must have left the old page before it is deleted, or
        // they would go with it.
        return model->DeleteNode(old);
    });
}

bool SetActivePageNumber(CDrawlibDoc* document, int page) {
    CDrawModel* model = ModelOf(document);
    if (!ValidPage(model, page)) return false;
    const WNodeHandle node = model->GetPage(page);
    if (model->GetActivePage() == node) return true;
    // A page becomes active through its active layer. The search starts at the top layer and goes
    // down until the model accepts one; if it accepts none, the result is false. No transaction is
    // opened for this.
    for (WNodeHandle layer = model->GetLastChild(node); !layer.IsNull(); layer = model->GetPrevious(layer))
        if (model->SetActiveLayer(layer)) return true;
    return false;
}

int GetActivePageNumber(CDrawlibDoc* document) {
    CDrawModel* model = ModelOf(document);
    return model ? model->GetPageIndex(model->GetActivePage()) : 0;
}
