/*
 * Drags out rectangles and ellipses with mouse messages and checks what ends up in the model. A
 * drag that is large enough in both directions yields one selected object and one undo step; a
 * tiny, flat or abandoned drag leaves no trace in either. Pixel positions are doubled to document
 * units, so the expected numbers are twice those of the drag.
 */
#include <gtest/gtest.h>

#include "Tools/ShapeDrawState.h"
#include "ToolTestSupport.h"

namespace {

class ShapeDrawStateTest : public ::testing::Test, protected tools_test::ToolFixture {};

TEST_F(ShapeDrawStateTest, RectangleDragMakesOneUndoableRectangleOfTheDraggedSize) {
    CRectangleState state;
    // The corners become document (20, 40) and (120, 160), which gives a width of 100 and a height
    // of 120.
    Drag(state, 10, 20, 60, 80);

    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 1u);
    const NodeData* data = model->GetData(objects[0]);
    EXPECT_EQ(data->objectType, OBJ_RECTANGLE);
    EXPECT_DOUBLE_EQ(data->geometry.x, 20);
    EXPECT_DOUBLE_EQ(data->geometry.y, 40);
    EXPECT_DOUBLE_EQ(data->geometry.w, 100);
    EXPECT_DOUBLE_EQ(data->geometry.h, 120);
    EXPECT_TRUE(model->IsSelected(objects[0]));
    // One step covers both the creation and the selection, so the undo below has to reverse the
    // two together.
    ASSERT_EQ(UndoSteps(), 1u);
    EXPECT_EQ(document.GetTransactionMgr()->GetUndoNames()[0], QvoString(L"Create Rectangle"));
    EXPECT_GT(view.invalidations, 0);

    const WNodeHandle made = objects[0];
    ASSERT_TRUE(Undo());
    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(model->GetSelectionCount(), 0);
    ASSERT_TRUE(TRARedo(&document));
    // Redo restores the object under the same handle, so handles kept from before the undo are
    // valid again.
    EXPECT_EQ(Objects(), std::vector<WNodeHandle>{made});
    EXPECT_TRUE(model->IsSelected(made));
}

TEST_F(ShapeDrawStateTest, EllipseDragInAnyDirectionSpansTheBox) {
    CEllipseState state;
    // Pressed at the top right and released at the bottom left; the box still starts at the
    // smaller coordinates and its size is positive.
    Drag(state, 60, 80, 10, 20);

    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 1u);
    const NodeData* data = model->GetData(objects[0]);
    EXPECT_EQ(data->objectType, OBJ_ELLIPSE);
    EXPECT_DOUBLE_EQ(data->geometry.x, 20);
    EXPECT_DOUBLE_EQ(data->geometry.y, 40);
    EXPECT_DOUBLE_EQ(data->geometry.w, 100);
    EXPECT_DOUBLE_EQ(data->geometry.h, 120);
    ASSERT_EQ(UndoSteps(), 1u);
    ASSERT_TRUE(Undo());
    EXPECT_TRUE(Objects().empty());
}

TEST_F(ShapeDrawStateTest, TinyOrFlatDragsCreateNothing) {
    // The cases are no motion, 2 pixels in both directions, the same with x going backwards, and
    // 50 pixels along one axis only. The last two show that length in one direction is not enough.
    struct Case {
        int x0, y0, x1, y1;
    } cases[] = {{10, 10, 10, 10}, {10, 10, 12, 12}, {10, 10, 8, 12}, {10, 10, 60, 10}, {10, 10, 10, 60}};
    for (const Case& c : cases) {
        CRectangleState rectangle;
        CEllipseState ellipse;
        Drag(rectangle, c.x0, c.y0, c.x1, c.y1);
        Drag(ellipse, c.x0, c.y0, c.x1, c.y1);
        EXPECT_TRUE(Objects().empty()) << c.x1 << "," << c.y1;
        EXPECT_EQ(UndoSteps(), 0u) << c.x1 << "," << c.y1;
    }
}

TEST_F(ShapeDrawStateTest, EscapeOrCancelAbandonsTheDrag) {
    CRectangleState state;
    Send(state, WM_LBUTTONDOWN, 10, 10, MK_LBUTTON);
    Send(state, WM_MOUSEMOVE, 80, 80, MK_LBUTTON);
    EXPECT_TRUE(Send(state, WM_KEYDOWN, 0, 0, VK_ESCAPE));
    // The button is still down when Escape arrives, so its release follows. It must not complete
    // the abandoned shape.
    Send(state, WM_LBUTTONUP, 80, 80);

    // The same state starts a new drag, so the cancel message is tested on a gesture of its own.
    Send(state, WM_LBUTTONDOWN, 10, 10, MK_LBUTTON);
    Send(state, WM_MOUSEMOVE, 80, 80, MK_LBUTTON);
    state.OnMessage({&view, SM_CANCEL, 0, 0});
    Send(state, WM_LBUTTONUP, 80, 80);

    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(UndoSteps(), 0u);
}

TEST_F(ShapeDrawStateTest, AViewWithoutADrawingIgnoresThePointer) {
    view.document = nullptr;
    CRectangleState state;
    // False tells the caller that the message was not handled, so it remains free for others.
    EXPECT_FALSE(Send(state, WM_LBUTTONDOWN, 10, 10, MK_LBUTTON));
    EXPECT_FALSE(Send(state, WM_LBUTTONUP, 80, 80));
    EXPECT_TRUE(Objects().empty());
}

TEST_F(ShapeDrawStateTest, NewShapeGoesOnTheActiveLayer) {
    WNodeHandle page = model->GetPage(1);
    TRANSACTION* t = TRACreateTransaction(&document, 0, L"Layer");
    WNodeHandle second = model->CreateLayer(page, L"Layer 2");
    // The second layer is made active before the drag, so a shape placed on the layer used before
    // would leave this one empty.
    model->SetActiveLayer(second);
    TRALogTransaction(t);

    CEllipseState state;
    Drag(state, 0, 0, 30, 30);
    ASSERT_EQ(model->GetChildren(second).size(), 1u);
}

}  // namespace
