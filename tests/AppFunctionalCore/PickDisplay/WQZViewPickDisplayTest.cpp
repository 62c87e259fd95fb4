#include <gtest/gtest.h>

#include <cmath>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "AppFrameWork/QZView/WQZViewCompanions.h"
#include "AppFunctionalCore/PickDisplay/PickHintKeys.h"
#include "AppFunctionalCore/PickDisplay/WQZDocPickDisplay.h"
#include "DocEngine/DrawModel.h"
#include "Raster/RIPImage.h"
#include "Transaction/TransactionMgr.h"
#include "Win32/Messages.h"

namespace {

class ViewPickDisplayTest : public ActiveViewTest {
protected:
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
    const PickDisplay::SelectionBoxRecord& record = GetSelectionBoxRecord(*document);
    EXPECT_EQ(record.kind, PickDisplay::kKindTransformable);
    EXPECT_EQ(record.x1, 1000);
    EXPECT_EQ(record.x2, 4000);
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
    companions.OnRightButtonMessage(WM_RBUTTONDOWN, MK_RBUTTON, 0);
    // Without a window on screen the client point is the screen point.
    companions.OnRightButtonMessage(WM_CONTEXTMENU, 0, MAKELPARAM(inside.x, inside.y));
    EXPECT_TRUE(document->GetDrawModel()->IsSelected(node));
    ASSERT_TRUE(companions.GetLastMenu().has_value());
    EXPECT_EQ(std::wstring(companions.GetLastMenu()->kind), L"object");
}

TEST_F(ViewPickDisplayTest, TheHandlesAreDrawnOverTheWindowsPixels) {
    // A rectangle whose box covers the device square (100, 100)-(300, 300).
    const double scale = view->GetZoom().GetScale();
    const DocumentPoint lowerLeft = view->GetZoom().DeviceToDocument(100, 300);
    const WNodeHandle node = AddRectangle(std::ceil(lowerLeft.x), std::ceil(lowerLeft.y), 200 / scale, 200 / scale);
    document->SelectNode(node, 2, 0);
    RIPImage* window = RIPCreateImageEx(1, 400, 400, 96, 96, 0, RGB(255, 255, 255));
    ASSERT_NE(window, nullptr);
    view->DrawViewFeedback(window);
    const PickDisplay::SelectionBoxRecord& record = GetSelectionBoxRecord(*document);
    const DevicePoint corner = view->GetZoom().DocumentToDevice(DocumentPoint{double(record.handles[0].x),
                                                                              double(record.handles[0].y)});
    ASSERT_TRUE(corner.x > 50 && corner.x < 150 && corner.y > 50 && corner.y < 150) << corner.x << "," << corner.y;
    EXPECT_EQ(RIPGetPixel(window, corner.x, corner.y), RGB(0, 0, 0));
    EXPECT_EQ(RIPGetPixel(window, 200, 200), RGB(255, 255, 255));  // inside the box: untouched
    document->DeselectAll();
    RIPImage* clean = RIPCreateImageEx(1, 400, 400, 96, 96, 0, RGB(255, 255, 255));
    view->DrawViewFeedback(clean);  // nothing selected: nothing drawn
    EXPECT_EQ(RIPGetPixel(clean, corner.x, corner.y), RGB(255, 255, 255));
    RIPDestroyImage(window);
    RIPDestroyImage(clean);
}

}  // namespace
