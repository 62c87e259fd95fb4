/*
 * Tests the page sorter's manager by itself, with a fake document that records deletions and moves
 * and a fake host that counts notifications. Mouse events are passed to the manager's handlers at
 * points computed from the grid, and the tests then read the selection, the records, the drop
 * marker or the scroll position. When a test changes the fake document directly, it either builds
 * a new manager or tells the present one which pages came or went.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/PageSorter/WPageImageMgr.h"
#include "AppFrameWork/PageSorter/WPageImageDragDropMarker.h"
#include "PageSorterFakes.h"
#include "Win32/Gdi.h"

using PageSorterFakes::Document;
using PageSorterFakes::Host;

namespace {

// 150-pixel thumbnails in a 1000-pixel client: five columns of cells
// 150 wide and 196 high (a 46-pixel label) from (50, 50), 180 and 206 apart.
class PageSorterManager : public ::testing::Test {
protected:
    Host host;
    Document document{6};
    std::unique_ptr<WPageImageMgr> manager;

    // A test that changes the document's layout or page count calls this again to get records that
    // match.
    void Make() { manager = std::make_unique<WPageImageMgr>(&host, &document, 150); }
    void SetUp() override { Make(); }

    static POINT Corner(int page) { return POINT{50 + (page - 1) % 5 * 180, 50 + (page - 1) / 5 * 206}; }
    static POINT Image(int page) { return POINT{Corner(page).x + 75, Corner(page).y + 75}; }
    // 165 is 15 pixels below the 150-pixel image, within the 46 pixels of the label.
    static POINT Label(int page) { return POINT{Corner(page).x + 75, Corner(page).y + 165}; }
    void Click(int page, uint32_t keys = 0) {
        manager->OnLButtonDown(keys, Image(page));
        manager->OnLButtonUp(keys, Image(page));
    }
    std::vector<int> Selected() {
        std::vector<int> pages;
        manager->GetSelectedPages(pages);
        return pages;
    }
    void PaintOnce() {
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP bitmap = CreateCompatibleBitmap(dc, 1000, 800);
        HGDIOBJ old = SelectObject(dc, bitmap);
        manager->Paint(dc);
        // The bitmap is taken out of the device context first, because GDI does not delete a
        // bitmap that is still selected into one.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
};

TEST_F(PageSorterManager, ClicksSelectPagesAsTheModifiersSay) {
    Click(2);
    EXPECT_EQ(Selected(), (std::vector<int>{2}));
    EXPECT_EQ(document.active, 2);  // a selected page becomes the current one
    Click(4, WPageImageMgr::kCtrl);  // Ctrl adds at release
    EXPECT_EQ(Selected(), (std::vector<int>{2, 4}));
    Click(2, WPageImageMgr::kCtrl);  // and toggles off
    EXPECT_EQ(Selected(), (std::vector<int>{4}));
    Click(6, WPageImageMgr::kShift);  // a range from the last selected
    EXPECT_EQ(Selected(), (std::vector<int>{4, 5, 6}));
    // A press on one of several selected pages keeps the others until release.
    manager->OnLButtonDown(0, Image(5));
    EXPECT_EQ(manager->GetSelectedCount(), 3);
    // The release without a drag reduces the selection to the pressed page. Reducing it at the
    // press would make it impossible to drag several pages.
    manager->OnLButtonUp(0, Image(5));
    EXPECT_EQ(Selected(), (std::vector<int>{5}));
    EXPECT_GT(host.stateChanges, 0);
}

TEST_F(PageSorterManager, ShiftClickWithNothingSelectedSelectsFromTheFirstPage) {
    Click(3, WPageImageMgr::kShift);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3}));
}

TEST_F(PageSorterManager, ARightPressOnTheLabelNeitherSelectsNorShowsTheMenu) {
    manager->OnRButtonDown(0, Label(3));
    EXPECT_EQ(manager->GetSelectedCount(), 0);
    EXPECT_EQ(manager->GetDragState(), 0u);
    manager->OnRButtonUp(0, Label(3));
    EXPECT_EQ(host.contextMenus, 0);
    // The same press and release on the image shows the menu and makes page 3 the context page.
    manager->OnRButtonDown(0, Image(3));
    manager->OnRButtonUp(0, Image(3));
    EXPECT_EQ(host.contextMenus, 1);
    EXPECT_EQ(manager->GetContextPage(), 3u);
}

TEST_F(PageSorterManager, DeletingRemovesEverySelectedPageTheFirstSelectedToo) {
    Click(2);
    Click(4, WPageImageMgr::kCtrl);
    EXPECT_TRUE(manager->DeleteSelectedPages());
    EXPECT_EQ(document.deleted, (std::vector<int>{4, 2}));  // most recently selected first
    EXPECT_EQ(manager->GetRecordCount(), 4);
    EXPECT_EQ(manager->GetSelectedCount(), 0);
    EXPECT_EQ(document.groups, 1);
    // The remaining records are renumbered without gaps: old pages 1, 3, 5 and 6 are now 1 to 4.
    for (int page = 1; page <= 4; ++page) EXPECT_EQ(manager->GetRecord(page)->page, page);

    Click(1);  // one selected page is deleted too
    EXPECT_TRUE(manager->DeleteSelectedPages());
    EXPECT_EQ(manager->GetRecordCount(), 3);
}

TEST_F(PageSorterManager, AFailedDeletionKeepsThatPageSelectedAndReportsIt) {
    document.failDeletes = {2};
    Click(2);
    Click(5, WPageImageMgr::kCtrl);
    EXPECT_FALSE(manager->DeleteSelectedPages());
    // Page 5 was selected last and is deleted first. The failure at page 2 does not bring it back,
    // and page 2 keeps its number because the deleted page was behind it.
    EXPECT_EQ(document.deleted, (std::vector<int>{5}));
    EXPECT_EQ(Selected(), (std::vector<int>{2}));
}

TEST_F(PageSorterManager, ReleaseAtZeroLeavesTheManagerToItsOwner) {
    manager->AddRef();
    EXPECT_EQ(manager->Release(), 0u);
    // A further Release at zero stays at zero instead of wrapping round. The count does not decide
    // the manager's lifetime; the fixture's unique_ptr does.
    EXPECT_EQ(manager->Release(), 0u);
    EXPECT_EQ(manager->GetRecordCount(), 6);  // still alive; the fixture destroys it
    void* object = nullptr;
    EXPECT_EQ(manager->QueryInterface(IID_IPageImageManager, &object), S_OK);
    EXPECT_EQ(object, static_cast<IPageImageManager*>(manager.get()));
    // Gives back the reference that QueryInterface added.
    manager->Release();
}

TEST_F(PageSorterManager, TheFirstPaintSelectsTheCurrentPage) {
    // Set after the manager was made, so the selection shows that the current page is read at the
    // first paint.
    document.active = 3;
    PaintOnce();
    EXPECT_EQ(Selected(), (std::vector<int>{3}));
    EXPECT_EQ(host.stateChanges, 1);
    // A second paint must not select again or notify the host again.
    PaintOnce();
    EXPECT_EQ(host.stateChanges, 1);
}

TEST_F(PageSorterManager, FacingPagesRenderEachThumbnailOnce) {
    // With left true pages 1 and 2 form a spread; with false page 1 stands alone and 2 and 3 are
    // together.
    for (bool left : {true, false}) {
        document.SetFacing(true, left);
        Make();
        ASSERT_EQ(manager->GetRecordCount(), 6);
        // Both pages of a spread share its node.
        EXPECT_EQ(manager->GetRecord(left ? 1 : 2)->node, manager->GetRecord(left ? 2 : 3)->node);
        PaintOnce();
        PaintOnce();
        // Two paints give a count of 1 for each record, even where two records share a node, so
        // the image is kept from one paint to the next.
        for (int page = 1; page <= 6; ++page) EXPECT_EQ(manager->GetRecord(page)->GetRenderCount(), 1) << page;
    }
}

TEST_F(PageSorterManager, FacingPagesDeletedOrInsertedLeaveNoSelectionOfDestroyedRecords) {
    document.SetFacing(true, true);
    Make();
    Click(4);
    Click(5, WPageImageMgr::kCtrl);
    ASSERT_TRUE(document.DeletePage(2));
    // The document is changed first and the manager told afterwards. The selection is emptied
    // although pages 4 and 5 were not the ones deleted, because the old records are gone.
    manager->OnPagesDeleted(2, 1);
    EXPECT_EQ(manager->GetRecordCount(), 5);
    EXPECT_EQ(manager->GetSelectedCount(), 0);
    Click(5);
    document.InsertPages(1, false, 1);
    manager->OnPagesInserted(false, 1, 1);
    EXPECT_EQ(manager->GetRecordCount(), 6);
    EXPECT_EQ(manager->GetSelectedCount(), 0);
    EXPECT_TRUE(Selected().empty());
}

TEST_F(PageSorterManager, MovingASelectedPageMakesItTheMostRecentlySelected) {
    Click(2);
    Click(3, WPageImageMgr::kCtrl);
    manager->MovePage(2, 6, false);
    // Taking page 2 out makes the old page 3 the new page 2, and the moved page arrives at 6. Both
    // stay selected, with the moved one last.
    EXPECT_EQ(Selected(), (std::vector<int>{2, 6}));
    for (int page = 1; page <= 6; ++page) EXPECT_EQ(manager->GetRecord(page)->page, page);
}

TEST_F(PageSorterManager, ADragStartsOnlyBeyondTheGraceDistance) {
    Click(1);
    manager->OnLButtonDown(0, Image(1));
    // Each axis is measured by itself: 3 and 3 make a diagonal of about 4.2 pixels and still start
    // no drag, while 4 along x alone does.
    manager->OnMouseMove(0, POINT{Image(1).x + 3, Image(1).y + 3});
    EXPECT_FALSE(manager->IsDragging());
    manager->OnMouseMove(0, POINT{Image(1).x + 4, Image(1).y});
    EXPECT_TRUE(manager->IsDragging());
    manager->OnMouseMove(0, POINT{Corner(4).x + 10, Image(4).y});
    EXPECT_TRUE(manager->GetMarker()->IsShown());
    // The columns leave a gap of 180 - 150 = 30 pixels, and the marker stands in its middle: 590 -
    // 15 = 575.
    EXPECT_EQ(manager->GetMarker()->GetX(), Corner(4).x - 15);
    manager->OnLButtonUp(0, POINT{Corner(4).x + 10, Image(4).y});
    EXPECT_FALSE(manager->IsDragging());
    EXPECT_FALSE(manager->GetMarker()->IsShown());
    // Page 1 goes before page 4: the new order is 2 3 1 4 5 6.
    ASSERT_FALSE(document.moves.empty());
    // The third record now has the node that page 1 had at the start.
    EXPECT_EQ(manager->GetRecord(3)->node, WNodeHandle(1001));
}

TEST_F(PageSorterManager, ADragNearTheBottomEdgeScrollsOnTheTimer) {
    // The fixture's document is overwritten in place, so its address stays the same, and Make then
    // builds records for the thirty pages.
    document = Document(30);  // six rows: more than the client shows
    Make();
    Click(1);
    manager->OnLButtonDown(0, Image(1));
    manager->OnMouseMove(0, POINT{Image(1).x + 10, Image(1).y});
    ASSERT_TRUE(manager->IsDragging());
    EXPECT_FALSE(host.autoScroll);
    // Near the bottom edge the manager asks the host for the timer. The test plays the timer
    // itself by calling OnAutoScrollTimer.
    manager->OnMouseMove(0, POINT{300, 790});
    EXPECT_TRUE(host.autoScroll);
    manager->OnAutoScrollTimer();
    EXPECT_EQ(manager->GetScrollPosition().y, 16);  // a fine line: a fiftieth of the height
    manager->OnMouseMove(0, POINT{300, 400});
    EXPECT_FALSE(host.autoScroll);
    // A tick that still arrives after the pointer has left the edge must not scroll.
    manager->OnAutoScrollTimer();
    EXPECT_EQ(manager->GetScrollPosition().y, 16);
    // Goes to the top edge, so that the release happens where scrolling may be under way and has
    // to end it.
    manager->OnMouseMove(0, POINT{300, 5});
    manager->OnLButtonUp(0, POINT{300, 5});
    EXPECT_FALSE(host.autoScroll);
}

TEST_F(PageSorterManager, AnEmptyNameShowsTheDefaultWordAndNumber) {
    document.names[2] = L"Cover";
    EXPECT_EQ(manager->PageName(*manager->GetRecord(2)), L"Cover");
    const QvoString fallback = manager->PageName(*manager->GetRecord(3));
    // The ending alone is compared, which leaves the default word free.
    EXPECT_TRUE(fallback.EndsWith(L" 3")) << fallback.c_str();
}

TEST_F(PageSorterManager, LabelHitsFollowTheWordsNotTheCell) {
    document.names[1] = L"Ab Cdef";
    CPageThumbImg& record = *manager->GetRecord(1);
    // One word a line: "Cdef" (28 pixels) is the widest, centred at 61..89.
    EXPECT_EQ(manager->HitFlags(record, POINT{75, 75}), WPageImageMgr::kHitImage);
    EXPECT_EQ(manager->HitFlags(record, POINT{70, 165}), WPageImageMgr::kHitLabel);
    EXPECT_EQ(manager->HitFlags(record, POINT{70, 180}), WPageImageMgr::kHitLabel);  // the second word's line
    // The points are relative to the cell. The text spans 75 - 14 = 61 to 75 + 14 = 89, so x 70
    // hits it and 95 misses, although 95 is still inside the 150-pixel cell.
    EXPECT_EQ(manager->HitFlags(record, POINT{95, 165}), 0u);
}

}  // namespace
