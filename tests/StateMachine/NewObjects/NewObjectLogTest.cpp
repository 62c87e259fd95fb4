/*
 * Checks how new objects are added to a document, one undo step each, with the selection
 * optionally moved to the new node. While a CreatedObjectsCollection is alive it gathers the nodes
 * that LogNewObject makes, and RestoreSavedSelection can later select them. Each test works on its
 * own fresh document.
 */
#include "StateMachine/NewObjects/NewObjectLog.h"

#include <gtest/gtest.h>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"

namespace {

class NewObjectLog : public ::testing::Test {
protected:
    void SetUp() override {
        document.OnNewDocument();
        // Fetched after OnNewDocument, so it is the model of the fresh document. The document owns
        // it.
        model = document.GetDrawModel();
    }
    NodeData Rectangle() {
        NodeData data;
        data.objectType = OBJ_RECTANGLE;
        data.geometry.w = data.geometry.h = 1000;
        return data;
    }
    CDrawlibDoc document;
    CDrawModel* model = nullptr;
};

}  // namespace

TEST_F(NewObjectLog, EachObjectIsOneStepAndTheSelectionWhenAsked) {
    const WNodeHandle a = LogNewObject(document, model->GetActiveLayer(), Rectangle(), true);
    ASSERT_TRUE(a);
    EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{a});
    const WNodeHandle b = LogNewObject(document, model->GetActiveLayer(), Rectangle(), false);
    EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{a});
    // Undoes the newest step only: b goes and a stays, so the two objects were logged separately.
    ASSERT_TRUE(TRAUndo(&document));
    EXPECT_FALSE(model->Contains(b));
    EXPECT_TRUE(model->Contains(a));
    // A parent that cannot hold it: nothing is made or logged.
    EXPECT_FALSE(LogNewObject(document, model->GetRoot(), Rectangle(), true));
    // This undo must reach a's creation. Had the refused call logged a step, the undo would have
    // consumed that one and a would still be there.
    ASSERT_TRUE(TRAUndo(&document));
    EXPECT_FALSE(model->Contains(a));
}

TEST_F(NewObjectLog, ACollectionSelectsWhatItMadeButSymbolDefinitions) {
    // A layer of symbol definitions.
    TRANSACTION* t = TRACreateTransaction(&document, TransactionKind::kLayerCreate);
    const WNodeHandle symbols = model->CreateLayer(model->GetActivePage(), L"Symbols");
    // Done inside the transaction that creates the layer, so creation and marking form one step.
    model->ModifyData(symbols, [](NodeData& d) { d.layer.edit().symbols = true; });
    TRALogTransaction(t);
    // Selected on purpose, so that the later restore has a selection to replace.
    const WNodeHandle before = LogNewObject(document, model->GetActiveLayer(), Rectangle(), true);
    WNodeHandle made, definition;
    {
        // Collects from here to the end of the block; the object logged after the block must not
        // appear in the list.
        CreatedObjectsCollection collecting;
        made = LogNewObject(document, model->GetActiveLayer(), Rectangle(), false);
        definition = LogNewObject(document, symbols, Rectangle(), false);
    }
    LogNewObject(document, model->GetActiveLayer(), Rectangle(), false);  // after the collection
    // The list stays readable after the collection has ended and keeps the order of creation.
    EXPECT_EQ(CreatedObjects(), (std::vector<WNodeHandle>{made, definition}));
    // Selects `made` alone: the definition is passed over because it lies on a symbols layer, and
    // the earlier selection is dropped.
    RestoreSavedSelection(document);
    EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{made});
    (void)before;
}
