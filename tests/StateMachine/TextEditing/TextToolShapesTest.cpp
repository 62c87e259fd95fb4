/*
 * Checks how the text tool treats shapes that are already in the drawing: where a click puts the
 * text, which cursor announces it, and when the tool gives up its place on the state machine.
 * Shapes are created directly in the model inside a transaction, while clicks, keys and characters
 * go through the view's console verbs. After a click the new text is found through the current
 * edit session. The Alt key is simulated state that outlasts a single event, so tests set it
 * around the input that needs it.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZView/ViewConsoleVerbs.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "StateMachine/States/DrawStateFactories.h"
#include "StateMachine/States/TextStates.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "StateMachine/TextEditing/TextStatesViewTest.h"
#include "ToolBase/StateFactoryRegistry.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ObjectGeometry.h"
#include "Tools/ToolStateRegistration.h"
#include "Win32/Environment.h"

namespace {

using ViewConsoleVerbs::RunChars;
using ViewConsoleVerbs::RunKey;
using ViewConsoleVerbs::RunMouse;
using ViewConsoleVerbs::RunTool;

class TextToolShapes : public TextStatesViewTest {
protected:
    void SetUp() override {
        TextStatesViewTest::SetUp();
    }
    CDrawModel& Model() { return *document->GetDrawModel(); }
    // A rectangle (closed) or an open three-point curve over the device box.
    WNodeHandle Shape(ObjectType type, int x0, int y0, int x1, int y1) {
        // Corners are given in device pixels and converted, and the minimum and absolute
        // difference below give a positive box whichever way the document axes run.
        const DocumentPoint a = view->DeviceToDocument(x0, y0), b = view->DeviceToDocument(x1, y1);
        NodeData data;
        data.objectType = type;
        data.geometry.x = std::min(a.x, b.x), data.geometry.y = std::min(a.y, b.y);
        data.geometry.w = std::abs(b.x - a.x), data.geometry.h = std::abs(b.y - a.y);
        // Builds an open path with two segments. For the box (400, 100) to (600, 300) it runs to
        // (600, 100) and then down to (600, 300). Only the first point finds the path empty and
        // becomes the Move; the others are Lines.
        if (type == OBJ_CURVE)
            for (auto [px, py] : {std::pair{a.x, a.y}, {b.x, a.y}, {b.x, b.y}})
                data.geometry.path.edit().push_back({px, py, data.geometry.path.IsEmpty() ? CurveNode::Move : CurveNode::Line});
        // Opened before CreateNode and logged after it, so that the creation is recorded as a
        // step.
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        const WNodeHandle node = Model().CreateNode(Model().GetActiveLayer(), data);
        TRALogTransaction(t);
        return node;
    }
    void Click(int x, int y) {
        ASSERT_EQ(RunMouse(view, {L"down", std::to_wstring(x), std::to_wstring(y)}), L"");
        ASSERT_EQ(RunMouse(view, {L"up", std::to_wstring(x), std::to_wstring(y)}), L"");
    }
    // Gives null when nothing is being edited, which lets a test assert on the session and its
    // node in one go.
    const NodeData* Edited() {
        const TextEditSession* session = TextEditSession::Current();
        return session ? Model().GetData(session->Frame()) : nullptr;
    }
};

}  // namespace

TEST_F(TextToolShapes, AClickOnAShapePutsTextInsideItOrAlongItsOutline) {
    ASSERT_EQ(RunTool(view, {L"text"}), L"");
    const WNodeHandle box = Shape(OBJ_RECTANGLE, 100, 100, 300, 200);
    const WNodeHandle curve = Shape(OBJ_CURVE, 400, 100, 600, 300);
    // Each case names the place of the click, whether Alt is held, and the object type and editing
    // state expected from it.
    struct Case {
        const char* what;
        bool alt;
        int x, y;
        WNodeHandle shape;
        ObjectType made;
        GUID editing;
    } cases[] = {
        {"on the rectangle", false, 200, 150, box, OBJ_ARTISTIC_TEXT, CStateTextEdit::kStateId},
        {"inside the rectangle with Alt", true, 200, 150, box, OBJ_PARAGRAPH_TEXT, CStateTextEditBulkText::kStateId},
        {"on the open curve", false, 500, 100, curve, OBJ_ARTISTIC_TEXT, CStateTextEdit::kStateId},
    };
    // In this order: the text inside the rectangle covers it afterwards.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counted anew for each case, as every pass leaves one more text in the model.
        const size_t objects = Model().GetObjectCount();
        // Alt is down for the click only; the typing and the escape that follow must not see it.
        QvoWin32::SetKeyDown(VK_MENU, c.alt);
        Click(c.x, c.y);
        QvoWin32::SetKeyDown(VK_MENU, false);
        ASSERT_NE(Edited(), nullptr);
        EXPECT_EQ(TopState(), c.editing);
        EXPECT_EQ(Edited()->objectType, c.made);
        // Text inside a shape and text along an outline are tied to it by the same field, which
        // holds the shape's object id.
        EXPECT_EQ(Edited()->geometry.text.get().pathObject, Model().GetData(c.shape)->objectId);
        // A frame inside the shape takes over its bounds, up to one document unit of rounding.
        if (c.made == OBJ_PARAGRAPH_TEXT) {
            const std::optional<DocumentRect> bounds = ObjectBounds(Model(), c.shape);
            EXPECT_NEAR(Edited()->geometry.w, bounds->Width(), 1);
            EXPECT_NEAR(Edited()->geometry.h, bounds->Height(), 1);
        }
        if (c.shape == curve) {
            // Half way along the first segment of the curve, from (400, 100) to (600, 100).
            const double half = view->DeviceToDocument(500, 0).x - view->DeviceToDocument(400, 0).x;
            // The first segment is 200 pixels long and the click lies 100 pixels along it, so the
            // offset is the document length of 100 pixels.
            EXPECT_NEAR(Edited()->geometry.text.get().pathOffset, half, 1);
        }
        // The letter matters: a new text left empty is deleted on escape, and the count below
        // would not rise.
        ASSERT_EQ(RunChars(view, {L"A"}), L"");
        ASSERT_EQ(RunKey(view, {L"escape"}), L"");
        EXPECT_EQ(Model().GetObjectCount(), objects + 1);
    }
}

TEST_F(TextToolShapes, TheCursorShowsWhatAClickWouldDo) {
    ASSERT_EQ(RunTool(view, {L"text"}), L"");
    Shape(OBJ_RECTANGLE, 100, 100, 300, 200);
    Click(500, 400);  // a text at (500, 400), then a click outside ends its editing
    ASSERT_EQ(RunChars(view, {L"Hi"}), L"");
    ASSERT_EQ(RunKey(view, {L"escape"}), L"");
    struct Case {
        int x, y;
        bool alt;
        const wchar_t* cursor;
    } cases[] = {
        {200, 150, false, L"f67fd1da-d3be-1aa8-4a46-681337fe28f6"},
        {200, 150, true, L"2179944d-a5d5-53ba-46b2-f824cb9be0b1"},
        {700, 500, false, L"b9971970-503f-ea98-46ed-6bcbfac0d5e6"},
    };
    for (const Case& c : cases) {
        // Set on every pass, so the third case also releases the Alt that the second one held.
        QvoWin32::SetKeyDown(VK_MENU, c.alt);
        // A move without a button only hovers. The three expected cursors differ, so each
        // situation has to be told apart.
        ASSERT_EQ(RunMouse(view, {L"move", std::to_wstring(c.x), std::to_wstring(c.y)}), L"");
        EXPECT_EQ(view->GetCursorText(), c.cursor) << c.x << "," << c.y << (c.alt ? " alt" : "");
    }
}

TEST_F(TextToolShapes, PushedOverAnotherStateTheToolLeavesAfterItsFirstText) {
    ASSERT_EQ(RunTool(view, {L"pick"}), L"");
    const GUID below = TopState();
    // Pushed on top instead of chosen with RunTool, so the pick state stays below and has
    // something to return to.
    ASSERT_TRUE(view->GetStateMachine().PushState(CStateDrawText::kStateId, 0, 0, SM_ENTER));
    ASSERT_EQ(TopState(), CStateDrawText::kStateId);
    Click(300, 300);
    ASSERT_EQ(TopState(), CStateTextEdit::kStateId);
    ASSERT_EQ(RunChars(view, {L"Once"}), L"");
    ASSERT_EQ(RunKey(view, {L"escape"}), L"");
    // One escape removes both the editing state and the text tool. When the tool was chosen in the
    // ordinary way, it stays on top after an escape.
    EXPECT_EQ(TopState(), below);
    EXPECT_EQ(Model().GetObjectCount(), 1u);
}
