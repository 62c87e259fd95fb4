/*
 * These tests drive the transaction manager's journal: they log small transactions against a new
 * document, undo and redo them, and read back which steps are listed and which are done. Entries
 * are addressed by index from the oldest, and undone steps stay listed behind the done ones. The
 * fixture's model and manager are borrowed from its document, so they are fetched only after
 * OnNewDocument.
 */
#include <gtest/gtest.h>

#include "../DocEngine/SampleDrawing.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"

namespace {

class KeyJournal : public ::testing::Test {
protected:
    CDrawlibDoc document;
    CDrawModel* model = nullptr;
    CTransactionMgr* manager = nullptr;
    void SetUp() override {
        document.OnNewDocument();
        model = document.GetDrawModel();
        manager = document.GetTransactionMgr();
    }
    // The node is created between opening and logging the transaction, so each call leaves one
    // step whose entry reports kind as its type.
    void Add(int kind) {
        TRANSACTION* t = TRACreateTransaction(&document, kind);
        model->CreateNode(model->GetActiveLayer(), SampleDrawing::Rectangle(0, 0, 1, 1));
        TRALogTransaction(t);
    }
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
    EXPECT_EQ(manager->GetCurrentJournalEntry()->type, 2) << "the step the undo went through";
    EXPECT_FALSE(manager->GetCurrentKeyJournalEntry()) << "only a new step has one";
    std::vector<int> indices;
    // The return value counts the done steps, while the vector receives the undone ones too: after
    // two undos of three steps it is 1, with three indices.
    EXPECT_EQ(manager->GetKeyJournalEntryIndices(indices), 1);
    EXPECT_EQ(Kinds(), (std::vector<int>{1, 2, 3}));
    manager->Redo();
    EXPECT_EQ(manager->GetCurrentJournalEntry()->type, 2);
    // The redo made entries 0 and 1 done again, so entry 2 is still waiting and can't be undone.
    EXPECT_TRUE(manager->CanUndoTransaction(1));
    EXPECT_FALSE(manager->CanUndoTransaction(2));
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
    // A group is folded into one entry, which is therefore first and last at once.
    const unsigned all = KeyJournalEntry::kGroupFirst | KeyJournalEntry::kGroupLast | KeyJournalEntry::kKey;
    EXPECT_EQ(manager->GetJournalEntryAt(1)->flags, all);
    EXPECT_EQ(manager->GetJournalEntryAt(0)->flags, unsigned(KeyJournalEntry::kKey));
}

TEST_F(KeyJournal, TheLimitAndAClearShortenIt) {
    manager->SetUndoLimit(2);
    for (int kind : {1, 2, 3}) Add(kind);
    EXPECT_EQ(Kinds(), (std::vector<int>{2, 3}));
    manager->ClearHistory();
    EXPECT_TRUE(Kinds().empty());
    EXPECT_EQ(manager->GetLastTransOp(), CTransactionMgr::LastOperation::None);
}

}  // namespace
