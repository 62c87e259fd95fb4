/*
 * Checks the table of transaction kinds and the undo names taken from it. The first test walks the
 * table and looks each entry up again by its number; the second makes a real step without a name
 * and reads the name the manager lists for it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "DocEngine/TransactionKinds.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "../DocEngine/SampleDrawing.h"

namespace {

TEST(TransactionKindsTest, EveryKindHasOneNumberAndOneName) {
    std::set<int> numbers;
    std::set<std::wstring> names;
    for (const TransactionKindEntry& entry : TransactionKinds()) {
        SCOPED_TRACE(entry.kind);
        EXPECT_TRUE(numbers.insert(entry.kind).second) << "a number used twice";
        ASSERT_NE(entry.name, nullptr);
        EXPECT_TRUE(names.insert(entry.name).second) << "a name used twice";
        ASSERT_NE(entry.undoName, nullptr);
        EXPECT_NE(std::wstring(entry.undoName), L"");
        // Comparing addresses shows that the lookup returns the table's own entry and not an equal
        // one under the same number.
        EXPECT_EQ(FindTransactionKind(entry.kind), &entry);
        EXPECT_EQ(TransactionUndoName(entry.kind), QvoString(entry.undoName));
    }
    // An unknown number has no entry, yet still gets a readable name with the number in it.
    EXPECT_EQ(FindTransactionKind(999), nullptr);
    EXPECT_EQ(TransactionUndoName(999), QvoString(L"Transaction 999"));
}

TEST(TransactionKindsTest, AStepWithoutANameTakesItsKindsUndoName) {
    CDrawlibDoc document;
    document.OnNewDocument();
    CDrawModel* model = document.GetDrawModel();
    TRANSACTION* step = TRACreateTransaction(&document, TransactionKind::kPageSetup);
    model->CreateNode(model->GetActiveLayer(), SampleDrawing::Rectangle(0, 0, 1, 1));
    ASSERT_TRUE(TRALogTransaction(step));
    EXPECT_EQ(document.GetTransactionMgr()->GetUndoNames(), std::vector<QvoString>{L"Page Setup"});
}

}  // namespace
