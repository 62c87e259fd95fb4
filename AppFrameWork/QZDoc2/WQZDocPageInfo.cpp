#include <cmath>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/PageSetupLoggers.h"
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

// The page set-up is one undoable step of the drawing, which the views follow.
// TODO: carry the two extra values, with the background and the page frame.
void WQZDoc::SetPageInfo(WQZDoc* document, const WPageInfo& changed, const WPageInfo& current, int, int) {
    if (!document || changed == current) return;
    PageSetupRecord record;
    record.paperType = changed.paperType;
    record.orientation = changed.portrait == 0 ? 1 : 0;
    record.width = changed.pageWidth;
    record.height = changed.pageHeight;
    record.layout[PageLayoutValue::kLayoutType] = changed.layoutType;
    record.layout[PageLayoutValue::kFacingPages] = changed.facingPages;
    record.layout[PageLayoutValue::kFacingStartOn] = changed.facingStartOn;
    record.flags = {1, 1, 1};
    LogPageSetupTransaction(document, record);
}
