/*
 * Opens the page sorter in a real framed view and reads pixels from snapshots of its window,
 * before and after leaving it. A separate test, which needs no window, checks how zoom level
 * identifiers map to thumbnail sizes.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/PageSorter/ViewPageSorter.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/QZView/WindowPixels.h"
#include "AppFrameWork/ViewFrame/CViewFrameMgr.h"
#include "DocEngine/DrawModel.h"
#include "ToolBase/StateFactoryRegistry.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ToolStateRegistration.h"
#include "../ViewFrame/FramedViewTest.h"
#include "DocEngine/PageGeometry.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/TransactionMgr.h"
#include "platform/DocEngine/UnitLiterals.h"

namespace {

using namespace unit_literals;

// A view in a frame of 400 x 300 under a window of its own.
class PageSorterWindow : public FramedViewTest {};

TEST_F(PageSorterWindow, TheSnapshotShowsTheThumbnailsOverTheView) {
    // A landscape page of 10 × 7.5 inches, a box over its top-left quarter.
    CDrawModel& model = *document->GetDrawModel();
    // The page is resized before its rectangle is read, since the box is derived from that
    // rectangle.
    ASSERT_TRUE(LogPageSizeTransaction(document, model.GetRoot(), PageProperties{10_in, 7.5_in, true}));
    const ZoomRect page = ActivePageRect(model);
    TRANSACTION* t = TRACreateTransaction(document, 1, L"Box");
    NodeData box;
    box.objectType = OBJ_RECTANGLE;
    // The y axis points up, so a box that starts at the page's left edge and middle height fills
    // the top-left quarter.
    box.geometry.x = page.left, box.geometry.y = page.Center().y;
    box.geometry.w = page.Width() / 2, box.geometry.h = page.Height() / 2;
    box.fill = Fill::Uniform(0x3366CC);
    model.CreateNode(model.GetActiveLayer(), box);
    TRALogTransaction(t);
    ASSERT_TRUE(view->EnterPageSorter());
    const WindowPixels shown = SnapshotPixels(view->GetViewHandle());
    ASSERT_GT(shown.width, 200);
    ASSERT_GT(shown.height, 200);
    EXPECT_EQ(shown.At(5, 5), 0xE6E6E6u);      // the sorter's background
    // The 250-pixel thumbnail of the landscape page: 246 x 184 from (50, 81).
    EXPECT_EQ(shown.At(250, 200), 0xFFFFFFu);  // the first page's paper
    // The box covers half of 246 x 184 from (50, 81), which is x 50 to 173 and y 81 to 173. (80,
    // 110) lies inside it, and (250, 200) above lies outside on plain paper.
    EXPECT_EQ(shown.At(80, 110), 0x3366CCu);   // and its box
    view->LeavePageSorter();
    EXPECT_EQ(ViewPageSorter::GetManager(view), nullptr);
    EXPECT_FALSE(view->IsPageSorter());
    const WindowPixels after = SnapshotPixels(view->GetViewHandle());
    EXPECT_NE(after.At(5, 5), 0xE6E6E6u);
}

TEST(PageSorterZoom, EachLevelHasItsThumbnailSize) {
    EXPECT_EQ(ViewPageSorter::ThumbnailSizeForLevel(L"a9622ae5-e590-44c0-b978-92437f6db148"), 150);
    EXPECT_EQ(ViewPageSorter::ThumbnailSizeForLevel(L"C0CBD79F-D500-4281-8CD4-C6C8DC6C8D47"), 250);
    EXPECT_EQ(ViewPageSorter::ThumbnailSizeForLevel(L"59aed862-f406-4421-9d5d-f5494b38cde9"), 350);
    // An unknown level falls back to 250, the middle size.
    EXPECT_EQ(ViewPageSorter::ThumbnailSizeForLevel(L"other"), 250);
}

}  // namespace
