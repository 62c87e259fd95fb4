/*
 * Moves, deletes and renames pages of a five-page document and reads the result back as one string
 * of page names. A page's letter travels with it, so the string shows the order, and undo has to
 * bring back ABCDE. Pages are numbered from 1.
 */
#include <gtest/gtest.h>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/TransactionMgr.h"

namespace {

// Five pages named A to E.
class PageOrder : public ::testing::Test {
protected:
    CDrawlibDoc document;
    void SetUp() override {
        document.OnNewDocument();
        ASSERT_TRUE(InsertPages(&document, 1, false, 4));
        // 'A' + page - 1 names page 1 A and page 5 E.
        for (int page = 1; page <= 5; ++page)
            ASSERT_TRUE(RenamePage(&document, page, QvoString::Format(L"%lc", wchar_t(L'A' + page - 1))));
        document.GetTransactionMgr()->ClearHistory();
    }
    QvoString Names() {
        QvoString names;
        for (int page = 1; page <= document.GetDrawModel()->GetPageCount(); ++page) names += PAGE_GetName(&document, page);
        return names;
    }
};

TEST_F(PageOrder, MovesPutThePageBeforeOrAfterTheTargetAndUndoBack) {
    struct Case {
        int from, to;
        bool before;
        const wchar_t* expected;
    } cases[] = {
        {1, 4, true, L"BCADE"},  {1, 4, false, L"BCDAE"}, {5, 1, true, L"EABCD"}, {5, 1, false, L"AEBCD"},
        {2, 5, false, L"ACDEB"}, {4, 2, true, L"ADBCE"},  {3, 3, true, L"ABCDE"}, {2, 3, true, L"ABCDE"},
        {3, 2, false, L"ABCDE"},
    };
    // Both numbers count pages before the move: with 1, 4, before, A leaves and lands in front of
    // D, giving BCADE. The last three cases succeed without changing the order, so there is no
    // undo for them.
    for (const Case& c : cases) {
        ASSERT_TRUE(MovePageTo(&document, c.from, c.to, c.before));
        EXPECT_EQ(Names(), c.expected) << c.from << " " << c.to << " " << c.before;
        if (Names() != L"ABCDE") {
            ASSERT_TRUE(TRAUndo(&document));
            EXPECT_EQ(Names(), L"ABCDE");
        }
    }
    EXPECT_FALSE(MovePageTo(&document, 0, 2, true));
    EXPECT_FALSE(MovePageTo(&document, 2, 6, true));
}

TEST_F(PageOrder, AMovedPageKeepsItsObjects) {
    CDrawModel& model = *document.GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(&document, 1, L"Box");
    NodeData box;
    box.objectType = OBJ_RECTANGLE;
    const WNodeHandle layer = model.GetFirstChild(model.GetPage(2));
    const WNodeHandle object = model.CreateNode(layer, box);
    TRALogTransaction(t);
    // The handles taken before the move stay valid: the object is found on page 5 in the same
    // layer.
    ASSERT_TRUE(MovePageTo(&document, 2, 5, false));
    EXPECT_EQ(model.GetPageIndex(model.GetPageOf(object)), 5);
    EXPECT_EQ(model.GetLayerOf(object), layer);
}

TEST_F(PageOrder, TheLastPageIsNeverDeletedAndRenamesAreUndoable) {
    // The arguments are the first page and a count. Five from page 1 would leave no page and is
    // refused; three from page 2 removes B, C and D, leaving AE.
    EXPECT_FALSE(LogPageDeleteTransaction(&document, 1, 5));
    EXPECT_TRUE(LogPageDeleteTransaction(&document, 2, 3));
    EXPECT_EQ(Names(), L"AE");
    EXPECT_FALSE(RenamePage(&document, 3, L"X"));
    EXPECT_TRUE(RenamePage(&document, 2, L"End"));
    EXPECT_EQ(PAGE_GetName(&document, 2), L"End");
    ASSERT_TRUE(TRAUndo(&document));
    EXPECT_EQ(PAGE_GetName(&document, 2), L"E");
    ASSERT_TRUE(TRAUndo(&document));
    EXPECT_EQ(Names(), L"ABCDE");
}

}  // namespace
