/*
 * Exercises the transaction manager through real documents: steps are opened, filled with model
 * changes and then logged, cancelled, undone or redone. The tests look at the outcome from several
 * sides, namely the undo and redo names, the canonical XML of the document, the notifications it
 * receives, the notices sent to observers and the journals. The fixture prepares a new document
 * for each test and offers a helper that adds one rectangle as one step. A second fixture builds
 * on it for the key journal, where steps are told apart by their kind number.
 */
#include <gtest/gtest.h>

#include "../DocEngine/SampleDrawing.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/Guidelines.h"
#include "DocEngine/PageSizeHistory.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/TransactionMgr.h"
#include "Utilities/CallJournal.h"

namespace {

// Records the engine's notifications in order.
class WatchedDocument : public CDrawlibDoc {
public:
    std::vector<std::string> calls;
    void NodeAdded(const WNodeHandle&) override { calls.push_back("NodeAdded"); }
    // The flag separates a deletion caused by undoing from one made by a step, and the recorded
    // text keeps that difference.
    void NodeDeleted(const WNodeHandle&, bool undoing) override { calls.push_back(undoing ? "NodeDeleted(undo)" : "NodeDeleted"); }
    void StartTransaction(int type, int, std::uint64_t) override { calls.push_back("Start " + std::to_string(type)); }
    void EndTransaction() override { calls.push_back("End"); }
    void FailedTransaction() override { calls.push_back("Failed"); }
};

// Keeps every committed-change notice.
struct ChangeLog : ICommittedChangeObserver {
    // Notices are copied, so they can still be read after later steps have changed the model.
    std::vector<CommittedChange> heard;
    void OnCommittedChange(const CommittedChange& change) override { heard.push_back(change); }
};

class TransactionMgrTest : public ::testing::Test {
protected:
    WatchedDocument document;
    CDrawModel* model = nullptr;
    CTransactionMgr* manager = nullptr;
    void SetUp() override {
        // The model and the manager are fetched after the new document is made, as a document
        // without a drawing cannot open transactions.
        document.OnNewDocument();
        model = document.GetDrawModel();
        manager = document.GetTransactionMgr();
    }
    // Opens, fills and logs one complete step. Called while a grouper is running, it becomes a
    // part of the group instead of a step of its own.
    WNodeHandle Add(const wchar_t* name) {
        TRANSACTION* t = TRACreateTransaction(&document, 1, name);
        WNodeHandle node = model->CreateNode(model->GetActiveLayer(), SampleDrawing::Rectangle(0, 0, 1, 1));
        TRALogTransaction(t);
        return node;
    }
};

TEST_F(TransactionMgrTest, StepsAreNamedAndUndoneInOrder) {
    Add(L"First");
    Add(L"Second");
    // The latest step comes first, in the order in which undo would take them.
    EXPECT_EQ(manager->GetUndoNames(), (std::vector<QvoString>{L"Second", L"First"}));
    EXPECT_TRUE(manager->Undo());
    EXPECT_EQ(manager->GetRedoNames(), (std::vector<QvoString>{L"Second"}));
    // At this point "Second" waits to be redone. Logging a new step discards it, because the state
    // it would be redone upon no longer exists.
    Add(L"Third");
    EXPECT_TRUE(manager->GetRedoNames().empty()) << "a new step drops what could be redone";
    EXPECT_TRUE(document.IsModified());
}

TEST_F(TransactionMgrTest, NestedTransactionsJoinTheOutermost) {
    TRANSACTION* outer = TRACreateTransaction(&document, 1, L"Outer");
    TRANSACTION* inner = TRACreateTransaction(&document, 2, L"Inner");
    model->CreateNode(model->GetActiveLayer(), SampleDrawing::Rectangle(0, 0, 1, 1));
    // Transactions close from the inside out. A refused attempt leaves both open, so they can
    // still be logged in the right order below.
    EXPECT_FALSE(TRALogTransaction(outer)) << "the inner one closes first";
    EXPECT_TRUE(TRALogTransaction(inner));
    EXPECT_TRUE(TRALogTransaction(outer));
    // The one change was made while the inner transaction was open, yet it counts towards the
    // outer one, whose name is the only one listed.
    EXPECT_EQ(manager->GetUndoNames(), (std::vector<QvoString>{L"Outer"}));
}

TEST_F(TransactionMgrTest, AGrouperMakesOneStepAndItsCancelGivesEverythingBack) {
    // The XML covers the document as a whole, so equal strings show that nothing of the cancelled
    // or undone steps is left behind.
    std::string before = DocumentToCanonicalXml(&document);
    {
        CTransactionGrouper grouper(manager, L"Import");
        ASSERT_TRUE(grouper.Start());
        Add(L"a");
        Add(L"b");
        // Both additions were already logged by then, so cancelling has to take back finished
        // inner steps and not just open ones.
        grouper.Cancel();
    }
    EXPECT_EQ(DocumentToCanonicalXml(&document), before);
    EXPECT_FALSE(manager->CanUndo());
    {
        CTransactionGrouper grouper(manager, L"Import");
        grouper.Start();
        Add(L"a");
        Add(L"b");
        EXPECT_TRUE(grouper.Commit(0));
    }
    EXPECT_EQ(manager->GetUndoNames(), (std::vector<QvoString>{L"Import"}));
    // A single undo removes both rectangles, since the group was committed as one step.
    manager->Undo();
    EXPECT_EQ(DocumentToCanonicalXml(&document), before);
}

TEST_F(TransactionMgrTest, AGrouperLeftRunningCancels) {
    std::string before = DocumentToCanonicalXml(&document);
    {
        CTransactionGrouper grouper(manager);
        grouper.Start();
        // The block ends with neither Commit nor Cancel, so the grouper's destructor does the
        // cancelling. Otherwise the transaction would stay open and swallow whatever comes next.
        Add(L"a");
    }
    EXPECT_EQ(DocumentToCanonicalXml(&document), before);
    EXPECT_FALSE(manager->IsOpen());
}

TEST_F(TransactionMgrTest, NotifiesTheDocumentAndKeepsAJournal) {
    WNodeHandle node = Add(L"Add");
    TRANSACTION* t = TRACreateTransaction(&document, 7, L"Delete");
    model->DeleteNode(node);
    // Cancelling puts the deleted node back, which the document hears as "NodeAdded" before
    // "Failed".
    TRACancelTransaction(t);
    // The cancelled deletion left no step, so this undoes the addition. Only the deletion is
    // reported for it, with no start or end around it.
    manager->Undo();
    EXPECT_EQ(document.calls, (std::vector<std::string>{"Start 1", "NodeAdded", "End", "Start 7", "NodeDeleted",
                                                        "NodeAdded", "Failed", "NodeDeleted(undo)"}));
    // The size has to be right before the entries are indexed. A cancelled transaction is kept in
    // the journal although it never reaches the undo list.
    ASSERT_EQ(manager->GetJournal().size(), 3u);
    EXPECT_EQ(manager->GetJournal()[0].event, TransactionJournalEntry::Logged);
    EXPECT_EQ(manager->GetJournal()[1].event, TransactionJournalEntry::Cancelled);
    EXPECT_EQ(manager->GetJournal()[2].event, TransactionJournalEntry::Undone);
}

TEST_F(TransactionMgrTest, AnEmptyTransactionLogsNoStep) {
    // Logging succeeds even though nothing was changed, but there is nothing to undo and the
    // document does not count as modified.
    TRANSACTION* t = TRACreateTransaction(&document, 1);
    EXPECT_TRUE(TRALogTransaction(t));
    EXPECT_FALSE(manager->CanUndo());
    EXPECT_FALSE(document.IsModified());
}

TEST_F(TransactionMgrTest, TheUndoLimitDropsTheOldestSteps) {
    manager->SetUndoLimit(2);
    WNodeHandle first = Add(L"1");
    Add(L"2");
    Add(L"3");
    EXPECT_EQ(manager->GetUndoNames(), (std::vector<QvoString>{L"3", L"2"}));
    // With a limit of 2, undoing stops after "3" and "2". Step "1" has fallen out of the history,
    // so its node must survive and remain valid.
    while (manager->Undo()) {}
    EXPECT_TRUE(TRMNodeIsAlive(first));
}

TEST_F(TransactionMgrTest, ObserversHearEachStepWithItsNodesAndTheirAreasBeforeAndAfter) {
    ChangeLog log;
    manager->AddObserver(&log);
    const WNodeHandle node = Add(L"Add");
    // The area is measured while the node is in this state, to be compared with the notices later
    // on.
    const Math::Rect made = *ObjectDrawnBounds(*model, node, true);
    TRANSACTION* t = TRACreateTransaction(&document, 2, L"Move");
    model->Transform(node, MATRIX::Translation(100, 0));
    TRALogTransaction(t);
    const Math::Rect moved = *ObjectDrawnBounds(*model, node, true);
    // Opened and cancelled at once. Observers must not hear of it, so the list below has no entry
    // for it.
    TRACancelTransaction(TRACreateTransaction(&document, 7, L"Cancelled"));
    ASSERT_TRUE(manager->Undo());
    ASSERT_TRUE(manager->Redo());

    // An absent area means that the node did not exist at that time, as before its creation.
    struct Expected {
        CommittedChange::Kind kind;
        const wchar_t* name;
        std::optional<Math::Rect> before, after;
    };
    // Undoing swaps the two areas, since the notice describes the change that has just happened:
    // the move goes from made to moved, its undo from moved to made.
    const Expected expected[] = {{CommittedChange::Committed, L"Add", std::nullopt, made},
                                 {CommittedChange::Committed, L"Move", made, moved},
                                 {CommittedChange::Undone, L"Move", moved, made},
                                 {CommittedChange::Redone, L"Move", made, moved}};
    ASSERT_EQ(log.heard.size(), std::size(expected)) << "a cancelled step is no change";
    for (size_t i = 0; i < log.heard.size(); ++i) {
        SCOPED_TRACE(i);
        const CommittedChange& heard = log.heard[i];
        EXPECT_EQ(heard.kind, expected[i].kind);
        EXPECT_EQ(heard.name, QvoString(expected[i].name));
        // Ordinary objects report their areas, so a view can redraw just those; the structural
        // mark is kept for changes that cannot be narrowed down like that.
        EXPECT_FALSE(heard.structural);
        ASSERT_EQ(heard.nodes.size(), 1u);
        EXPECT_EQ(heard.nodes[0].node, node);
        EXPECT_EQ(heard.nodes[0].before, expected[i].before);
        EXPECT_EQ(heard.nodes[0].after, expected[i].after);
    }

    // The manager is given the address of a local object, so it has to be removed before that
    // object goes. The step after it shows that no more notices arrive.
    manager->RemoveObserver(&log);
    Add(L"Unheard");
    EXPECT_EQ(log.heard.size(), std::size(expected));
}

// A guideline runs across every view: its steps, undone and redone too,
// redraw the views whole rather than round a point.
TEST_F(TransactionMgrTest, AGuidelineStepRedrawsEverywhere) {
    ChangeLog log;
    manager->AddObserver(&log);
    TRANSACTION* add = TRACreateTransaction(&document, 1, L"Add guideline");
    NodeData line;
    line.objectType = OBJ_GUIDELINE;
    line.geometry.y = 5000;
    // The line is placed on the guides layer and not on the active one.
    const WNodeHandle node = model->CreateNode(GetGuidesLayer(*model), line);
    TRALogTransaction(add);
    TRANSACTION* move = TRACreateTransaction(&document, 2, L"Move guideline");
    model->Transform(node, MATRIX::Translation(0, 100));
    TRALogTransaction(move);
    ASSERT_TRUE(manager->Undo());
    ASSERT_TRUE(manager->Redo());
    // Two logged steps, one undo and one redo make four notices.
    ASSERT_EQ(log.heard.size(), 4u);
    for (const CommittedChange& heard : log.heard) EXPECT_TRUE(heard.structural) << heard.name.ToUtf8();
    manager->RemoveObserver(&log);
}

TEST_F(TransactionMgrTest, NoTransactionForADocumentWithoutADrawingOrWhenCreationFails) {
    // No new document was started here, so there is no drawing that a transaction could belong to.
    CDrawlibDoc empty;
    EXPECT_EQ(TRACreateTransaction(&empty, 1), nullptr);
    EXPECT_EQ(TRACreateTransaction(nullptr, 1), nullptr);
    QvoUtils::CallJournal::Instance().ArmFailure("TRACreateTransaction");
    EXPECT_EQ(TRACreateTransaction(&document, 1), nullptr);
    // The call journal is a shared instance. An armed failure left in place could break the tests
    // that run after this one.
    QvoUtils::CallJournal::Instance().DisarmAll();
}


// The key journal's view of the steps, made with kinds of their own.
class KeyJournal : public TransactionMgrTest {
protected:
    // Hides the base fixture's helper of the same name. The step is made without a name, since
    // these tests tell steps apart by their kind.
    void Add(int kind) {
        TRANSACTION* t = TRACreateTransaction(&document, kind);
        model->CreateNode(model->GetActiveLayer(), SampleDrawing::Rectangle(0, 0, 1, 1));
        TRALogTransaction(t);
    }
    // Turns the listed indices into kind numbers. An index counts from the oldest step kept, so it
    // can be handed straight to GetJournalEntryAt.
    std::vector<int> Kinds() {
        std::vector<int> indices, kinds;
        manager->GetKeyJournalEntryIndices(indices);
        for (int index : indices) kinds.push_back(manager->GetJournalEntryAt(index)->type);
        return kinds;
    }
};

TEST_F(KeyJournal, ListsDoneStepsThenTheNextToRedoWithTheDoneCount) {
    using Op = CTransactionMgr::LastOperation;
    EXPECT_EQ(manager->GetLastTransOp(), Op::None);
    Add(1);
    Add(2);
    Add(3);
    EXPECT_EQ(manager->GetLastTransOp(), Op::NewTransaction);
    EXPECT_EQ(manager->GetCurrentKeyJournalEntry()->type, 3);
    manager->Undo();
    manager->Undo();
    EXPECT_EQ(manager->GetLastTransOp(), Op::Undo);
    // Two undos passed through steps 3 and then 2, so the current entry is 2, although step 1 is
    // now the last one done.
    EXPECT_EQ(manager->GetCurrentJournalEntry()->type, 2) << "the step the undo went through";
    EXPECT_FALSE(manager->GetCurrentKeyJournalEntry()) << "only a new step has one";
    std::vector<int> indices;
    // The return value is the number of done steps, not the length of the list: 1 of 3 is done,
    // and the other two follow in the order they would be redone.
    EXPECT_EQ(manager->GetKeyJournalEntryIndices(indices), 1);
    EXPECT_EQ(Kinds(), (std::vector<int>{1, 2, 3}));
    manager->Redo();
    EXPECT_EQ(manager->GetCurrentJournalEntry()->type, 2);
    // After the redo, steps 1 and 2 are done, at indices 0 and 1. Index 2 is the step still
    // waiting to be redone, and so cannot be undone.
    EXPECT_TRUE(manager->CanUndoTransaction(1));
    EXPECT_FALSE(manager->CanUndoTransaction(2));
    // With three steps the valid indices are 0 to 2. One outside that range on either side gives
    // no entry.
    EXPECT_FALSE(manager->GetJournalEntryAt(3));
    EXPECT_FALSE(manager->GetJournalEntryAt(-1));
}

TEST_F(KeyJournal, AGroupedStepIsOneEntryCarryingTheGroupFlags) {
    Add(1);
    CTransactionGrouper grouper(manager, L"Both");
    ASSERT_TRUE(grouper.Start());
    EXPECT_TRUE(manager->IsInTransactionGroupMode());
    Add(2);
    Add(3);
    ASSERT_TRUE(grouper.Commit());
    EXPECT_EQ(Kinds().size(), 2u);
    // The group has become a single entry, so it is the first and the last of its group at once. A
    // step made outside a group carries the key flag alone.
    const unsigned all = KeyJournalEntry::kGroupFirst | KeyJournalEntry::kGroupLast | KeyJournalEntry::kKey;
    EXPECT_EQ(manager->GetJournalEntryAt(1)->flags, all);
    EXPECT_EQ(manager->GetJournalEntryAt(0)->flags, unsigned(KeyJournalEntry::kKey));
}

TEST_F(KeyJournal, TheLimitAndAClearShortenIt) {
    manager->SetUndoLimit(2);
    for (int kind : {1, 2, 3}) Add(kind);
    // The oldest kind drops out and the remaining ones move down, so index 0 now means kind 2.
    EXPECT_EQ(Kinds(), (std::vector<int>{2, 3}));
    manager->ClearHistory();
    EXPECT_TRUE(Kinds().empty());
    EXPECT_EQ(manager->GetLastTransOp(), CTransactionMgr::LastOperation::None);
}

}  // namespace
