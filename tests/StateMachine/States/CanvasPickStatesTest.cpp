/*
 * Tests picking a target on the canvas, first for the weld, trim, intersect and boundary commands,
 * then for placing contents inside a container. The fixture builds a document with three
 * overlapping shapes and drives the handlers with made-up clicks, key states and queued answers to
 * prompts. A test selects the sources, enters the pick, then clicks. Results are judged by sampled
 * geometry, selection, cursor, the document's XML and the undo names. Key states and queued
 * answers are shared by the whole process, so they are reset after each test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "Curves/Containment.h"
#include "Curves/Distance.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/ObjectPath.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/Answers.h"
#include "StateMachine/States/CStateCradletPick.h"
#include "StateMachine/States/ShapeTargetPick.h"
#include "StateMachine/States/CanvasViewSupport.h"
#include "Win32/Environment.h"
#include "Win32/Messages.h"
#include "platform/DocEngine/UnitLiterals.h"
#include "platform/ToolBase/StateMachineTestSupport.h"

using namespace unit_literals;

namespace {

using canvas_test::At;

class ShapeTargetPickTest : public DocsTest {
public:
    void SetUp() override {
        DocsTest::SetUp();
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
        model = document->GetDrawModel();
        // The pick finds its document through the view, so this must be set before any handler is
        // called.
        view.drawing = document;
        // A source square, a target square overlapping it and a circle
        // overlapping the target only.
        a = Add(OBJ_RECTANGLE, 1_in, 1_in, 2_in, 2_in);
        b = Add(OBJ_RECTANGLE, 2_in, 2_in, 2_in, 2_in);
        c = Add(OBJ_ELLIPSE, 3.5_in, 3.5_in, 1.5_in, 1.5_in);
        // Kept because the commands replace shapes. The outlines stay in the order a, b, c, which
        // the oracle's three arguments depend on.
        for (const WNodeHandle& node : {a, b, c}) original.push_back(WorldPath(node));
        // Drops the steps that built the shapes, so the undo list later holds only what the
        // command logged.
        document->GetTransactionMgr()->ClearHistory();
    }
    void TearDown() override {
        // Runs even when a test stops halfway through with Shift held or an answer unused, either
        // of which would leak into the next test.
        QvoWin32::SetKeyDown(VK_SHIFT, false);
        Framework::AnswerQueue::Clear();
        DocsTest::TearDown();
    }

    WNodeHandle Add(ObjectType type, double x, double y, double w, double h) {
        return canvas_test::AddShape(*document, type, x, y, w, h);
    }
    Curves::Path WorldPath(const WNodeHandle& node) const {
        // The outline is placed by the node's world matrix, so paths of different nodes can be
        // compared at the same point.
        return ObjectWorldPath(*model->GetData(node), WorldMatrixOf(*model, node));
    }
    std::string Xml() const { return DocumentToCanonicalXml(document); }
    std::vector<WNodeHandle> Objects() const { return model->GetChildren(model->GetActiveLayer()); }

    // Compares what the selected results cover with the oracle on a grid of
    // sampled points, skipping points on an original outline.
    void ExpectRegion(const std::function<bool(bool, bool, bool)>& oracle) {
        std::vector<Curves::Path> results;
        // Relies on the command leaving its results selected; anything unselected is not part of
        // the compared region.
        for (const WNodeHandle& node : model->GetSelection()) results.push_back(WorldPath(node));
        ASSERT_FALSE(results.empty());
        int checked = 0;
        // Runs from 0.55 to 5.45 inches in steps of 0.1, 50 samples a side or 2500 points in all.
        // The extra 0.05 keeps the samples off the squares' sides, which lie on whole inches.
        for (double x = 0.55_in; x < 5.5_in; x += 0.1_in)
            for (double y = 0.55_in; y < 5.5_in; y += 0.1_in) {
                const Math::Point p{x, y};
                bool onOutline = false;
                bool in[3];
                for (size_t i = 0; i < 3; ++i) {
                    // A point within 0.02 inch of an original outline is left out, as rounding
                    // could put it on either side.
                    onOutline |= Curves::NearestOnOutline(original[i], p, 0.02_in).Found();
                    // A winding number other than zero counts as inside, whichever way the outline
                    // runs.
                    in[i] = Curves::WindingNumber(original[i], p) != 0;
                }
                if (onOutline) continue;
                bool covered = false;
                // Several results count as one region, so a point is covered if it lies in at
                // least one of them.
                for (const Curves::Path& region : results) covered |= Curves::WindingNumber(region, p) != 0;
                EXPECT_EQ(covered, oracle(in[0], in[1], in[2])) << "at " << x / 1_in << ", " << y / 1_in;
                ++checked;
            }
        // Guards the comparison itself: if too many of the 2500 points were skipped, agreement on
        // the rest would prove little.
        EXPECT_GT(checked, 2000);
    }
    // Expects the history to have been empty before the command. Exactly one name shows that the
    // whole command is a single step, and after undoing it the XML must match the earlier text
    // exactly.
    void ExpectOneUndoableStep(const std::string& before, const wchar_t* undoName) {
        CTransactionMgr* manager = document->GetTransactionMgr();
        ASSERT_EQ(manager->GetUndoNames().size(), 1u);
        EXPECT_EQ(manager->GetUndoNames().front(), QvoString(undoName));
        ASSERT_TRUE(TRAUndo(document));
        EXPECT_EQ(Xml(), before);
    }

    CDrawlibDoc* document = nullptr;
    CDrawModel* model = nullptr;
    canvas_test::DocumentView view;
    WNodeHandle a, b, c;
    std::vector<Curves::Path> original;
    ShapeTargetPick pick;
};

TEST_F(ShapeTargetPickTest, PickedTargetsAreShapedAsTheWindingOracleSays) {
    struct Case {
        const char* name;
        int64_t command;
        // Pointers to members let the table name the fixture's shapes; the loop resolves them with
        // `this->*member`.
        std::vector<WNodeHandle ShapeTargetPickTest::*> sources;
        std::vector<WNodeHandle ShapeTargetPickTest::*> clicked;  // more than one: with Shift
        std::function<bool(bool, bool, bool)> oracle;
        size_t objects;
        const wchar_t* undoName;
    };
    using T = ShapeTargetPickTest;
    // The object counts follow from the three starting shapes. Welding a to b leaves the result
    // and c, so 2, and welding onto both targets leaves 1. Trimming replaces its targets and keeps
    // the source, so 3. Intersect and boundary add a new object and keep the originals, so 4.
    const Case cases[] = {
        {"weld", ShapeTarget::kWeldTarget, {&T::a}, {&T::b}, [](bool a, bool b, bool) { return a || b; }, 2, L"Weld"},
        {"trim", ShapeTarget::kTrimTarget, {&T::a}, {&T::b}, [](bool a, bool b, bool) { return b && !a; }, 3, L"Trim"},
        {"intersect", ShapeTarget::kIntersectTarget, {&T::a}, {&T::b}, [](bool a, bool b, bool) { return a && b; }, 4,
         L"Intersect"},
        {"weld onto two", ShapeTarget::kWeldTarget, {&T::a}, {&T::b, &T::c},
         [](bool a, bool b, bool c) { return a || b || c; }, 1, L"Weld"},
        {"trim two", ShapeTarget::kTrimTarget, {&T::b}, {&T::a, &T::c},
         [](bool a, bool b, bool c) { return (a || c) && !b; }, 3, L"Trim"},
        {"boundary", ShapeTarget::kBoundary, {&T::a, &T::c}, {}, [](bool a, bool, bool c) { return a || c; }, 4,
         L"Boundary"},
    };
    // Points inside only the object each member names.
    const std::vector<std::pair<WNodeHandle ShapeTargetPickTest::*, int64_t>> points = {
        {&T::a, At(1.2, 1.2)}, {&T::b, At(3.8, 2.2)}, {&T::c, At(4.2, 4.7)}};
    // Finds the click position by comparing member pointers. For b it is (3.8, 2.2), right of a,
    // which ends at 3, and well above the circle.
    auto insideOf = [&](WNodeHandle ShapeTargetPickTest::*member) {
        for (const auto& [m, at] : points)
            if (m == member) return at;
        return int64_t(0);
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<WNodeHandle> sources;
        for (auto member : test.sources) sources.push_back(this->*member);
        model->ReplaceSelection(sources);
        const std::string before = Xml();
        // The command travels in the wParam of the enter call. Boundary needs no target, so it is
        // finished when this returns.
        pick.OnEnter(&view, uint64_t(test.command), 0);
        if (test.clicked.size() == 1) {
            EXPECT_TRUE(model->GetSelection().empty());  // the sources wait unselected
            // Without Shift, the first click on a target carries out the command at once.
            pick.OnButtonUp(&view, 0, insideOf(test.clicked[0]));
        } else if (!test.clicked.empty()) {
            QvoWin32::SetKeyDown(VK_SHIFT, true);
            // With Shift each click only adds a target to the selection, and nothing is logged
            // until the key is released.
            for (auto member : test.clicked) pick.OnButtonUp(&view, MK_SHIFT, insideOf(member));
            EXPECT_EQ(model->GetSelectionCount(), int(test.clicked.size()));
            EXPECT_TRUE(document->GetTransactionMgr()->GetUndoNames().empty());  // waits for the Shift release
            // The key state is cleared before the key-up call, so the state and the message agree
            // when the handler runs.
            QvoWin32::SetKeyDown(VK_SHIFT, false);
            pick.OnKeyUp(&view, VK_SHIFT, 0);
        }
        EXPECT_EQ(Objects().size(), test.objects);
        EXPECT_TRUE(pick.Sources().empty());
        ExpectRegion(test.oracle);
        // The boundary result must have no fill; the other commands are not checked for it.
        if (test.command == ShapeTarget::kBoundary) { EXPECT_TRUE(model->GetData(model->GetFirstSelected())->fill.IsNone()); }
        // Its undo also brings back the original shapes, so the next case starts from the same
        // document and can reuse the handles.
        ExpectOneUndoableStep(before, test.undoName);
        document->GetTransactionMgr()->ClearHistory();
    }
}

TEST_F(ShapeTargetPickTest, TheCursorFollowsTheCommandAndShift) {
    // Each command has one cursor for Shift up and another for Shift held.
    const struct {
        int64_t command;
        const wchar_t* up;
        const wchar_t* held;
    } cases[] = {
        {ShapeTarget::kWeldTarget, L"dafb4144-e0fa-2db5-4efb-59399def4bd0", L"02d816f3-5b90-e1bb-4a0a-e9c0772be70c"},
        {ShapeTarget::kIntersectTarget, L"b5c7648c-fe9d-d088-4a05-7875fef1a46d", L"1e2a5765-60ed-d6b3-4c8a-0cd714ac5596"},
        {ShapeTarget::kTrimTarget, L"7c7040d9-edc9-9b80-41a0-27fae0ad45bb", L"dd6d3b2a-d5a6-3980-4259-34117e6f8596"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.command);
        model->ReplaceSelection({a});
        const std::string before = Xml();
        pick.OnEnter(&view, uint64_t(test.command), 0);
        EXPECT_EQ(view.cursor, QvoString(test.up));
        // Set before the key-down call, in the same order as a real key press.
        QvoWin32::SetKeyDown(VK_SHIFT, true);
        pick.OnKeyDown(&view, VK_SHIFT, 0);
        EXPECT_EQ(view.cursor, QvoString(test.held));
        QvoWin32::SetKeyDown(VK_SHIFT, false);
        pick.OnKeyUp(&view, VK_SHIFT, 0);  // no target: only the cursor changes
        EXPECT_EQ(view.cursor, QvoString(test.up));
        // Gives the view an empty cursor and selects the sources again, without logging a step.
        pick.OnChar(&view, 0x1B, 0);  // Escape
        EXPECT_EQ(view.cursor, QvoString());
        EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{a});  // the sources come back
        EXPECT_EQ(Xml(), before);
        EXPECT_TRUE(document->GetTransactionMgr()->GetUndoNames().empty());
    }
    // Boundary never waits for a target, so Shift makes no difference to its cursor.
    EXPECT_EQ(ShapeTarget::CursorKey(ShapeTarget::kBoundary, true), ShapeTarget::CursorKey(ShapeTarget::kBoundary, false));
}

TEST_F(ShapeTargetPickTest, MisplacedClicksAskAndRefusalsChangeNothing) {
    const std::string before = Xml();
    // Nothing shapeable selected: an error, and no picking.
    model->ReplaceSelection({});
    pick.OnEnter(&view, ShapeTarget::kWeldTarget, 0);
    // Still the view's initial text, which shows that the refused enter never set a cursor. The
    // click that follows must then do nothing, although it lands on b.
    EXPECT_EQ(view.cursor, QvoString(L"(unset)"));
    pick.OnButtonUp(&view, 0, At(3.8, 2.2));
    EXPECT_EQ(Xml(), before);

    struct Case {
        const char* name;
        int64_t where;
        Framework::AnswerKind answer;
        bool picking;  // still picking afterwards
    } cases[] = {
        {"nothing there, yes", At(5.5, 0.7), Framework::AnswerKind::Yes, true},
        {"nothing there, no", At(5.5, 0.7), Framework::AnswerKind::No, false},
        {"the source itself, cancel", At(1.2, 1.2), Framework::AnswerKind::Cancel, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        model->ReplaceSelection({a});
        pick.OnEnter(&view, ShapeTarget::kWeldTarget, 0);
        // The prompt takes its answer from this queue, so the answer must be there before the
        // click. An empty queue afterwards proves that the prompt appeared.
        Framework::AnswerQueue::Push({test.answer, {}});
        pick.OnButtonUp(&view, 0, test.where);
        EXPECT_EQ(Framework::AnswerQueue::Size(), 0u);  // it asked
        EXPECT_EQ(Xml(), before);
        // Remaining sources are the sign that the pick is still active.
        EXPECT_EQ(pick.Sources().empty(), !test.picking);
        if (!test.picking) { EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{a}); }
        // Ends the pick that the Yes case left running, so the next case enters from a clean
        // start.
        pick.OnChar(&view, 0x1B, 0);
    }

    // With Shift, a click on nothing only beeps and a second click on a
    // target takes it back.
    model->ReplaceSelection({a});
    pick.OnEnter(&view, ShapeTarget::kWeldTarget, 0);
    QvoWin32::SetKeyDown(VK_SHIFT, true);
    pick.OnButtonUp(&view, MK_SHIFT, At(5.5, 0.7));
    pick.OnButtonUp(&view, MK_SHIFT, At(3.8, 2.2));
    EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{b});
    pick.OnButtonUp(&view, MK_SHIFT, At(3.8, 2.2));
    EXPECT_TRUE(model->GetSelection().empty());
    QvoWin32::SetKeyDown(VK_SHIFT, false);
    // The Shift release finds no target, since the second click took b back. Nothing is shaped,
    // and the sources stay held for a further click.
    pick.OnKeyUp(&view, VK_SHIFT, 0);
    EXPECT_EQ(Xml(), before);
    EXPECT_FALSE(pick.Sources().empty());
    EXPECT_TRUE(document->GetTransactionMgr()->GetUndoNames().empty());
}

TEST_F(ShapeTargetPickTest, TheContainerPickPlacesTheContentsOrAsks) {
    // c is locked, so it can hold nothing.
    NodeData locked = *model->GetData(c);
    // Changes a copy of the node's data, which is then written back inside a transaction. The
    // history is cleared afterwards so that the lock is not counted as a step of the placement.
    locked.flags |= NODE_LOCKED;
    TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectProperties);
    model->SetData(c, locked);
    TRALogTransaction(t);
    document->GetTransactionMgr()->ClearHistory();
    const std::string before = Xml();
    CStateCradletPick state;
    // Builds the messages by hand, since no machine is running here; the state gets its view from
    // the message.
    auto send = [&](uint32_t message, int64_t lParam) {
        IDrawState::StateMessage msg;
        msg.message = message;
        msg.view = &view;
        msg.lParam = lParam;
        state.OnMessage(msg);
    };
    struct Case {
        const char* name;
        int64_t where;
        Framework::AnswerKind answer;
    } cases[] = {
        {"nothing there", At(5.5, 0.7), Framework::AnswerKind::Yes},
        {"a locked shape", At(4.2, 4.7), Framework::AnswerKind::Yes},
        {"the contents' own shape", At(1.2, 1.2), Framework::AnswerKind::Yes},
    };
    model->ReplaceSelection({a});
    send(SM_ENTER, 0);
    EXPECT_EQ(view.cursor, QvoString(CStateCradletPick::kCursor));
    // The contents leave the selection on entry and are held by the state until it places or drops
    // them.
    EXPECT_TRUE(model->GetSelection().empty());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Framework::AnswerQueue::Push({test.answer, {}});
        // This state acts on the button press, unlike the shape pick above, which acts on the
        // release.
        send(WM_LBUTTONDOWN, test.where);
        EXPECT_EQ(Framework::AnswerQueue::Size(), 0u);  // it asked
        EXPECT_EQ(Xml(), before);
        // After each Yes the same contents are still held, so the three bad clicks and the good
        // one below belong to a single pick.
        EXPECT_EQ(state.Contents(), std::vector<WNodeHandle>{a});  // Yes keeps picking
    }
    send(WM_LBUTTONDOWN, At(3.8, 2.2));
    ASSERT_EQ(model->GetSelectionCount(), 1);
    const WNodeHandle container = model->GetFirstSelected();
    // The selected container is neither b nor a: it holds the clicked shape b first and the placed
    // a after it.
    EXPECT_EQ(model->GetChildren(container), (std::vector<WNodeHandle>{b, a}));
    send(SM_EXIT, 0);
    EXPECT_TRUE(state.Contents().empty());
    EXPECT_EQ(view.cursor, QvoString());
    // Checked after SM_EXIT, so leaving the state must not have added a second step.
    ExpectOneUndoableStep(before, L"Place Inside Container");
}

}  // namespace
