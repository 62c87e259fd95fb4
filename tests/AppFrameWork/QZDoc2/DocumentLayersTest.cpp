#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "Utilities/CallJournal.h"

namespace {

class DocumentLayersTest : public DocsTest {
public:
    void SetUp() override {
        DocsTest::SetUp();
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
        model = document->GetDrawModel();
        document->GetTransactionMgr()->ClearHistory();
    }
    void TearDown() override {
        QvoUtils::CallJournal::Instance().DisarmAll();
        DocsTest::TearDown();
    }
    size_t Steps() const { return document->GetTransactionMgr()->GetUndoNames().size(); }

    WQZDoc* document = nullptr;
    CDrawModel* model = nullptr;
};

TEST_F(DocumentLayersTest, ANewLayerTakesAUniqueNameAndTheGivenStates) {
    const WNodeHandle page = model->GetActivePage();
    ASSERT_TRUE(document->CreateLayer(page, nullptr, true, false, true, nullptr));
    const WNodeHandle made = model->GetChildren(page).back();
    EXPECT_EQ(model->GetData(made)->name, QvoString(L"Layer 2"));
    EXPECT_EQ(model->GetData(made)->flags & NODE_PRINTABLE, 0u);
    EXPECT_EQ(Steps(), 1u);
}

// A layer whose logging failed was never made: the answer says so.
TEST_F(DocumentLayersTest, ALayerThatCouldNotBeLoggedAnswersFalse) {
    QvoUtils::CallJournal::Instance().ArmFailure("TRACreateTransaction");
    const size_t layers = model->GetChildren(model->GetActivePage()).size();
    EXPECT_FALSE(document->CreateLayer(model->GetActivePage(), nullptr, true, true, true, nullptr));
    EXPECT_FALSE(document->CreateHtmlLayer());
    EXPECT_EQ(model->GetChildren(model->GetActivePage()).size(), layers);
    EXPECT_EQ(Steps(), 0u);
}

TEST_F(DocumentLayersTest, LayerStatesByKind) {
    const WNodeHandle layer = model->GetActiveLayer();
    EXPECT_TRUE(document->LogLayerState(999, layer, 0)) << "other kinds are accepted, logging nothing";
    EXPECT_EQ(Steps(), 0u);
    ASSERT_TRUE(document->LogLayerState(120, layer, 0));
    ASSERT_TRUE(document->LogLayerState(121, layer, 0));
    EXPECT_EQ(model->GetData(layer)->flags & (NODE_PRINTABLE | NODE_LOCKED), NODE_LOCKED);
    EXPECT_FALSE(document->LogLayerState(150, layer, 0)) << "not a master layer";
    EXPECT_EQ(Steps(), 2u);
}

TEST_F(DocumentLayersTest, DeletingLayersIsOneStep) {
    const WNodeHandle page = model->GetActivePage();
    ASSERT_TRUE(document->CreateLayer(page, nullptr, true, true, true, nullptr));
    const WNodeHandle made = model->GetChildren(page).back();
    int steps = -1;
    ASSERT_TRUE(document->DeleteLayers({made}, &steps));
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(model->Contains(made));
    EXPECT_FALSE(document->DeleteLayers({model->GetActiveLayer()}, &steps)) << "the page's last layer stays";
    EXPECT_EQ(steps, 0);
}

TEST_F(DocumentLayersTest, AnotherActiveLayerDropsTheSelectionWhenAsked) {
    const WNodeHandle first = model->GetActiveLayer();
    ASSERT_TRUE(document->CreateLayer(model->GetActivePage(), nullptr, true, true, true, nullptr));
    const WNodeHandle second = model->GetChildren(model->GetActivePage()).back();
    TRANSACTION* t = TRACreateTransaction(document, 20);
    NodeData rectangle;
    rectangle.objectType = OBJ_RECTANGLE;
    rectangle.geometry.w = rectangle.geometry.h = 10;
    const WNodeHandle shape = model->CreateNode(first, rectangle);
    TRALogTransaction(t);
    model->ReplaceSelection({shape});
    ASSERT_TRUE(document->SetActiveLayer(second, false));
    EXPECT_EQ(model->GetSelectionCount(), 1);
    ASSERT_TRUE(document->SetActiveLayer(first, true));
    EXPECT_EQ(model->GetActiveLayer(), first);
    EXPECT_EQ(model->GetSelectionCount(), 0);
    EXPECT_FALSE(document->SetActiveLayer(model->GetActivePage(), true)) << "a page is no layer";
    EXPECT_EQ(model->GetActiveLayer(), first);
}

}  // namespace
