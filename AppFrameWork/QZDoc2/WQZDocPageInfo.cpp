#include <cmath>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/TransactionMgr.h"

namespace {
int32_t ToInternal(double length) { return static_cast<int32_t>(std::lround(length)); }
}  // namespace

void WQZDoc::GetPageInfo(WQZDoc* document, WPageInfo& info) {
    info.Initialize(document);
    if (!document) return;
    const CDocPrefs& prefs = document->GetDocPrefs();
    info.paperType = prefs.GetPaperType();
    info.portrait = prefs.GetLandscape() ? 0 : 1;
    info.paperWidth = ToInternal(prefs.GetPageWidth());
    info.paperHeight = ToInternal(prefs.GetPageHeight());
    // TODO: layouts of several pages to a sheet divide the paper.
    info.pageWidth = info.paperWidth;
    info.pageHeight = info.paperHeight;
    info.facingPages = prefs.GetFacingPages() ? 1 : 0;
    info.facingStartOn = prefs.GetFacingPagesStartOn();
    info.layoutType = prefs.GetPageLayoutType();
}

// The page size and orientation change the document's default page as one
// undoable page-setup step, which the views follow.
// TODO: carry the two extra values, with the background and the page frame,
// and the other settings in the step.
void WQZDoc::SetPageInfo(WQZDoc* document, const WPageInfo& changed, const WPageInfo& current, int, int) {
    if (!document || changed == current) return;
    CDocPrefs& prefs = document->GetDocPrefs();
    prefs.SetPaperType(changed.paperType);
    if (TRANSACTION* transaction = TRACreateTransaction(document, PageTransactionKind::kPageSetup, L"Page Setup")) {
        const bool set = prefs.SetPageSize(changed.pageWidth, changed.pageHeight) && prefs.SetLandscape(changed.portrait == 0);
        if (set) TRALogTransaction(transaction);
        else TRACancelTransaction(transaction);
    }
    prefs.SetFacingPages(changed.facingPages != 0);
    prefs.SetFacingPagesStartOn(changed.facingStartOn);
    prefs.SetPageLayoutType(static_cast<short>(changed.layoutType));
    document->SetModifiedFlag(true);
}
