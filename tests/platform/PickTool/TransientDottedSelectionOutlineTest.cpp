/*
 * Checks the outline drawn around selected objects, both as a list of nodes and as pixels. The
 * fixture adds rectangles to a document, the outline under test draws through an object manager
 * tied to a small view, and ColouredPixels renders that manager onto a new white raster. Since the
 * document itself is not rendered there, any coloured pixel comes from the manager's objects.
 */
#include <gtest/gtest.h>

#include "PickTool/TransientDottedSelectionOutline.h"
#include "PickToolTestView.h"
#include "../Tools/ToolTestSupport.h"
#include "Math/Units.h"

namespace {

using PickTool::TransientDottedSelectionOutline;

class DottedOutlineTest : public ::testing::Test, protected tools_test::ToolFixture {
protected:
    picktool_test::PixelView view;
    // Has to stay below the view: members are built in this order and the manager is given the
    // view's address. It is also destroyed first, while the view still exists.
    std::shared_ptr<Transient::IObjectMgr> manager = Transient::IObjectMgr::CreateInstance(&view);

    // How many pixels of the row y between x0 and x1 the outline colours.
    int ColouredPixels(int y, int x0, int x1) {
        RIPImage* fresh = RIPCreateImageEx(1, 100, 100, kScreenDpi, kScreenDpi, 0, RGB(255, 255, 255));
        manager->DrawObjects(fresh);
        int count = 0;
        // Both ends are counted, so 12 to 38 covers 27 pixels. The raster's rows run from the
        // bottom up, hence 99 - y.
        for (int x = x0; x <= x1; ++x) count += RIPGetPixel(fresh, x, 99 - y) != RGB(255, 255, 255);
        RIPDestroyImage(fresh);
        return count;
    }
};

TEST_F(DottedOutlineTest, OutlinedObjectsAreDrawnDottedAndRemovingTheLastEmptiesIt) {
    const WNodeHandle a = AddRectangle(10, 10, 30, 30), b = AddRectangle(60, 60, 20, 20);
    TransientDottedSelectionOutline outline(manager);
    EXPECT_TRUE(outline.IsEmpty());
    outline.UpdateOutline(PickTool::SEL_OUTLINE_ADD, &view, &document, a);
    outline.UpdateOutline(PickTool::SEL_OUTLINE_ADD, &view, &document, b);
    outline.UpdateOutline(PickTool::SEL_OUTLINE_ADD, &view, &document, a);  // already there
    // Nodes keep the order in which they were added, and adding one again neither repeats nor
    // moves it.
    EXPECT_EQ(outline.GetNodes(), (std::vector<WNodeHandle>{a, b}));
    outline.Show();
    EXPECT_TRUE(outline.IsShown());
    // Dotted: some, not all, of the top edge's pixels.
    const int onEdge = ColouredPixels(10, 12, 38);
    // The limits leave the dot pattern free: more than 5 shows that something is drawn, fewer than
    // the 27 pixels examined shows that there are gaps.
    EXPECT_GT(onEdge, 5);
    EXPECT_LT(onEdge, 27);
    EXPECT_EQ(ColouredPixels(25, 12, 38), 0) << "inside: nothing";

    outline.RemoveOutline(a);
    // The removal takes effect while the outline is shown, without another Show, and leaves the
    // second rectangle's dots in place.
    EXPECT_EQ(ColouredPixels(10, 12, 38), 0);
    EXPECT_GT(ColouredPixels(60, 62, 78), 0);
    outline.RemoveOutline(b);
    EXPECT_TRUE(outline.IsEmpty());
    outline.Hide();
    EXPECT_FALSE(outline.IsShown());
}

TEST_F(DottedOutlineTest, ASingleObjectReplacesTheOthersAndResetForgetsAll) {
    const WNodeHandle a = AddRectangle(10, 10, 30, 30), b = AddRectangle(60, 60, 20, 20);
    TransientDottedSelectionOutline outline(manager);
    outline.UpdateOutline(PickTool::SEL_OUTLINE_ADD, &view, &document, a);
    outline.UpdateOutline(PickTool::SEL_OUTLINE_SINGLE, &view, &document, b);
    // Single mode drops the earlier node instead of appending to it.
    EXPECT_EQ(outline.GetNodes(), std::vector<WNodeHandle>{b});
    outline.UpdateOutline(PickTool::SEL_OUTLINE_HIDE, &view, &document, a);  // mode 0 adds nothing
    EXPECT_EQ(outline.GetNodes(), std::vector<WNodeHandle>{b});
    outline.Reset();
    EXPECT_TRUE(outline.IsEmpty());
}

}  // namespace
