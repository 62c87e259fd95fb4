#include <cmath>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "datasources/PageData/PageOperations.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/PageSetupLoggers.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionRecords.h"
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

// The difference of the two records is one page-setup step of the drawing
// (paper, size and orientation where they changed; the page layout), which
// the views follow; equal records log nothing.
void WQZDoc::SetPageInfo(WQZDoc* document, const WPageInfo& changed, const WPageInfo& current, int extra1, int extra2) {
    if (!document || changed == current) return;
    PageSetupRecord record;
    record.paperType = current.paperType;
    record.orientation = current.portrait ? 0 : 1;
    record.width = current.pageWidth;
    record.height = current.pageHeight;
    auto& [paperChanged, orientationChanged, sizeChanged] = record.flags;
    if (changed.paperType != current.paperType) record.paperType = changed.paperType, paperChanged = 1;
    if (changed.pageWidth != current.pageWidth || changed.pageHeight != current.pageHeight) {
        const int landscape = changed.pageWidth > changed.pageHeight ? 1 : 0;
        if (landscape != record.orientation) record.orientation = landscape, orientationChanged = 1;
        record.width = changed.pageWidth, record.height = changed.pageHeight, sizeChanged = 1;
    }
    const int landscape = changed.portrait == 0 ? 1 : 0;
    if (landscape != record.orientation) record.orientation = landscape, orientationChanged = 1;
    record.layout[PageLayoutValue::kLayoutType] = changed.layoutType;
    record.layout[PageLayoutValue::kFacingPages] = changed.facingPages;
    record.layout[PageLayoutValue::kFacingStartOn] = changed.facingStartOn;
    record.extra1 = extra1, record.extra2 = extra2;
    CTransactionGrouper group(document->GetTransactionMgr(), TransactionUndoName(TransactionKind::kPageSetup));
    const bool opened = group.Start();
    if (!LogPageSetupTransaction(document, record)) return;
    // The frame goes round the page of the new size, in the same step.
    if (changed.addPageFrame && !AddPageFrame(document, record.width + 2, record.height + 2, changed.facingPages != 0))
        return;
    if (opened) group.Commit();
}
