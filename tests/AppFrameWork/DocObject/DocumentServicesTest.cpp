/*
 * Checks two services of a document: named values attached to a drawing object, and the search for
 * an identifier on the pages. The fixture opens a new document holding one rectangle, whose node
 * carries the values. Questions to the user are answered from a queue, which has to be filled
 * before the call that asks.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "DocEngine/DrawModel.h"
#include "Framework/Answers.h"
#include "DocEngine/TransactionMgr.h"
#include "platform/DocEngine/SampleDrawing.h"

class DocumentServices : public DocsTest {
protected:
    void SetUp() override {
        DocsTest::SetUp();
        // The queue is static and outlives the fixture, so it is emptied before and after each
        // test; a leftover answer would be taken by the next question.
        Framework::AnswerQueue::Clear();
        document = new WQZDoc();
        app->AddDocument(document);
        ASSERT_TRUE(document->OnNewDocument());
        TRANSACTION* t = TRACreateTransaction(document, 1, L"Add");
        node = document->GetDrawModel()->CreateNode(document->GetDrawModel()->GetActiveLayer(),
                                                    SampleDrawing::Rectangle(0, 0, 1, 1));
        TRALogTransaction(t);
    }
    void TearDown() override {
        Framework::AnswerQueue::Clear();
        DocsTest::TearDown();
    }
    WQZDoc* document = nullptr;
    WNodeHandle node;
};

TEST_F(DocumentServices, ObjectDataIsKeptUnderTheNameOrTheIndexedNameAndUndoes) {
    ASSERT_TRUE(document->SetObjectDataValue(node, L"Cost", -1, L"12"));
    ASSERT_TRUE(document->SetObjectDataValue(node, L"Cost", 2, L"30"));
    QvoString value;
    ASSERT_TRUE(document->GetObjectDataValue(node, L"Cost", -1, value));
    EXPECT_EQ(value, L"12");
    ASSERT_TRUE(document->GetObjectDataValue(node, L"Cost", 2, value));
    EXPECT_EQ(value, L"30");
    // Index -1 stands for the plain name. Index 0 is an index like 2, so it does not fall back to
    // the value stored under "Cost".
    EXPECT_FALSE(document->GetObjectDataValue(node, L"Cost", 0, value));
    EXPECT_EQ(document->GetDrawModel()->GetData(node)->properties->count(L"Cost:2"), 1u);

    // Undo takes back the last write, which was the indexed one.
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_FALSE(document->GetObjectDataValue(node, L"Cost", 2, value));
    EXPECT_FALSE(document->SetObjectDataValue(WNodeHandle(), L"Cost", -1, L"1")) << "no such node";
}

TEST_F(DocumentServices, ALayerIdentifierIsFoundOnThePagesAndAMissingOneAsksOnlyOnce) {
    const CDrawModel& model = *document->GetDrawModel();
    const GUID layer = model.GetData(model.GetActiveLayer())->layerId;
    bool asked = false;
    EXPECT_TRUE(document->FindGuidOnPages(layer, true, false, asked));
    EXPECT_FALSE(asked);
    // The new document has a single page, so leaving out the current one leaves nothing to search.
    EXPECT_FALSE(document->FindGuidOnPages(layer, false, true, asked)) << "the current page can be skipped";

    const GUID missing = {0x1, 0x2, 0x3, {4, 5, 6, 7, 8, 9, 10, 11}};
    // The identifier is on no page; it is the queued Ok that turns the result into true. The call
    // also sets asked, and passing the same variable again is what silences the second question.
    Framework::AnswerQueue::Push({Framework::AnswerKind::Ok, {}});
    EXPECT_TRUE(document->FindGuidOnPages(missing, true, false, asked));
    EXPECT_TRUE(asked);
    EXPECT_FALSE(document->FindGuidOnPages(missing, true, false, asked)) << "asked already: no second question";
    EXPECT_EQ(CountMessages(UserMessageKind::Question), 1);
}
