/*
 * Changes the orientation of the current page by editing a copy of its page record and applying it
 * with ApplyPageSizeItem, which is told through changeBits what changed. Both functions return
 * false without a document or a current page.
 */
#include "datasources/PageData/PageOrientation.h"

#include <utility>

#include "AppFunctionalCore/ToolbarItems/WTBItemsInfo.h"
#include "DocEngine/PageFunctions.h"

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
    // Swaps only sides that contradict the new orientation; a square page keeps its size and is
    // marked for orientation alone.
    if ((landscape && record.width < record.height) || (!landscape && record.width > record.height)) {
        std::swap(record.width, record.height);
        record.changeBits |= kPageChangeSize;
    }
    return ApplyPageSizeItem(document, record);
}
