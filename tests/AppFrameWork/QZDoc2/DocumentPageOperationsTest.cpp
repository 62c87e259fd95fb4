/*
 * Checks how pages are inserted and activated through the document, with facing pages, the
 * 999-page ceiling, undo steps and running tools in play. The fixture adds a model, a transaction
 * manager and an optional data context to ActiveViewTest, and its helpers clear the undo history
 * so that steps can be counted from zero. Dialogs take their answers from a queue filled in
 * advance, and a refusal shows as a beep in the call journal. The last two tests put recording
 * tools on the view's state machine to see what a page change sends them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "Binding/DataSourceFactory.h"
#include "DocEngine/DocPrefs.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/Answers.h"
#include "Framework/DataContext.h"
#include "Framework/Events/EventBroadcaster.h"
#include "platform/AppFramework/Events/EventCount.h"
#include "ToolBase/StateIdTable.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Utilities/CallJournal.h"
#include "platform/ToolBase/StateMachineTestSupport.h"
#include "datasources/PageData/PageDataSource.h"

namespace {

class DocumentPageOperationsTest : public ActiveViewTest {
protected:
    // The base must run first, since it supplies the document. The answer queue is shared between
    // tests and is emptied here and in TearDown, so that a leftover answer cannot reach another
    // test's dialog.
    void SetUp() override {
        ActiveViewTest::SetUp();
        Framework::AnswerQueue::Clear();
        model = document->GetDrawModel();
        manager = document->GetTransactionMgr();
    }
    // The document holds only a plain pointer to the context, so it is detached before the context
    // is destroyed. The context goes before the base tears down, because it in turn has the
    // document as a data source.
    void TearDown() override {
        Framework::AnswerQueue::Clear();
        document->SetOwnDataContext(nullptr, nullptr);
        context.reset();
        ActiveViewTest::TearDown();
    }
    // `count` pages in all, without undo steps.
    void MakePages(int count) {
        // Assumes a document of one page: for a count of 3 it inserts two pages after page 1. With
        // more pages present the total would come out too high.
        if (count > 1) ASSERT_TRUE(InsertPages(document, 1, false, count - 1));
        manager->ClearHistory();
    }
    // Changes only the facing settings by copying the current record, and passes both the new and
    // the old one to SetPageInfo. Clearing the history keeps this change out of later step counts.
    void SetFacing(bool on) {
        WPageInfo current;
        WQZDoc::GetPageInfo(document, current);
        WPageInfo changed = current;
        changed.facingPages = on ? 1 : 0, changed.facingStartOn = 0;  // the first page on the right
        WQZDoc::SetPageInfo(document, changed, current, 0, 0);
        manager->ClearHistory();
    }
    // Searches the whole journal, so a test must clear it just before the action it wants to
    // judge.
    bool Beeped() {
        const auto entries = QvoUtils::CallJournal::Instance().Entries();
        return std::find(entries.begin(), entries.end(), "MessageBeep") != entries.end();
    }
    int ActivePage() { return GetActivePageNumber(document); }

    // A document context holding the document, as the user interface makes one.
    void GiveContext() {
        // The fixture owns the context and the document merely points to it.
        context = std::make_unique<Framework::DataContext>(L"WQZDoc", L"sdiDoc", nullptr);
        ASSERT_TRUE(context->AddDataSource(document));
        document->SetOwnDataContext(nullptr, context.get());
    }

    CDrawModel* model = nullptr;
    CTransactionMgr* manager = nullptr;
    std::unique_ptr<Framework::DataContext> context;
};

TEST_F(DocumentPageOperationsTest, TheInsertRecordFollowsTheSpreadAndTheRoomLeft) {
    // Pages, active page, facing and code go in; success, count, before flag and reference page
    // come out. Code -4 inserts after and -3 before. Facing pages insert two at a time, measured
    // from the spread: with page 2 of 4 active, after means after page 3. The ceiling of 999 cuts
    // this down: 997 leaves room for two, 998 for one, and 999 refuses.
    const struct Case {
        int pages, active;
        bool facing;
        int code;
        bool ok;
        int count, before, page;
    } cases[] = {
        {3, 2, false, -4, true, 1, 0, 2},
        {3, 2, false, -3, true, 1, 1, 2},
        {4, 2, true, -4, true, 2, 0, 3},    // spread 2|3: after the right-hand page
        {4, 2, true, -3, true, 2, 1, 2},    // before the left-hand one
        {4, 1, true, -3, true, 2, 1, 1},    // page 1 alone on the right: the right-hand page
        {997, 1, true, -4, true, 2, 0, 1},
        {998, 1, true, -4, true, 1, 0, 1},  // room for one page only
        {999, 1, true, -4, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pages) + " pages, code " + std::to_string(c.code));
        MakePages(c.pages);
        SetFacing(c.facing);
        ASSERT_TRUE(SetActivePageNumber(document, c.active));
        // Setting up the pages may have left entries behind, so the journal is cleared right
        // before the call whose beep counts.
        QvoUtils::CallJournal::Instance().Clear();
        WQZDoc::InsertRecord record;
        record.count = 0;
        EXPECT_EQ(WQZDoc::PrepareInsertRecord(document, c.code, record), c.ok);
        EXPECT_EQ(Beeped(), !c.ok);
        if (c.ok) {
            EXPECT_EQ(record.count, c.count);
            EXPECT_EQ(record.before, c.before);
            EXPECT_EQ(record.page, c.page);
            EXPECT_EQ(record.fourth, 1);
            EXPECT_EQ(record.width, int(document->GetDocPrefs().GetPageWidth()));
        }
        // Back to one page for the next case.
        if (model->GetPageCount() > 1) ASSERT_TRUE(LogPageDeleteTransaction(document, 2, model->GetPageCount() - 1));
    }
}

TEST_F(DocumentPageOperationsTest, TheInsertDialogOpensOnlyWhileAPageFits) {
    GiveContext();
    ASSERT_NE(context->GetOrCreateDataSource(L"WPageDataSource"), nullptr);
    MakePages(998);
    SetFacing(true);
    // The answer has to be queued before the call, since the dialog takes it while it is open.
    Framework::AnswerQueue::Push({Framework::AnswerKind::Ok, {}});
    WQZDoc::ShowInsertPageDialog(document, -4);
    EXPECT_EQ(model->GetPageCount(), 999);  // one page, though facing pages are on
    // Only the insertion is left as a step, because both helpers cleared the history.
    EXPECT_EQ(manager->GetUndoNames().size(), 1u);
    Framework::AnswerQueue::Push({Framework::AnswerKind::Ok, {}});
    QvoUtils::CallJournal::Instance().Clear();
    WQZDoc::ShowInsertPageDialog(document, -4);
    EXPECT_TRUE(Beeped());
    // The second answer is still in the queue, which shows that the full document was refused
    // before a dialog opened. TearDown discards it.
    EXPECT_EQ(Framework::AnswerQueue::Size(), 1u);  // no dialog took the answer
    EXPECT_EQ(model->GetPageCount(), 999);
}

TEST_F(DocumentPageOperationsTest, PagesGoRelativeToTheSpreadOrANodeAsOneStep) {
    MakePages(3);
    ASSERT_TRUE(SetActivePageNumber(document, 2));
    // The handle follows the node and not the number, so GetPageIndex tells where the page has
    // moved to.
    const WNodeHandle second = model->GetPage(2);
    // The totals run 3, 4, 6, 7: one page before page 2, which pushes it to 3, then two after it,
    // found through an object on the page, then one more. The desktop is refused and adds no step,
    // so three steps remain.
    ASSERT_TRUE(document->InsertPagesRelative(true, 0));
    EXPECT_EQ(model->GetPageIndex(second), 3);  // the new page went before it
    ASSERT_TRUE(document->InsertPagesAtNode(model->GetLastChild(second), false, 2));
    EXPECT_EQ(model->GetPageCount(), 6);
    EXPECT_EQ(model->GetPageIndex(second), 3);
    EXPECT_FALSE(document->InsertPagesAtNode(PAGE_GetNode(document, kPageDesktop), false, 1));
    ASSERT_TRUE(WQZDoc::InsertPages(document, -1, false, 0, 1, 0));
    EXPECT_EQ(model->GetPageCount(), 7);
    EXPECT_EQ(manager->GetUndoNames().size(), 3u);
}

TEST_F(DocumentPageOperationsTest, ActivatingAPageIsAnnouncedOnceAndLoggedAsOneStep) {
    MakePages(3);
    EventCount broadcasts(L"ActivePageChange");
    // The broadcast and step columns are running totals over the four rows, so the order of the
    // rows matters. Going to the page that is already active succeeds but adds to neither total,
    // and an unlogged change adds only a broadcast.
    const struct Case {
        int page;
        bool log;
        int active, broadcasts, steps;
    } cases[] = {
        {1, true, 1, 0, 0},   // the active page: nothing changes
        {3, true, 3, 1, 1},
        {2, false, 2, 2, 1},  // unlogged: no step
        {2, true, 2, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_TRUE(document->SetActivePage(model->GetPage(c.page), c.page, c.log, false, false, 0));
        EXPECT_EQ(ActivePage(), c.active);
        EXPECT_EQ(broadcasts.count, c.broadcasts);
        EXPECT_EQ(manager->GetUndoNames().size(), size_t(c.steps));
    }
    // Passes a layer and page number 0, so the page has to be found from the node. The move from 2
    // to 3 is logged, and the undo below therefore returns to page 2.
    ASSERT_TRUE(document->SetActivePage(model->GetFirstChild(model->GetPage(3)), 0, true, false, true, 0));
    EXPECT_EQ(ActivePage(), 3);  // a node's page
    // Stops listening before the undo, whose own page change would otherwise raise the count above
    // 3.
    broadcasts.Stop();
    EXPECT_EQ(broadcasts.count, 3);
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(ActivePage(), 2);
    EXPECT_FALSE(document->SetActivePage(PAGE_GetNode(document, kPageDesktop), 0, true, false, false, 0));
}

// A page-keeping tool with an unfinished step nested over it: the step
// leaves on the page message, the tool starts again on the new page.
TEST_F(DocumentPageOperationsTest, AToolLeavesItsUnfinishedStepAndStartsAgainOnThePageMadeActive) {
    MakePages(2);
    // Pops itself when the page message arrives, but only while it is on top of the stack;
    // otherwise the message is just recorded. It returns straight from PopState and touches no
    // member afterwards, as the state may be gone by then.
    struct Step : sm_test::RecordingState {
        using RecordingState::RecordingState;
        bool OnMessage(const StateMessage& msg) override {
            IDrawStateMachine* machine = msg.view->GetDrawStateMachine();
            if (msg.message == 16385 && machine->GetState(0) == this)
                return machine->PopState(nullptr, 0, 0, SM_RESUME);
            return RecordingState::OnMessage(msg);
        }
    };
    const GUID shape = StateGuidFromNumber(2), step = sm_test::TestId(90);
    sm_test::RecordingState* tool = nullptr;
    auto& registry = StateFactoryRegistry::Instance();
    // The registry is shared, and the factories added here capture this function's locals by
    // reference. It is cleared again at the end so that no factory outlives them.
    registry.Clear();
    // Stores the new state in tool, which stays null until the machine asks for the state.
    registry.Register(shape, std::make_unique<sm_test::LambdaFactory>([&] { return tool = new sm_test::RecordingState(shape, true); }));
    registry.Register(step, std::make_unique<sm_test::LambdaFactory>([&] { return new Step(step, false); }));
    DrawStateMachine& machine = view->GetStateMachine();
    SMSetActiveStateMachine(&machine);
    ASSERT_TRUE(machine.EnterState(shape));
    ASSERT_TRUE(machine.PushState(step, 0, 0, SM_ENTER));
    ASSERT_NE(tool, nullptr);
    // Taken after the nested step was pushed, so a higher count later can only come from the page
    // change. The stack must also shrink from two states to the tool alone.
    const int enteredBefore = tool->uses;
    EXPECT_TRUE(document->SetActivePage(model->GetPage(2), 2, true, false, true, 0));
    EXPECT_EQ(ActivePage(), 2);
    EXPECT_EQ(machine.GetStackDepth(), 1);
    EXPECT_EQ(machine.GetActiveBaseState()->Identifier(), shape);
    EXPECT_GT(tool->uses, enteredBefore);  // entered again
    // Takes the machine out of the global slot before the view that holds it is torn down.
    SMSetActiveStateMachine(nullptr);
    registry.Clear();
}

TEST_F(DocumentPageOperationsTest, TheDropShadowToolHearsOfAPageTurnBeforeIt) {
    MakePages(2);
    const GUID dropShadow = StateGuidFromNumber(80);
    sm_test::RecordingState* tool = nullptr;
    auto& registry = StateFactoryRegistry::Instance();
    registry.Clear();
    registry.Register(dropShadow, std::make_unique<sm_test::LambdaFactory>([&] {
        return tool = new sm_test::RecordingState(dropShadow, true);
    }));
    DrawStateMachine& machine = view->GetStateMachine();
    ASSERT_TRUE(machine.EnterState(dropShadow));
    ASSERT_NE(tool, nullptr);
    EventCount broadcasts(L"ActivePageChange");
    EXPECT_TRUE(document->GotoPageNumber(2));
    broadcasts.Stop();
    const std::vector<uint32_t> heard = tool->Messages();
    // One page turn must send the tool message 16386 once, neither skipped nor repeated, and give
    // a single ActivePageChange broadcast.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), 16386u), 1);
    EXPECT_EQ(broadcasts.count, 1);
    EXPECT_EQ(ActivePage(), 2);
    registry.Clear();
}

}  // namespace
