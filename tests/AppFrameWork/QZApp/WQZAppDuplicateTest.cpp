/*
 * Checks the two commands that build a new document from an existing one: duplicating the whole
 * drawing and extracting the selection. Setup prepares an active source document with two pages
 * and three boxes, each test invokes a command by name, and the new document is taken from the end
 * of the application's list to count its objects.
 */
#include "DocsTestFixture.h"

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Binding/DataSourceAccess.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"

namespace {

class WQZAppDuplicateTest : public DocsTest {
protected:
    void SetUp() override {
        // The base setup has to run first, because the application used below comes from it.
        DocsTest::SetUp();
        source = app->CreateBlankDocument();
        ASSERT_NE(source, nullptr);
        // The commands are invoked without naming a document, so the source is made the active
        // one.
        source->GetFirstQZView()->Activate();
        CDrawModel* model = source->GetDrawModel();
        ASSERT_TRUE(model->BeginChanges());
        model->InsertPage(1);
        for (int i = 0; i < 3; ++i) {
            NodeData box;
            box.objectType = OBJ_RECTANGLE;
            // The boxes are 5 wide at x 0, 10 and 20, so they do not overlap.
            box.geometry.x = 10.0 * i, box.geometry.w = 5, box.geometry.h = 5;
            boxes.push_back(model->CreateNode(model->GetActiveLayer(), box));
        }
        model->EndChanges();
    }
    // Counts the direct children of the page's layers; a group would count as one object.
    static int Objects(WQZDoc* document, int page) {
        CDrawModel* model = document->GetDrawModel();
        int count = 0;
        for (const WNodeHandle& layer : model->GetChildren(model->GetPage(page)))
            count += int(model->GetChildren(layer).size());
        return count;
    }
    WQZDoc* source = nullptr;
    std::vector<WNodeHandle> boxes;
};

}  // namespace

TEST_F(WQZAppDuplicateTest, ADuplicateHoldsTheWholeDrawing) {
    const size_t before = app->GetDocumentList().size();
    ASSERT_TRUE(Binding::InvokeCommand(*app, L"OnDuplicateDoc").ok);
    ASSERT_EQ(app->GetDocumentList().size(), before + 1);
    auto* copy = dynamic_cast<WQZDoc*>(app->GetDocumentList().back());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    // The blank document's page plus the inserted one makes 2.
    EXPECT_EQ(copy->GetDrawModel()->GetPageCount(), 2);
    EXPECT_EQ(Objects(copy, 1), 3);
    EXPECT_TRUE(copy->IsModified());
    // The copied content is the starting state of the new document: it counts as unsaved, but
    // there is no step to undo.
    EXPECT_FALSE(copy->GetTransactionMgr()->CanUndo());
}

TEST_F(WQZAppDuplicateTest, ADocumentFromTheSelectionHoldsOnlyTheSelectedObjects) {
    const size_t before = app->GetDocumentList().size();
    ASSERT_TRUE(Binding::InvokeCommand(*app, L"OnDocumentFromSelection").ok);  // nothing selected: nothing made
    EXPECT_EQ(app->GetDocumentList().size(), before);
    source->GetDrawModel()->Select(boxes[0]);
    // Skipping boxes[1] leaves a gap, so copying a continuous run of objects would give the wrong
    // count.
    source->GetDrawModel()->Select(boxes[2]);
    ASSERT_TRUE(Binding::InvokeCommand(*app, L"OnDocumentFromSelection").ok);
    ASSERT_EQ(app->GetDocumentList().size(), before + 1);
    auto* copy = dynamic_cast<WQZDoc*>(app->GetDocumentList().back());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Objects(copy, 1), 2);
    // The source must keep its three boxes, since the selection is copied and not moved.
    EXPECT_EQ(Objects(source, 1), 3);
    EXPECT_EQ(copy->GetDrawModel()->GetSelectionCount(), 0);
}
