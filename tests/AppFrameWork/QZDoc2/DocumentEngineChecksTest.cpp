#include <gtest/gtest.h>

#include "AppFrameWork/DocCommands/DocumentShaping.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace {

class DocumentEngineChecksTest : public DocsTest {
public:
    void SetUp() override {
        DocsTest::SetUp();
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
        model = document->GetDrawModel();
        TRANSACTION* setup = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        const WNodeHandle layer = model->GetActiveLayer();
        rectangles[0] = model->CreateNode(layer, Shape(OBJ_RECTANGLE));
        rectangles[1] = model->CreateNode(layer, Shape(OBJ_RECTANGLE));
        texts[0] = model->CreateNode(layer, Shape(OBJ_ARTISTIC_TEXT));
        texts[1] = model->CreateNode(layer, Shape(OBJ_ARTISTIC_TEXT));
        NodeData onPath = Shape(OBJ_ARTISTIC_TEXT);
        onPath.geometry.text.edit().pathObject = model->GetData(rectangles[0])->objectId;
        textOnPath = model->CreateNode(layer, onPath);
        paragraph = model->CreateNode(layer, Shape(OBJ_PARAGRAPH_TEXT));
        ASSERT_TRUE(TRALogTransaction(setup));
        document->GetTransactionMgr()->ClearHistory();
    }
    static NodeData Shape(ObjectType type) {
        NodeData data;
        data.objectType = type;
        data.geometry.w = data.geometry.h = 1000;
        data.fill = Fill::Uniform(0x112233);
        if (IsTextObjectType(type)) data.geometry.text.edit().text = L"Text";
        return data;
    }

    WQZDoc* document = nullptr;
    CDrawModel* model = nullptr;
    WNodeHandle rectangles[2], texts[2], textOnPath, paragraph;
};

TEST_F(DocumentEngineChecksTest, ShapingCommandsFollowTheShapingAndCombineRules) {
    namespace Command = DocumentShaping::Command;
    struct Case {
        const char* name;
        std::vector<WNodeHandle> selection;
        int shaping;  // every shaping operation's command
        int combine;
    };
    const Case cases[] = {
        {"two rectangles", {rectangles[0], rectangles[1]}, 1, 1},
        {"one rectangle", {rectangles[0]}, 0, 0},
        {"a rectangle and a text", {rectangles[0], texts[0]}, 0, 1},
        {"nothing", {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->ReplaceSelection(c.selection);
        for (std::uint32_t command : {Command::kWeld, Command::kTrim, Command::kIntersect, Command::kSimplify,
                                      Command::kFrontMinusBack, Command::kBackMinusFront}) {
            EXPECT_EQ(document->IsShapingCommandEnabled(command), c.shaping) << command;
            EXPECT_EQ(document->IsShapingCommandAvailable(command), c.shaping) << command;
        }
        EXPECT_EQ(document->IsShapingCommandEnabled(Command::kCombine), c.combine);
        EXPECT_EQ(document->IsShapingCommandEnabled(Command::kEqualDivide), 0);
        EXPECT_EQ(document->IsShapingCommandEnabled(12345), 0);
    }
}

TEST_F(DocumentEngineChecksTest, APlainTextSetIsTwoOrMoreFreeTextsOfOneKind) {
    struct Case {
        const char* name;
        std::vector<WNodeHandle> selection;
        int plain;
    };
    const Case cases[] = {
        {"two artistic texts", {texts[0], texts[1]}, 1},
        {"one text", {texts[0]}, 0},
        {"texts of two kinds", {texts[0], paragraph}, 0},
        {"a text and a rectangle", {texts[0], rectangles[0]}, 0},
        {"a rectangle first", {rectangles[0], texts[0]}, 0},
        {"a text on a path", {texts[0], textOnPath}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model->ReplaceSelection(c.selection);
        EXPECT_EQ(document->IsSelectionPlainTextSet(), c.plain);
    }
}

TEST_F(DocumentEngineChecksTest, LayerCountsSeeOnlyVisibleLayers) {
    EXPECT_TRUE(document->HasTwoObjectsOnActiveLayer());
    EXPECT_EQ(document->CountObjectsOnVisibleLayers(), 6);
    ASSERT_TRUE(document->LogLayerState(TransactionKind::kLayerState, model->GetActiveLayer(), 0));
    EXPECT_FALSE(document->HasTwoObjectsOnActiveLayer());
    EXPECT_EQ(document->CountObjectsOnVisibleLayers(), 0);
}

TEST_F(DocumentEngineChecksTest, TheTransformChecksFollowTheSelection) {
    model->ReplaceSelection({rectangles[0]});
    EXPECT_EQ(document->SelectionAllowsTransformKind2(), 1);
    EXPECT_EQ(document->SelectionAllowsTransformKind16(), 1);
    model->DeselectAll();
    EXPECT_EQ(document->SelectionAllowsTransformKind2(), 0);
    EXPECT_EQ(document->SelectionAllowsTransformKind16(), 0);
}

TEST_F(DocumentEngineChecksTest, TheAcrossLayersMarkIsLoggedAndChangesNothing) {
    const std::string before = DocumentToCanonicalXml(document);
    EXPECT_TRUE(document->LogLayerMulti());
    EXPECT_EQ(document->GetTransactionMgr()->GetJournal().back().type, TransactionKind::kLayerMulti);
    EXPECT_FALSE(document->GetTransactionMgr()->CanUndo());
    EXPECT_EQ(DocumentToCanonicalXml(document), before);
}

}  // namespace
