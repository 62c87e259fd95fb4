/*
 * Drives the linking of paragraph frames with console mouse and key verbs: once the link state is
 * entered for a flow handle, the next click or drag picks or makes the frame that joins the chain.
 * Link pushes that state directly over the text tool, Click or Drag finishes it, and Chain reads
 * back the resulting order. Saved turns the model into XML, which the tests compare to prove that
 * a refusal changes nothing and that a success is undone and redone as one step.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZView/ViewConsoleVerbs.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/NativeXml.h"
#include "DocEngine/PageGeometry.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "StateMachine/TextEditing/TextStatesViewTest.h"
#include "TextEngine/TextFrameGeometry.h"
#include "StateMachine/States/CStateTextLinkFrames.h"
#include "StateMachine/States/DrawStateFactories.h"
#include "StateMachine/States/TextStates.h"
#include "StateMachine/TextEditing/LinkIndicators.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "StateMachine/TextEditing/TextFrameSteps.h"
#include "TextEngine/TextQueries.h"
#include "ToolBase/StateFactoryRegistry.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ToolStateRegistration.h"
#include "platform/DocEngine/DrawingComparison.h"

namespace {

using ViewConsoleVerbs::RunKey;
using ViewConsoleVerbs::RunMouse;
using ViewConsoleVerbs::RunTool;

// Paragraph frames placed in device pixels of the view; the link-frames
// state pushed over the text tool.
class TextFrameLink : public TextStatesViewTest {
protected:
    void SetUp() override {
        TextStatesViewTest::SetUp();
        ASSERT_EQ(RunTool(view, {L"text"}), L"");
    }
    CDrawModel& Model() { return *document->GetDrawModel(); }
    DocumentRect Box(int x0, int y0, int x1, int y1) {
        return DocumentRect::FromCorners(view->DeviceToDocument(x0, y0), view->DeviceToDocument(x1, y1));
    }
    WNodeHandle Frame(int x0, int y0, int x1, int y1) {
        return CreateNewText(*document, Model().GetActiveLayer(), OBJ_PARAGRAPH_TEXT, Box(x0, y0, x1, y1));
    }
    // A rectangle gets just its box; a curve gets an open path of two lines, along the bottom and
    // up the right side.
    WNodeHandle Shape(ObjectType type, int x0, int y0, int x1, int y1) {
        const DocumentRect box = Box(x0, y0, x1, y1);
        NodeData data;
        data.objectType = type;
        data.geometry.x = box.left, data.geometry.y = box.bottom, data.geometry.w = box.Width(), data.geometry.h = box.Height();
        if (type == OBJ_CURVE)
            for (auto [px, py] : {std::pair{box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}})
                data.geometry.path.edit().push_back({px, py, data.geometry.path.IsEmpty() ? CurveNode::Move : CurveNode::Line});
        // Logged as a step of its own, so that undoing a later link leaves the shape in place.
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        const WNodeHandle node = Model().CreateNode(Model().GetActiveLayer(), data);
        TRALogTransaction(t);
        return node;
    }
    // The state can be gone again right after the push, as for a handle whose side is already
    // linked, so a test that needs it must check TopState.
    void Link(const WNodeHandle& source, unsigned flowHandle) {
        view->GetStateMachine().PushState(CStateTextLinkFrames::kStateId, source.GetId(),
                                          CStateTextLinkFrames::EnterParam(flowHandle, true), SM_ENTER);
    }
    // An ASSERT that fails in here ends this helper but not the test that called it.
    void Drag(int x0, int y0, int x1, int y1) {
        ASSERT_EQ(RunMouse(view, {L"down", std::to_wstring(x0), std::to_wstring(y0)}), L"");
        ASSERT_EQ(RunMouse(view, {L"move", std::to_wstring(x1), std::to_wstring(y1), L"left"}), L"");
        ASSERT_EQ(RunMouse(view, {L"up", std::to_wstring(x1), std::to_wstring(y1)}), L"");
    }
    void Click(int x, int y) { Drag(x, y, x, y); }
    std::string Saved() { return DrawModelToXml(Model(), {}); }
    // Starts from the head whichever member is passed, then follows the next links. The limit of
    // 10 ends the walk if the links form a ring.
    std::vector<WNodeHandle> Chain(const WNodeHandle& frame) {
        std::vector<WNodeHandle> chain;
        for (WNodeHandle f = TUSRGetFirstTextFrame(frame); f && chain.size() < 10; f = TUSRGetNextTextFrame(f)) chain.push_back(f);
        return chain;
    }
    // One undo gives back `before` exactly, one redo `after`.
    void ExpectOneStep(const std::string& before) {
        const std::string after = Saved();
        // Without a difference there would be no new step, and the undo would take back an earlier
        // one.
        ASSERT_NE(after, before);
        ASSERT_TRUE(TRAUndo(document));
        EXPECT_EQ(Saved(), before);
        ASSERT_TRUE(TRARedo(document));
        EXPECT_EQ(Saved(), after);
    }
};

}  // namespace

TEST_F(TextFrameLink, AClickOnAFrameLinksItAsOneStepInTheHandlesOrder) {
    const WNodeHandle a = Frame(100, 100, 200, 200), b = Frame(300, 100, 400, 200), c = Frame(500, 100, 600, 200);
    const std::string before = Saved();
    Link(a, kFlowHandleNext);
    ASSERT_EQ(TopState(), CStateTextLinkFrames::kStateId);
    Click(350, 150);
    EXPECT_NE(TopState(), CStateTextLinkFrames::kStateId);
    EXPECT_EQ(Chain(a), (std::vector{a, b}));
    ExpectOneStep(before);
    // The previous-frame handle puts the target before the source.
    Link(a, kFlowHandlePrevious);
    Click(550, 150);
    // Asking from b, the last frame, also proves the links backwards to c.
    EXPECT_EQ(Chain(b), (std::vector{c, a, b}));
}

TEST_F(TextFrameLink, RefusedLinksLeaveNoStep) {
    const WNodeHandle a = Frame(100, 100, 200, 200), b = Frame(300, 100, 400, 200);
    ASSERT_TRUE(LogLinkTextFrames(*document, a, b));
    const std::string before = Saved();
    // b already follows a: linking a to b again, or b back to a (a ring), is refused.
    Link(a, kFlowHandleNext);
    Click(350, 150);
    Link(b, kFlowHandleNext);
    Click(150, 150);
    EXPECT_EQ(Saved(), before);
    // The step function refuses the ring by itself, and a frame linked to itself as well, without
    // help from the state.
    EXPECT_FALSE(LogLinkTextFrames(*document, b, a));
    EXPECT_FALSE(LogLinkTextFrames(*document, a, a));
    // Escape leaves without a change.
    Link(a, kFlowHandleNext);
    ASSERT_EQ(TopState(), CStateTextLinkFrames::kStateId);
    ASSERT_EQ(RunKey(view, {L"escape"}), L"");
    EXPECT_NE(TopState(), CStateTextLinkFrames::kStateId);
    EXPECT_EQ(Saved(), before);
    // A frame that already has one before it cannot take the flow from before.
    Link(b, kFlowHandlePrevious);
    // b already follows a, so the state is gone before any click.
    EXPECT_NE(TopState(), CStateTextLinkFrames::kStateId);
}

TEST_F(TextFrameLink, NewFramesFromADragAShapeOrTheEmptyPageAreLinkedInTheSameStep) {
    const WNodeHandle a = Frame(100, 100, 200, 200);
    const WNodeHandle box = Shape(OBJ_RECTANGLE, 300, 300, 400, 400);
    // The drag makes a frame of the dragged box, a click on the rectangle one of its bounds, and a
    // click on the empty page one of the whole page.
    struct Case {
        const char* what;
        int x0, y0, x1, y1;
        // Called after the frame is made, so the shape's bounds are read from the model as it is
        // then.
        std::function<DocumentRect()> expected;
    } cases[] = {
        {"drag", 500, 100, 600, 180, [&] { return Box(500, 100, 600, 180); }},
        {"shape", 350, 350, 350, 350, [&] { return *ObjectBounds(Model(), box); }},
        {"page", 700, 20, 700, 20, [&] {
             const ZoomRect page = ActivePageRect(Model());
             return DocumentRect{page.left, page.top, page.right, page.bottom};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The source is the tail left by the round before, so the three cases build one chain of 1
        // + 3 = 4 frames.
        const WNodeHandle last = Chain(a).back();
        const std::string before = Saved();
        Link(last, kFlowHandleNext);
        Drag(c.x0, c.y0, c.x1, c.y1);
        const WNodeHandle made = TUSRGetNextTextFrame(last);
        ASSERT_TRUE(made);
        const NodeData* data = Model().GetData(made);
        const DocumentRect want = c.expected();
        EXPECT_NEAR(data->geometry.x, want.left, 1);
        EXPECT_NEAR(data->geometry.y, want.bottom, 1);
        EXPECT_NEAR(data->geometry.w, want.Width(), 1);
        EXPECT_NEAR(data->geometry.h, want.Height(), 1);
        EXPECT_TRUE(Model().IsSelected(last)) << "the source, on the page shown";
        ExpectOneStep(before);
    }
    EXPECT_EQ(Chain(a).size(), 4u);
}

TEST_F(TextFrameLink, LinksColumnsAndShapesComeBackFromTheFile) {
    const WNodeHandle a = Frame(100, 100, 200, 200), b = Frame(300, 100, 400, 200);
    const WNodeHandle curve = Shape(OBJ_CURVE, 100, 300, 300, 400);
    ASSERT_TRUE(LogLinkTextFrames(*document, a, b));
    ASSERT_TRUE(LogTextFrameColumns(*document, a, 2, 1000));
    ASSERT_TRUE(CreateTextOnPath(*document, curve, view->DeviceToDocument(200, 420)));
    // The same curve now carries text on its path and text inside it, so the copy has to restore
    // both ties.
    ASSERT_TRUE(CreateTextInsideShape(*document, curve));
    // The copy is read from the saved text alone, so a link or column setting lost on the way
    // would make it differ from the model.
    const NativeXmlReadResult copy = DrawModelFromXml(Saved());
    ASSERT_TRUE(copy.model) << copy.error;
    EXPECT_EQ(DrawingComparison::FirstDifference(Model(), *copy.model), "");
}

TEST_F(TextFrameLink, ColumnsAreOneStepAndRefuseWhatLeavesNoColumn) {
    const WNodeHandle a = Frame(100, 100, 200, 200);
    const double width = Model().GetData(a)->geometry.w;
    const std::string before = Saved();
    // Two gutters of a tenth take 0.2 of the width and leave 0.8 for the three columns.
    ASSERT_TRUE(LogTextFrameColumns(*document, a, 3, width / 10));
    ExpectOneStep(before);
    const std::string three = Saved();
    EXPECT_FALSE(LogTextFrameColumns(*document, a, 3, width / 10));  // no change
    EXPECT_FALSE(LogTextFrameColumns(*document, a, 0, 0));
    EXPECT_FALSE(LogTextFrameColumns(*document, a, 2, -1));
    // Two gutters of half the width add up to the whole width, which leaves 0 for the three
    // columns.
    EXPECT_FALSE(LogTextFrameColumns(*document, a, 3, width / 2));  // gutters fill the frame
    EXPECT_EQ(Saved(), three);
}

TEST_F(TextFrameLink, ThePointerShowsWhetherTheObjectUnderItCanTakeTheFlow) {
    const WNodeHandle a = Frame(100, 100, 200, 200), b = Frame(300, 100, 400, 200), c = Frame(500, 100, 600, 200);
    // Gives c a frame before it and leaves b without one, which is what the first two cases tell
    // apart.
    ASSERT_TRUE(LogLinkTextFrames(*document, b, c));
    Link(a, kFlowHandleNext);
    // The cursor is already set on entry, before the pointer has moved.
    EXPECT_EQ(view->GetCursorText(), CStateTextLinkFrames::kCursorAfter);
    struct Case {
        int x, y;
        const wchar_t* cursor;
    } cases[] = {
        {350, 150, CStateTextLinkFrames::kCursorLink},   // b has no frame before it
        {550, 150, CStateTextLinkFrames::kCursorAfter},  // c follows b already
        {150, 150, CStateTextLinkFrames::kCursorAfter},  // the source itself is no frame to flow into
        {700, 400, CStateTextLinkFrames::kCursorAfter},  // nothing
    };
    for (const Case& k : cases) {
        ASSERT_EQ(RunMouse(view, {L"move", std::to_wstring(k.x), std::to_wstring(k.y)}), L"");
        EXPECT_EQ(view->GetCursorText(), k.cursor) << k.x << "," << k.y;
    }
    ASSERT_EQ(RunKey(view, {L"escape"}), L"");
    EXPECT_EQ(view->GetCursorText(), L"");
    Link(a, kFlowHandlePrevious);
    EXPECT_EQ(view->GetCursorText(), CStateTextLinkFrames::kCursorBefore);
    (void)b;
}

TEST_F(TextFrameLink, OnAnotherPageAClickInTheSourcesGhostMakesTheFrameThere) {
    const WNodeHandle a = Frame(100, 100, 200, 200);
    TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kPageCreate);
    const WNodeHandle page = Model().InsertPage(1);
    TRALogTransaction(t);
    ASSERT_TRUE(page);
    Link(a, kFlowHandleNext);
    // GetState(0) is the top of the stack, here the state just pushed; the cast gives null if
    // another state is there.
    auto* state = dynamic_cast<CStateTextLinkFrames*>(view->GetStateMachine().GetState(0));
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(state->GhostRect()) << "no ghost on the source's own page";
    // The second page is shown: the ghost lies where the source lies on its page.
    Model().SetActiveLayer(Model().GetFirstChild(page));
    ASSERT_EQ(RunMouse(view, {L"move", L"150", L"150"}), L"");
    ASSERT_TRUE(state->GhostRect());
    const DocumentRect source = *ObjectBounds(Model(), a), ghost = *state->GhostRect();
    EXPECT_NEAR(ghost.left, source.left, 1);
    EXPECT_NEAR(ghost.top, source.top, 1);
    const std::string before = Saved();
    // (150, 150) is inside the ghost, so the new frame takes the source's width and not that of
    // the page, as a click on an empty page would give.
    Click(150, 150);
    const WNodeHandle made = TUSRGetNextTextFrame(a);
    ASSERT_TRUE(made);
    EXPECT_EQ(Model().GetPageOf(made), page);
    EXPECT_NEAR(Model().GetData(made)->geometry.w, source.Width(), 1);
    // With the source's page shown it is the source that is selected after the link; here it is
    // the new frame.
    EXPECT_TRUE(Model().IsSelected(made)) << "the source's page is not shown";
    ExpectOneStep(before);
}
