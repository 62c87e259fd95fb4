/*
 * Checks that the view and the document keep the selection box in step with selecting, changing
 * the mode and deselecting, and that a right click selects and opens a menu. Rectangles are put
 * straight into the drawing, then selected through the document or by messages sent to the view's
 * companions.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "AppFrameWork/QZView/WQZViewCompanions.h"
#include "AppFunctionalCore/PickDisplay/PickHintKeys.h"
#include "AppFunctionalCore/PickDisplay/WQZDocPickDisplay.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "Win32/Messages.h"

namespace {

class ViewPickDisplayTest : public ActiveViewTest {
protected:
    // The new rectangle is not selected here; how it gets selected is up to the test.
    WNodeHandle AddRectangle(double x, double y, double w, double h) {
        NodeData data;
        data.objectType = OBJ_RECTANGLE;
        data.geometry.x = x, data.geometry.y = y, data.geometry.w = w, data.geometry.h = h;
        TRANSACTION* t = TRACreateTransaction(document, 1, L"Add");
        WNodeHandle node = document->GetDrawModel()->CreateNode(document->GetDrawModel()->GetActiveLayer(), data);
        TRALogTransaction(t);
        return node;
    }
};

TEST_F(ViewPickDisplayTest, SelectingShowsTheBoxOfTheSelection) {
    const WNodeHandle node = AddRectangle(1000, 2000, 3000, 4000);
    document->SelectNode(node, 2, 0);
    // Held by reference: the later checks see the mode change and the deselection without fetching
    // the record again.
    const PickDisplay::SelectionBoxRecord& record = GetSelectionBoxRecord(*document);
    EXPECT_EQ(record.kind, PickDisplay::kKindTransformable);
    EXPECT_EQ(record.x1, 1000);
    EXPECT_EQ(record.x2, 4000);
    // x is 1000 + 3000 / 2 = 2500 and y is 2000 + 4000 / 2 = 4000.
    EXPECT_EQ(record.centre, (PickDisplay::BoxPoint{2500, 4000}));
    EXPECT_TRUE(view->IsSelectionBoxShown());

    view->SetPickDisplay(PickDisplay::kModeRotate, true, true, false);
    EXPECT_EQ(document->GetDistortMode(), PickDisplay::kModeRotate);
    EXPECT_EQ(record.hints[9], QvoString(PickDisplay::EdgeKeys(false)[7]));

    document->DeselectAll();
    EXPECT_EQ(record.centre.x, PickDisplay::kNoPoint);
}

TEST_F(ViewPickDisplayTest, ARightClickSelectsTheObjectUnderThePointerAndOpensItsMenu) {
    const WNodeHandle node = AddRectangle(0, 0, 20000, 20000);
    const DevicePoint inside = view->GetZoom().DocumentToDevice(DocumentPoint{10000, 10000});
    WQZView::Companions& companions = view->GetCompanions();
    EXPECT_EQ(&companions, &view->GetCompanions());
    // The button message carries the point (0, 0); the place inside the rectangle comes only with
    // the menu message.
    companions.OnRightButtonMessage(WM_RBUTTONDOWN, MK_RBUTTON, 0);
    // Without a window on screen the client point is the screen point.
    companions.OnRightButtonMessage(WM_CONTEXTMENU, 0, MAKELPARAM(inside.x, inside.y));
    EXPECT_TRUE(document->GetDrawModel()->IsSelected(node));
    // Stops the test before an empty optional is dereferenced.
    ASSERT_TRUE(companions.GetLastMenu().has_value());
    EXPECT_EQ(std::wstring(companions.GetLastMenu()->kind), L"object");
}

}  // namespace
