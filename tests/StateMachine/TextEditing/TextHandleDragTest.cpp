#include "StateMachine/TextEditing/TextHandleDrag.h"

#include <gtest/gtest.h>

#include "AppFrameWork/QZView/ViewConsoleVerbs.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/NativeXml.h"
#include "DocEngine/TransactionMgr.h"
#include "StateMachine/States/CStateTextLinkFrames.h"
#include "StateMachine/States/DrawStateFactories.h"
#include "StateMachine/States/TextStates.h"
#include "StateMachine/TextEditing/LinkIndicators.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "StateMachine/TextEditing/TextFrameSteps.h"
#include "StateMachine/TextEditing/TextStatesViewTest.h"
#include "TextEngine/TextQueries.h"
#include "ToolBase/StateFactoryRegistry.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ToolStateRegistration.h"
#include "Win32/Environment.h"

TEST(TextHandleFactors, ClampRoundAndKeepProportions) {
    // The handle at (100, 100) dragged about the reference (0, 0).
    struct Case {
        const char* what;
        Math::Point to;
        bool xFree, yFree, whole;
        double sx, sy;
    } cases[] = {
        {"side, x only", {150, 500}, true, false, false, 1.5, 1},
        {"corner keeps the smaller size", {300, 200}, true, true, false, 2, 2},
        {"corner keeps each sign", {-300, 200}, true, true, false, -2, 2},
        {"never near zero", {0.1, 100}, true, false, false, 0.01, 1},
        {"zero counts as positive", {0, 100}, true, false, false, 0.01, 1},
        {"Ctrl rounds to whole numbers", {260, 100}, true, false, true, 3, 1},
        {"Ctrl mirrors by -1", {-40, 100}, true, false, true, -1, 1},
        {"Ctrl never below 1", {20, 100}, true, false, true, 1, 1},
    };
    for (const Case& c : cases) {
        const StretchFactors f = HandleStretchFactors(c.to, {0, 0}, {100, 100}, c.xFree, c.yFree, c.whole);
        EXPECT_DOUBLE_EQ(f.sx, c.sx) << c.what;
        EXPECT_DOUBLE_EQ(f.sy, c.sy) << c.what;
    }
    EXPECT_TRUE((StretchFactors{1.009, 0.995}).IsNone());
    EXPECT_FALSE((StretchFactors{1.01, 1}).IsNone());
    // Ctrl moves along the larger axis only; equal sizes move vertically.
    EXPECT_DOUBLE_EQ(HandleMove({0, 0}, {30, 20}, true).y, 0);
    EXPECT_DOUBLE_EQ(HandleMove({0, 0}, {20, 20}, true).x, 0);
    EXPECT_DOUBLE_EQ(HandleMove({0, 0}, {30, 20}, false).y, 20);
    // The frame links count from the other side of the box: the bottom middle is the flow on.
    EXPECT_EQ(FrameHandleOfMarker(6), kFlowHandleNext);
    EXPECT_EQ(FrameHandleOfMarker(2), kFlowHandlePrevious);
    EXPECT_EQ(FrameHandleOfMarker(8), 8);
    EXPECT_EQ(FrameHandleOfMarker(9), 9);
}

TEST(TextHandleFactors, GutterDragsKeepColumnsEqualAndTheFrameAsWide) {
    // Three columns of 200 with gutters of 100: 800 wide.
    TextFrameGeometry frame;
    frame.width = 800, frame.height = 100, frame.columns = 3, frame.gutter = 100, frame.columnWidth = 200;
    // The end of the first gutter (at 300) moved to 320: 320 = W/3 + g/3.
    EXPECT_NEAR(*GutterForEdgeDrag(frame, kColumnEdgeGutterEnd, 0, 20), 160, 1e-9);
    // The start of the first gutter (at 200) moved to 180: w = 180, g = (800 - 540) / 2.
    EXPECT_NEAR(*GutterForEdgeDrag(frame, kColumnEdgeGutterStart, 0, -20), 130, 1e-9);
    EXPECT_FALSE(GutterForEdgeDrag(frame, kColumnEdgeGutterStart, 0, 100));  // the gutter would go below 0
    EXPECT_FALSE(GutterForEdgeDrag(frame, kColumnEdgeGutterEnd, 2, 10));     // no gutter after the last column
    frame.columns = 1;
    EXPECT_FALSE(GutterForEdgeDrag(frame, kColumnEdgeGutterEnd, 0, 10));
}

namespace {

using ViewConsoleVerbs::RunMouse;
using ViewConsoleVerbs::RunTool;

// A paragraph frame edited on the canvas; drags in device pixels.
class TextHandleDragView : public TextStatesViewTest {
protected:
    void SetUp() override {
        TextStatesViewTest::SetUp();
        ASSERT_EQ(RunTool(view, {L"text"}), L"");
        Drag(100, 100, 300, 200);  // a frame of 200 by 100 pixels, edited
        ASSERT_NE(TextEditSession::Current(), nullptr);
        frame = TextEditSession::Current()->Frame();
    }
    void Drag(int x0, int y0, int x1, int y1) {
        ASSERT_EQ(RunMouse(view, {L"down", std::to_wstring(x0), std::to_wstring(y0)}), L"");
        ASSERT_EQ(RunMouse(view, {L"move", std::to_wstring(x1), std::to_wstring(y1), L"left"}), L"");
        ASSERT_EQ(RunMouse(view, {L"up", std::to_wstring(x1), std::to_wstring(y1)}), L"");
    }
    CDrawModel& Model() { return *document->GetDrawModel(); }
    const Geometry& G() { return Model().GetData(frame)->geometry; }
    double Units(int pixels) { return view->DeviceToDocument(pixels, 0).x - view->DeviceToDocument(0, 0).x; }
    std::string Saved() { return DrawModelToXml(Model(), {}); }
    WNodeHandle frame;
};

}  // namespace

TEST_F(TextHandleDragView, HandlesStretchAndMoveTheEditedFrameAsOneStepEach) {
    const double width = G().w, x = G().x;
    std::string before = Saved();
    // The right-middle handle, taken just outside the frame: dragged 200 pixels on.
    Drag(302, 150, 502, 150);
    EXPECT_NEAR(G().w, 2 * width, Units(1));
    EXPECT_NEAR(G().x, x, 1);
    EXPECT_EQ(TextEditSession::Current()->Frame(), frame) << "the editing goes on";
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Saved(), before);
    ASSERT_TRUE(TRARedo(document));
    // The centre handle moves it.
    before = Saved();
    const double y = G().y;
    Drag(300, 150, 320, 170);  // the frame now runs from 100 to 500
    EXPECT_NEAR(Model().GetData(frame)->matrix.tx, Units(20), 1);
    EXPECT_NEAR(G().y, y, 1);
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Saved(), before);
    // A click on the centre logs nothing, nor does a press on a side handle
    // that does not stretch it by 1 % (a pixel of 400).
    Drag(300, 150, 300, 150);
    Drag(502, 150, 503, 150);
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(TopState(), CStateTextEditBulkText::kStateId);
}

TEST_F(TextHandleDragView, ADotOutlineShowsTheDragBeforeTheRelease) {
    const std::string before = Saved();
    // The right-middle handle dragged 200 pixels on: the outline is twice as wide.
    ASSERT_EQ(RunMouse(view, {L"down", L"302", L"150"}), L"");
    EXPECT_TRUE(TextHandleDrag::Outline().empty()) << "nothing before the pointer moves";
    ASSERT_EQ(RunMouse(view, {L"move", L"502", L"150", L"left"}), L"");
    const std::vector<Transient::LPoint> outline = TextHandleDrag::Outline();
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_NEAR(outline[1].x - outline[0].x, 2 * G().w, Units(1));
    EXPECT_NEAR(outline[2].y - outline[1].y, G().h, Units(1));
    EXPECT_EQ(Saved(), before) << "nothing changes before the release";
    ASSERT_EQ(RunMouse(view, {L"up", L"502", L"150"}), L"");
    EXPECT_TRUE(TextHandleDrag::Outline().empty());
    EXPECT_NEAR(G().w, outline[1].x - outline[0].x, Units(1)) << "the release makes what the outline showed";
}

TEST_F(TextHandleDragView, AGutterDragChangesTheGutter) {
    ASSERT_TRUE(LogTextFrameColumns(*document, frame, 2, Units(20)));
    // Columns of 90 pixels: the gutter runs from 190 to 210.
    const std::string before = Saved();
    Drag(210, 150, 220, 150);
    EXPECT_NEAR(G().text.get().gutter, Units(40), 1);
    EXPECT_EQ(G().text.get().columns, 2);
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Saved(), before);
}

TEST_F(TextHandleDragView, FlowHandlesStartLinkingWithAltOrOnAClick) {
    const std::string before = Saved();
    QvoWin32::SetKeyDown(VK_MENU, true);
    ASSERT_EQ(RunMouse(view, {L"down", L"200", L"202"}), L"");
    QvoWin32::SetKeyDown(VK_MENU, false);
    EXPECT_EQ(TopState(), CStateTextLinkFrames::kStateId);
    ASSERT_EQ(RunMouse(view, {L"up", L"200", L"202"}), L"");
    EXPECT_EQ(TopState(), CStateTextLinkFrames::kStateId) << "waits for the target";
    Drag(600, 400, 600, 400);  // a click on nothing: a frame of the page
    EXPECT_EQ(TopState(), CStateTextEditBulkText::kStateId);
    EXPECT_TRUE(TUSRGetNextTextFrame(frame));
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Saved(), before);
    // A click without a stretch on the top middle: the frame before.
    Drag(200, 98, 200, 98);
    EXPECT_EQ(TopState(), CStateTextLinkFrames::kStateId);
}
