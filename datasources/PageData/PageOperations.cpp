/*
 * Changes pages of a document and adds frames around them, each call as one step or one group of
 * steps. The orientation functions edit a copy of the page record and hand it to
 * ApplyPageSizeItem, with changeBits naming the fields they changed. Copying logs several steps
 * inside a transaction group and commits only when each has worked. AddPageFrame asks
 * CurrentSpread which pages are shown and creates its rectangles in a single transaction.
 */
#include "datasources/PageData/PageOperations.h"

#include <utility>

#include "AppFunctionalCore/ToolbarItems/WTBItemsInfo.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocPrefs.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/PageSetupLoggers.h"
#include "DocEngine/PageSteps.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Math/Units.h"
#include "Win32/Environment.h"

bool SetPageOrientation(CDrawlibDoc* document, int orientation) {
    if (!document || !PAGE_GetCurrentPage(document)) return false;
    WPropPage record = GetPageSizeItemInfo(document);
    // Assigned rather than added, so orientation is the only change marked and the sides stay as
    // they are.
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
    // The sides are swapped only when they contradict the new orientation: a portrait 600 by 800
    // becomes a landscape 800 by 600, while a square page, or one already wider than high, keeps
    // its sides and changes orientation alone.
    if ((landscape && record.width < record.height) || (!landscape && record.width > record.height)) {
        std::swap(record.width, record.height);
        record.changeBits |= kPageChangeSize;
    }
    return ApplyPageSizeItem(document, record);
}

bool CopyPageTo(CDrawlibDoc* document, int page, int target) {
    const int pages = document ? PAGE_GetNumPages(document) : 0;
    // The copy adds a page, so a document already at kMaxPages is refused before anything is
    // logged.
    if (page < 1 || page > pages || target < 1 || target > pages || pages >= CDrawModel::kMaxPages) return false;
    document->GetDrawModel()->DeselectAll();
    CTransactionGrouper group(document->GetTransactionMgr(), L"Copy Page");
    if (!group.Start()) return false;
    const bool facing = CDocPrefs(*document).GetFacingPages();
    if (facing && !LogPageFacingOffTransaction(document)) return false;
    // The copy comes before its page, so it is page `page` afterwards.
    if (!LogDuplicatePageTransaction(document, page, true, true)) return false;
    // The copy pushes later pages up by one. Copying page 2 to the place of page 4 puts the copy
    // at 2, and the old page 4 is now 5, so 5 is the target. A target before the page keeps its
    // number, and a target equal to the page needs no move.
    const int to = target > page ? target + 1 : target;
    if (to != page && !MovePageTo(document, page, to, true)) return false;
    if (facing && !LogPageFacingOnTransaction(document)) return false;
    return group.Commit();
}

int CurrentSpread(CDrawlibDoc* document) {
    const int page = document ? GetActivePageNumber(document) : 0;
    if (page < 1) return 0;
    const int pages = PAGE_GetNumPages(document);
    const CDocPrefs prefs(*document);
    if (!prefs.GetFacingPages()) return page;
    const bool leftFirst = prefs.GetFacingPagesStartOn() != 0;
    // With the start on the right, odd pages are right-hand ones: page 5 gives left 4 and right 5.
    // Page 1 gives left 0, meaning none, and page 4 of 4 has no right-hand page because 5 is past
    // the end. With the start on the left, page 1 pairs with 2.
    const bool isLeft = (page % 2 == 1) == leftFirst;
    const int left = isLeft ? page : page - 1;
    const int right = isLeft ? page + 1 : page;
    return (left >= 1 ? left : 0) | ((right <= pages ? right : 0) << 16);
}

namespace {
struct FrameBox {
    double left, top, right, bottom;  // internal units
};

NodeData Frame(const FrameBox& box) {
    NodeData data;
    data.objectType = OBJ_RECTANGLE;
    // The y axis points up, so the origin is the bottom left corner and the height is top minus
    // bottom.
    data.geometry.x = DocUnits::FromInternal(box.left), data.geometry.y = DocUnits::FromInternal(box.bottom);
    data.geometry.w = DocUnits::FromInternal(box.right - box.left);
    data.geometry.h = DocUnits::FromInternal(box.top - box.bottom);
    return data;
}
}  // namespace

bool AddPageFrame(CDrawlibDoc* document, int width, int height, bool facing) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || width <= 0 || height <= 0) return false;
    const WNodeHandle layer = model->GetActiveLayer();
    if (!layer || !layer.IsLayerSelectable()) return false;
    const bool aroundSelection = (GetKeyState(VK_SHIFT) & 0x8000) && !model->GetSelection().empty();
    std::vector<FrameBox> boxes;  // the last one is selected
    if (aroundSelection) {
        Math::Rect box;
        for (const WNodeHandle& node : model->GetSelection())
            if (const auto bounds = ObjectDrawnBounds(*model, node)) box = box.Union(*bounds);
        if (box.IsEmpty()) return false;
        boxes.push_back({DocUnits::ToInternal(box.left), DocUnits::ToInternal(box.top), DocUnits::ToInternal(box.right),
                         DocUnits::ToInternal(box.bottom)});
    } else if (facing) {
        const int spread = CurrentSpread(document);
        const double top = height / 2, bottom = -(height / 2);  // halves truncated
        // With both pages the right-hand frame sits one unit inside its page.
        if (SpreadRight(spread) && SpreadLeft(spread)) boxes.push_back({1, top - 1, double(width) - 1, bottom + 1});
        else if (SpreadRight(spread)) boxes.push_back({0, top, double(width), bottom});
        // The spine is at x = 0, with the left-hand page on the negative side. Its box is added
        // last, so it is the one selected when both pages are shown.
        if (SpreadLeft(spread)) boxes.push_back({-double(width), top, 0, bottom});
    } else {
        boxes.push_back({-width / 2.0, height / 2.0, width / 2.0, -height / 2.0});
    }
    if (boxes.empty()) return false;
    TRANSACTION* step = TRACreateTransaction(document, TransactionKind::kObjectCreate);
    if (!step) return false;
    std::vector<WNodeHandle> made;
    for (const FrameBox& box : boxes) {
        // The first child is read again for each box, because the frame just made may have taken
        // that place.
        const WNodeHandle below = aroundSelection ? WNodeHandle() : model->GetFirstChild(layer);
        made.push_back(model->CreateNode(layer, Frame(box), below));
        if (made.back().IsNull()) {
            // Cancelling the whole step keeps a spread from ending up with only one of its two
            // frames.
            TRACancelTransaction(step);
            return false;
        }
    }
    model->DeselectAll();
    model->Select(made.back());
    return TRALogTransaction(step);
}
