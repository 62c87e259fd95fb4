/*
 * Exercises the helpers that accompany a view: the navigator, the additional image, live zooming,
 * touch panning and the context menu, along with the document states that depend on objects and
 * selection. Gestures are started and ended through the companions or through window messages, and
 * their effect is read from the view's zoom, whose active flags must be cleared at the end.
 * Positions are compared by mapping device point (0, 0) to the document before and after a
 * gesture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "AppFrameWork/QZView/WQZViewCompanions.h"
#include "AppFrameWork/ViewFrame/FramedViewTest.h"
#include "AppFrameWork/ViewTools/AppDocumentStates.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "Win32/Messages.h"

namespace {

class WQZViewCompanionsTest : public ActiveViewTest {};
// A separate fixture for the test that sends its messages to the view's own window.
class FramedViewCompanionsTest : public FramedViewTest {};

TEST_F(WQZViewCompanionsTest, TheNavigatorPansTheViewToWhereThePointerMoves) {
    WQZView::Companions& companions = view->GetCompanions();
    ASSERT_TRUE(companions.ShowNavigator(POINT{300, 300}));
    Navigator::CNavigator* navigator = companions.GetNavigator();
    ASSERT_NE(navigator, nullptr);
    const Navigator::NavigatorLayout layout = navigator->GetLayout();
    ASSERT_GT(layout.width, 0);
    ASSERT_GT(layout.height, 0);
    EXPECT_EQ(std::max(layout.width, layout.height), 256);  // half the thumbnail's base size

    // Pointer to a quarter of the thumbnail (the view shows the page's
    // centre): the visible rectangle's top-left goes there less half its size.
    const DocumentPoint start = view->GetZoom().DeviceToDocument(0, 0);
    const POINT to{layout.width / 4, layout.height / 4};
    // SendMessageW returns after the window has handled the message, so the layout read on the
    // next line is already the new one.
    SendMessageW(navigator->m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(to.x, to.y));
    const Navigator::NavigatorLayout moved = navigator->GetLayout();
    const Navigator::DocRect extent = navigator->GetExtent();
    // The expected corner is worked out from the visible rectangle's new offset in the thumbnail,
    // using the thumbnail size taken before the move.
    const POINT expected = Navigator::PanTarget(extent, SIZE{layout.width, layout.height}, moved.visibleOffset);
    const DocumentPoint corner = view->GetZoom().DeviceToDocument(0, 0);
    // The tolerance is one device pixel in document units plus one unit, because the expected
    // point is held in whole numbers. At scale 0.5 that makes 3 units.
    EXPECT_NEAR(corner.x, expected.x, 1.0 / view->GetZoom().GetScale() + 1);
    EXPECT_NEAR(corner.y, expected.y, 1.0 / view->GetZoom().GetScale() + 1);
    // Guards against a pass without movement: the view must have left its starting place.
    EXPECT_NE(corner.x, start.x);

    SendMessageW(navigator->m_hWnd, WM_LBUTTONUP, 0, 0);
    EXPECT_TRUE(navigator->IsEnded());
    EXPECT_FALSE(view->GetZoom().IsScrollingActive());
}

TEST_F(WQZViewCompanionsTest, TheAdditionalImageIsRenderedWhenAskedFor) {
    WQZView::Companions& companions = view->GetCompanions();
    // Visible and shown are separate states: the first is already true while the second still
    // waits for SetImagesShown.
    EXPECT_TRUE(companions.AreImagesVisible());
    EXPECT_FALSE(companions.AreImagesShown());
    companions.SetImagesShown(true);
    EXPECT_TRUE(companions.AreImagesShown());
    // The order matters. Asking with false does not render, so it finds nothing yet; asking with
    // true makes the image.
    EXPECT_EQ(companions.GetAdditionalViewImage(false), nullptr);
    EXPECT_NE(companions.GetAdditionalViewImage(true), nullptr);
    EXPECT_TRUE(companions.GetSmallImage()->IsComplete());
}

TEST_F(WQZViewCompanionsTest, LiveResizingHoldsTheViewsDrawingWhileItRuns) {
    Framework::ILiquidView& liquid = view->GetCompanions().GetLiquidView();
    liquid.BeginLiveZoom(POINT{10, 10});
    EXPECT_TRUE(view->GetZoom().IsZoomingActive());
    EXPECT_FALSE(view->GetCompanions().IsDrawingEnabled());
    liquid.EndLiveZoom();
    EXPECT_FALSE(view->GetZoom().IsZoomingActive());
    EXPECT_TRUE(view->GetCompanions().IsDrawingEnabled());
    // Once the gesture has ended, no live scale is left and 0 is reported.
    EXPECT_EQ(liquid.GetLiveScale(), 0.0);
    view->SetPageSorter(true);  // no live zoom over the page sorter
    // This start is ignored, so no matching EndLiveZoom follows.
    liquid.BeginLiveZoom(POINT{10, 10});
    EXPECT_FALSE(view->GetZoom().IsZoomingActive());
    view->SetPageSorter(false);
}

TEST_F(WQZViewCompanionsTest, TouchPanScrollsByTheOffsetAndEndsCleanly) {
    WQZView::Companions& companions = view->GetCompanions();
    const DocumentPoint before = view->GetZoom().DeviceToDocument(0, 0);
    companions.BeginTouchPan(POINT{100, 100});
    EXPECT_TRUE(companions.IsGestureInProgress());
    EXPECT_FALSE(companions.IsDrawingEnabled());
    // The offset is purely horizontal, which is why x must differ afterwards while y stays the
    // same.
    companions.UpdateTouchPan(-30, 0);
    companions.EndTouchPan();
    EXPECT_FALSE(companions.IsGestureInProgress());
    EXPECT_FALSE(view->GetZoom().IsPanningActive());
    const DocumentPoint after = view->GetZoom().DeviceToDocument(0, 0);
    EXPECT_NE(before.x, after.x);
    EXPECT_DOUBLE_EQ(before.y, after.y);
}

TEST_F(WQZViewCompanionsTest, TheDocumentStatesFollowTheObjectsAndTheSelection) {
    using namespace AppDocumentStates;
    // Null documents must give a plain no, and so must the blank document two lines down, which
    // has no objects to take colours from.
    EXPECT_FALSE(CanAddAllDocumentColors(nullptr));
    EXPECT_FALSE(IsDocumentFromSelectionEnabled(nullptr, view));
    EXPECT_FALSE(CanAddAllDocumentColors(document));
    NodeData data;
    data.objectType = OBJ_RECTANGLE;
    data.geometry.w = data.geometry.h = 100;
    TRANSACTION* t = TRACreateTransaction(document, 1, L"Add");
    // The handle is kept because the selection below needs it, and so does the exact comparison of
    // the nodes at the end.
    const WNodeHandle node = document->GetDrawModel()->CreateNode(document->GetDrawModel()->GetActiveLayer(), data);
    TRALogTransaction(t);
    EXPECT_TRUE(CanAddAllDocumentColors(document));
    // The object exists but is not selected, so the state for the whole document is on while those
    // for the selection stay off.
    EXPECT_FALSE(CanAddAllSelectedObjectsColors(document));
    EXPECT_FALSE(IsDocumentFromSelectionEnabled(document, view));
    document->SelectNode(node, 2, 0);
    EXPECT_TRUE(CanAddAllSelectedObjectsColors(document));
    EXPECT_EQ(NodesForDocumentFromSelection(document, view), std::vector<WNodeHandle>{node});
}

// A right click on the view's window shows its context menu; a left press
// between the right press and the menu message cancels it.
TEST_F(FramedViewCompanionsTest, ARightClickOnTheWindowShowsTheViewsMenu) {
    HWND window = view->GetViewHandle();
    ASSERT_NE(window, nullptr);
    WQZView::Companions& companions = view->GetCompanions();
    SendMessageW(window, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(40, 50));
    SendMessageW(window, WM_RBUTTONUP, 0, MAKELPARAM(40, 50));
    // The menu is optional and is dereferenced right below, so its presence has to be asserted
    // first.
    ASSERT_TRUE(companions.GetLastMenu().has_value());
    EXPECT_STREQ(companions.GetLastMenu()->kind, L"empty");
    EXPECT_EQ(companions.GetLastMenu()->point.x, 40);
    EXPECT_EQ(companions.GetLastMenu()->point.y, 50);

    SendMessageW(window, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(60, 70));
    // MK_RBUTTON stays set in this message and the next because the right button is still held
    // during the left click.
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, MAKELPARAM(60, 70));
    SendMessageW(window, WM_LBUTTONUP, MK_RBUTTON, MAKELPARAM(60, 70));
    SendMessageW(window, WM_RBUTTONUP, 0, MAKELPARAM(60, 70));
    // The last menu is still the first one at (40, 50). Had the second release opened a menu, x
    // would be 60.
    EXPECT_EQ(companions.GetLastMenu()->point.x, 40) << "the left press cancelled the pending menu";
}

}  // namespace
