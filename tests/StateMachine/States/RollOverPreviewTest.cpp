/*
 * Feeds enter, exit and pointer messages straight to a CStateRollOver and checks what is then
 * drawn, locked and logged. Entering locks the unlocked roll-overs of the active page as an undo
 * step and leaving unlocks those same ones, while the state drawn under the pointer changes
 * without altering the document's XML. The checks read the preview first and fall back on the
 * document's hidden flags where it has no answer. The last tests leave the pointer aside and call
 * DocumentRollOvers and the command object for hit testing and for placing objects in a state.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/Commands/RollOverCommands.h"
#include "AppFrameWork/DocCommands/DocumentRollOvers.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/RollOverPreview.h"
#include "DocEngine/RollOvers.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TypedLoggers.h"
#include "StateMachine/States/CStateRollOver.h"
#include "StateMachine/States/CanvasViewSupport.h"
#include "Win32/Messages.h"
#include "DocEngine/ObjectBounds.h"
#include "platform/DocEngine/UnitLiterals.h"
#include "platform/ToolBase/StateMachineTestSupport.h"

using namespace unit_literals;

namespace {

using canvas_test::At;

// The squares span 1 to 2 inches and 3 to 4 inches across, both 1 to 2 inches up. So (1.5, 1.5)
// hits the first, (3.5, 1.5) the second, and (2.5, 1.5) falls in the gap between them.
class RollOverPreviewTest : public DocsTest {
public:
    void SetUp() override {
        DocsTest::SetUp();
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
        model = document->GetDrawModel();
        view.drawing = document;
        first = MakeRollOver(1_in, 1_in);
        second = MakeRollOver(3_in, 1_in);
        // Creating the roll-overs logs steps of its own; with the history emptied, Steps() lists
        // what the test itself caused.
        document->GetTransactionMgr()->ClearHistory();
    }
    void TearDown() override {
        // The preview is reached through the model and not through the fixture, so it is cleared
        // while the model pointer is still good, ahead of the base class's teardown.
        RollOverPreview::Clear(*model);
        DocsTest::TearDown();
    }

    // A roll-over of a 1-inch square at (x, y), each state a copy of it.
    WNodeHandle MakeRollOver(double x, double y) {
        const WNodeHandle shape = canvas_test::AddShape(*document, OBJ_RECTANGLE, x, y, 1_in, 1_in);
        // Create takes its objects from the selection and leaves the new roll-over selected, which
        // is how the handle is found two lines on.
        model->ReplaceSelection({shape});
        EXPECT_TRUE(DocumentRollOvers::Create(*document));
        const WNodeHandle rollover = model->GetFirstSelected();
        EXPECT_TRUE(RO_IsRollOver(*model, rollover));
        // Its frame fits the states, so they show and take the pointer.
        const std::optional<Math::Rect> box = ObjectDrawnBounds(*model, rollover);
        EXPECT_TRUE(box && box->left == x && box->bottom == y && box->Width() == 1_in && box->Height() == 1_in);
        model->ReplaceSelection({});
        return rollover;
    }
    void Send(uint32_t message, int64_t lParam = 0) {
        IDrawState::StateMessage msg;
        msg.view = &view;
        msg.message = message;
        msg.lParam = lParam;
        state.OnMessage(msg);
    }
    bool Locked(const WNodeHandle& node) const { return model->GetData(node)->flags & NODE_LOCKED; }
    std::vector<QvoString> Steps() const { return document->GetTransactionMgr()->GetUndoNames(); }
    // The preview's answer wins when it has one for the group; an empty optional means it does not
    // govern the group, and then the document's own hidden flag decides.
    bool Drawn(const WNodeHandle& rollover, int state) const {
        const WNodeHandle group = RO_GetContents(*model, rollover, state);
        const std::optional<bool> previewed = RollOverPreview::StateGroupShown(*model, group);
        return previewed ? *previewed : !(model->GetData(group)->flags & NODE_HIDDEN);
    }
    // Which of the three states of the roll-over is drawn (0 when none or several).
    int DrawnState(const WNodeHandle& rollover) const {
        // A second drawn state turns the value into -1, which is non-zero and so stays -1. With
        // states 1 and 3 drawn it runs 0, 1, -1 and the result is 0.
        int drawn = 0;
        for (int s = RO_STATE_NORMAL; s <= RO_STATE_DOWN; ++s)
            if (Drawn(rollover, s)) drawn = drawn ? -1 : s;
        return drawn < 0 ? 0 : drawn;
    }

    CDrawlibDoc* document = nullptr;
    CDrawModel* model = nullptr;
    canvas_test::DocumentView view;
    CStateRollOver state;
    WNodeHandle first, second;
};

TEST_F(RollOverPreviewTest, StatesFollowThePointerAndNothingIsLoggedForThem) {
    Send(SM_ENTER);
    // Taken after SM_ENTER, because entering sets lock flags in the document; a snapshot from
    // before it would differ at the end for that reason alone.
    const std::string locked = DocumentToCanonicalXml(document);
    struct Step {
        const char* name;
        uint32_t message;
        int64_t where;
        // A member pointer lets the table name a fixture handle; it is resolved against this test
        // object in the loop.
        WNodeHandle RollOverPreviewTest::*current;  // null member: none
        int firstShows, secondShows;
    };
    using T = RollOverPreviewTest;
    // The rows build on one another. The press captures the first roll-over, so the move to the
    // second leaves it pressed; the release drops it to normal but keeps it current, and the
    // second becomes current with the next move.
    const Step steps[] = {
        {"over nothing", WM_MOUSEMOVE, At(0.5, 0.5), nullptr, 1, 1},
        {"onto the first", WM_MOUSEMOVE, At(1.5, 1.5), &T::first, 2, 1},
        {"pressed", WM_LBUTTONDOWN, At(1.5, 1.5), &T::first, 3, 1},
        {"dragged onto the second while pressed", WM_MOUSEMOVE, At(3.5, 1.5), &T::first, 3, 1},
        {"released", WM_LBUTTONUP, At(3.5, 1.5), &T::first, 1, 1},
        {"straight onto the second", WM_MOUSEMOVE, At(3.5, 1.5), &T::second, 1, 2},
        {"off again", WM_MOUSEMOVE, At(2.5, 1.5), nullptr, 1, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Send(step.message, step.where);
        EXPECT_EQ(state.Current(), step.current ? this->*step.current : WNodeHandle());
        EXPECT_EQ(DrawnState(first), step.firstShows);
        EXPECT_EQ(DrawnState(second), step.secondShows);
    }
    EXPECT_GT(view.redraws, 0);
    EXPECT_EQ(DocumentToCanonicalXml(document), locked);  // the screen only
}

TEST_F(RollOverPreviewTest, LeavingUnlocksWhatEnteringLockedAfterAPageChange) {
    // A third roll-over on a second page, and the first locked by the user.
    const WNodeHandle page2 = PAGE_CreateNode(document, WNodeHandle(), 0, false);
    ASSERT_TRUE(page2);
    // MakeRollOver builds on the active layer, so page 2's layer is made active for the third
    // roll-over and page 1's is put back before the state is entered.
    const WNodeHandle page1Layer = model->GetActiveLayer();
    ASSERT_TRUE(model->SetActiveLayer(model->GetFirstChild(page2)));
    const WNodeHandle onPage2 = MakeRollOver(1_in, 1_in);
    ASSERT_TRUE(model->SetActiveLayer(page1Layer));
    model->ReplaceSelection({first});
    ASSERT_TRUE(LogLockSelectionTransaction(document));
    document->GetTransactionMgr()->ClearHistory();

    Send(SM_ENTER);
    // The first was locked already and the third is on another page, so the list to unlock later
    // holds just the second.
    EXPECT_EQ(state.Locked(), std::vector<WNodeHandle>{second});
    EXPECT_TRUE(Locked(first) && Locked(second));
    EXPECT_FALSE(Locked(onPage2));
    // With page 2 active at the exit, unlocking has to go by the handles kept at entry; going by
    // the active page would miss the second roll-over.
    ASSERT_TRUE(model->SetActiveLayer(model->GetFirstChild(page2)));  // the view goes to page 2
    Send(SM_EXIT);
    EXPECT_TRUE(Locked(first));  // the user's own lock stays
    EXPECT_FALSE(Locked(second));
    EXPECT_FALSE(Locked(onPage2));
    EXPECT_TRUE(state.Locked().empty());
    // The newest step comes first, so the unlock at exit precedes the lock at entry.
    EXPECT_EQ(Steps(), (std::vector<QvoString>{L"Unlock Objects", L"Lock Objects"}));
}

// While a roll-over is open for editing, the state takes no current roll-over, and a move over the
// second leaves it in its normal state.
TEST_F(RollOverPreviewTest, NothingHappensWhileARollOverIsEdited) {
    model->ReplaceSelection({first});
    ASSERT_TRUE(DocumentRollOvers::StartEdit(*document));
    Send(SM_ENTER);
    Send(WM_MOUSEMOVE, At(3.5, 1.5));
    EXPECT_EQ(state.Current(), WNodeHandle());
    EXPECT_EQ(DrawnState(second), 1);
    Send(SM_EXIT);
}

TEST_F(RollOverPreviewTest, TheNormalStateIsWhatThePointerMustHit) {
    // A hit returns the shape inside the normal state's group, not the group or the roll-over; a
    // miss or an empty roll-over handle gives an empty handle.
    EXPECT_EQ(DocumentRollOvers::HitTestNormalState(*model, first, {1.5_in, 1.5_in}, 0), model->GetChildren(RO_GetContents(*model, first, 1)).front());
    EXPECT_EQ(DocumentRollOvers::HitTestNormalState(*model, first, {5_in, 5_in}, 0), WNodeHandle());
    EXPECT_EQ(DocumentRollOvers::HitTestNormalState(*model, WNodeHandle(), {1.5_in, 1.5_in}, 0), WNodeHandle());
}

TEST_F(RollOverPreviewTest, SelectedObjectsArePlacedInAStateInOneStep) {
    const WNodeHandle dot = canvas_test::AddShape(*document, OBJ_ELLIPSE, 0, 0, 0.5_in, 0.5_in);
    document->GetTransactionMgr()->ClearHistory();
    const std::string before = DocumentToCanonicalXml(document);
    model->ReplaceSelection({dot});
    // The states run from 1 to 3, so 4 is refused.
    EXPECT_FALSE(DocumentRollOvers::PlaceInState(*document, first, 4));
    EXPECT_FALSE(DocumentRollOvers::PlaceInState(*document, dot, 2));  // no roll-over
    ASSERT_TRUE(DocumentRollOvers::PlaceInState(*document, first, RO_STATE_OVER));
    EXPECT_EQ(RO_GetContainer(*model, dot), first);
    EXPECT_EQ(model->GetParent(dot), RO_GetContents(*model, first, RO_STATE_OVER));
    EXPECT_EQ(Steps(), std::vector<QvoString>{L"Place In Roll-Over State"});
    model->ReplaceSelection({dot});
    EXPECT_FALSE(DocumentRollOvers::PlaceInState(*document, second, RO_STATE_DOWN));  // already in a roll-over
    // One undo must bring back the whole document, which shows that the placing was a single step.
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(DocumentToCanonicalXml(document), before);

    // The tool libraries' command object places given objects, keeping the
    // selection when it cannot.
    IQZRollOverCommands* commands = app->GetRollOverCommands();
    model->ReplaceSelection({});
    // State 0 lies below the first one. The selection was emptied beforehand, so a dot left
    // selected after the refusal would show.
    EXPECT_FALSE(commands->PlaceInState(document, {dot}, first, 0));
    EXPECT_TRUE(model->GetSelection().empty());
    ASSERT_TRUE(commands->PlaceInState(document, {dot}, first, RO_STATE_DOWN));
    EXPECT_EQ(model->GetParent(dot), RO_GetContents(*model, first, RO_STATE_DOWN));
}

}  // namespace
