/*
 * Answers questions about a document's pages and layers and creates pages, by passing each call on
 * to the document's drawing model. A null document or one without a drawing is accepted and gives
 * a null handle, a default value, 0 or -1. Only PAGE_CreateNode changes the drawing, and it takes
 * care of the transaction that this needs.
 */
#include "DocEngine/PageFunctions.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TransactionKinds.h"

WNodeHandle PAGE_GetNode(CDrawlibDoc* document, int index) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return WNodeHandle();
    // The special numbers are sorted out first, because GetPage is meant for real page numbers and
    // 0.
    if (index == kPageCurrent) return model->GetActivePage();
    if (index == kPageDesktop) return model->GetMasterPage();
    return model->GetPage(index);
}

WNodeHandle PAGE_GetCurrentPage(CDrawlibDoc* document) { return PAGE_GetNode(document, kPageCurrent); }

int PAGE_GetPageNums(CDrawlibDoc* document, const WNodeHandle& node) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    // Contains comes first, so a handle from another drawing or a deleted node gives -1 and is not
    // looked up.
    return model && model->Contains(node) ? model->GetPageIndex(model->GetPageOf(node)) : -1;
}

PageProperties PAGE_GetPaperSize(CDrawlibDoc* document, const WNodeHandle& node) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return PageProperties{};
    // A node outside this drawing is replaced by a null handle, which asks the model for its
    // default size.
    return model->GetPageSize(model->Contains(node) ? model->GetPageOf(node) : WNodeHandle());
}

int PAGE_GetPaperOrientation(CDrawlibDoc* document, const WNodeHandle& node) {
    return PAGE_GetPaperSize(document, node).landscape ? 2 : 1;
}

int PAGE_GetNumPages(CDrawlibDoc* document) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    return model ? model->GetPageCount() : 0;
}

WNodeHandle PAGE_CreateNode(CDrawlibDoc* document, const WNodeHandle& previous, int, bool) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return WNodeHandle();
    // The new page follows this number. With three pages and a null `previous` it is 3 and the new
    // page becomes page 4; a node without a page number gives a negative value and is refused.
    int after = previous.IsNull() ? model->GetPageCount() : model->GetPageIndex(previous);
    if (after < 0) return WNodeHandle();
    // When a transaction is already recording, the insertion joins it and closing it stays with
    // the caller. Otherwise one is opened here, since the change has to be undoable.
    bool own = !model->IsRecording();
    TRANSACTION* transaction = own ? TRACreateTransaction(document, TransactionKind::kPageCreate) : nullptr;
    if (own && !transaction) return WNodeHandle();
    WNodeHandle page = model->InsertPage(after);
    // Closed even when InsertPage returned null, so that no transaction of this function stays
    // open.
    if (own) TRALogTransaction(transaction);
    return page;
}

WNodeHandle GetActiveLayer(CDrawlibDoc* document) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    return model ? model->GetActiveLayer() : WNodeHandle();
}

WNodeHandle GetTopLayer(CDrawlibDoc* document) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    // Children run from bottom to top, so the last child of the page is its top layer.
    return model ? model->GetLastChild(model->GetActivePage()) : WNodeHandle();
}

WNodeHandle FirstDisplayChild(const WNodeHandle& node) {
    CDrawModel* model = CDrawModel::ModelOf(node);
    return model ? model->GetFirstChild(node) : WNodeHandle();
}
