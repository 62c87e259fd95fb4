#include "datasources/PageData/PageOperations.h"

#include <utility>

#include "AppFunctionalCore/ToolbarItems/WTBItemsInfo.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocPrefs.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/PageSetupLoggers.h"
#include "DocEngine/PageSteps.h"
#include "DocEngine/TransactionMgr.h"

bool SetPageOrientation(CDrawlibDoc* document, int orientation) {
    if (!document || !PAGE_GetCurrentPage(document)) return false;
    WPropPage record = GetPageSizeItemInfo(document);
    record.changeBits = kPageChangeOrientation;
    record.orientation = orientation != 0 ? 1 : 0;
    return ApplyPageSizeItem(document, record);
}

bool TogglePageOrientation(CDrawlibDoc* document) {
    if (!document || !PAGE_GetCurrentPage(document)) return false;
    WPropPage record = GetPageSizeItemInfo(document);
    record.changeBits = kPageChangeOrientation;
    record.orientation = record.orientation == 1 ? 0 : 1;
    const bool landscape = record.orientation == 1;
    if ((landscape && record.width < record.height) || (!landscape && record.width > record.height)) {
        std::swap(record.width, record.height);
        record.changeBits |= kPageChangeSize;
    }
    return ApplyPageSizeItem(document, record);
}

bool CopyPageTo(CDrawlibDoc* document, int page, int target) {
    const int pages = document ? PAGE_GetNumPages(document) : 0;
    if (page < 1 || page > pages || target < 1 || target > pages || pages >= CDrawModel::kMaxPages) return false;
    document->GetDrawModel()->DeselectAll();
    CTransactionGrouper group(document->GetTransactionMgr(), L"Copy Page");
    if (!group.Start()) return false;
    const bool facing = CDocPrefs(*document).GetFacingPages();
    if (facing && !LogPageFacingOffTransaction(document)) return false;
    // The copy comes before its page, so it is page `page` afterwards.
    if (!LogDuplicatePageTransaction(document, page, true, true)) return false;
    const int to = target > page ? target + 1 : target;
    if (to != page && !MovePageTo(document, page, to, true)) return false;
    if (facing && !LogPageFacingOnTransaction(document)) return false;
    return group.Commit();
}
