/*
 * Exercises page creation and lookup, walking through layers and objects, testing what a group
 * contains, and whether a layer can be selected. Each test works on a fresh document and its draw
 * model. Node changes made directly on the model stand between TRACreateTransaction and
 * TRALogTransaction, while PAGE_CreateNode makes an undo step by itself.
 */
#include <gtest/gtest.h>

#include "DocEngine/PageFunctions.h"
#include "DocEngine/DrawModel.h"
#include "SampleDrawing.h"
#include "DocEngine/TreeFunctions.h"

namespace {

class PageAndTreeFunctions : public ::testing::Test {
protected:
    CDrawlibDoc document;
    CDrawModel* model = nullptr;
    void SetUp() override {
        document.OnNewDocument();
        model = document.GetDrawModel();
    }
};

TEST_F(PageAndTreeFunctions, PagesAreCreatedAfterTheGivenOneAsOneUndoStepEach) {
    // In a new document -1 gives the same node as page 1.
    WNodeHandle first = PAGE_GetNode(&document, -1);
    EXPECT_EQ(first, PAGE_GetNode(&document, 1));
    WNodeHandle second = PAGE_CreateNode(&document, first, 0, false);
    // Also created after the first page, so it pushes the earlier one from page 2 to page 3.
    WNodeHandle between = PAGE_CreateNode(&document, first, 0, false);
    EXPECT_EQ(PAGE_GetNumPages(&document), 3);
    EXPECT_EQ(PAGE_GetNode(&document, 2), between);
    EXPECT_EQ(PAGE_GetNode(&document, 3), second);
    EXPECT_EQ(document.GetTransactionMgr()->GetUndoNames().size(), 2u);
    // Without OnNewDocument and with a null page handle, creation gives a null handle.
    CDrawlibDoc empty;
    EXPECT_TRUE(PAGE_CreateNode(&empty, WNodeHandle(), 0, false).IsNull());
    EXPECT_EQ(PAGE_GetNumPages(nullptr), 0);
}

TEST_F(PageAndTreeFunctions, WalksLayersFromTheTopAndObjectsFromTheBottom) {
    TRANSACTION* t = TRACreateTransaction(&document, 1);
    WNodeHandle bottom = GetActiveLayer(&document);
    WNodeHandle top = model->CreateLayer(model->GetPage(1), L"Top");
    WNodeHandle a = model->CreateNode(bottom, SampleDrawing::Rectangle(0, 0, 1, 1));
    WNodeHandle b = model->CreateNode(bottom, SampleDrawing::Rectangle(0, 0, 1, 1));
    TRALogTransaction(t);
    EXPECT_EQ(GetTopLayer(&document), top);
    EXPECT_EQ(top.GetLayerBelow(), bottom);
    EXPECT_TRUE(bottom.GetLayerBelow().IsNull());
    EXPECT_EQ(FirstDisplayChild(bottom), a);
    EXPECT_EQ(TRMNextNode(a), b);
    EXPECT_TRUE(TRMNextNode(b).IsNull());
    // Selected in the reverse of their stacking order: b comes first, so a follows it among the
    // selected, though no node follows b in the layer.
    model->Select(b);
    model->Select(a);
    EXPECT_TRUE(TRMNodeSelected(a));
    EXPECT_EQ(TRMNextSelected(b), a);
}

TEST_F(PageAndTreeFunctions, AGroupOfOnlyListedTypesCountsAsThoseTypes) {
    TRANSACTION* t = TRACreateTransaction(&document, 1);
    WNodeHandle group = model->CreateNode(GetActiveLayer(&document), SampleDrawing::Object(OBJ_GROUP));
    // The nested group is looked into and not counted as a type of its own: the outer group comes
    // down to a rectangle and an ellipse. With rectangles alone listed, the ellipse inside makes
    // the answer false, and an empty group gives false too.
    WNodeHandle inner = model->CreateNode(group, SampleDrawing::Object(OBJ_GROUP));
    model->CreateNode(group, SampleDrawing::Object(OBJ_RECTANGLE));
    model->CreateNode(inner, SampleDrawing::Object(OBJ_ELLIPSE));
    WNodeHandle empty = model->CreateNode(GetActiveLayer(&document), SampleDrawing::Object(OBJ_GROUP));
    TRALogTransaction(t);
    const int both[] = {OBJ_RECTANGLE, OBJ_ELLIPSE};
    const int rectangles[] = {OBJ_RECTANGLE};
    EXPECT_TRUE(TRMDoesGroupContainOnlyObjectsOfTypes(group, both, 2));
    EXPECT_FALSE(TRMDoesGroupContainOnlyObjectsOfTypes(group, rectangles, 1));
    EXPECT_FALSE(TRMDoesGroupContainOnlyObjectsOfTypes(empty, both, 2));
}

TEST_F(PageAndTreeFunctions, HiddenOrLockedLayersAreNotSelectable) {
    WNodeHandle layer = GetActiveLayer(&document);
    EXPECT_TRUE(layer.IsLayerSelectable());
    // Undo takes each flag off again, so the second is tested alone.
    for (unsigned flag : {NODE_HIDDEN, NODE_LOCKED}) {
        TRANSACTION* t = TRACreateTransaction(&document, 1);
        model->ModifyData(layer, [flag](NodeData& data) { data.flags |= flag; });
        TRALogTransaction(t);
        EXPECT_FALSE(layer.IsLayerSelectable());
        TRAUndo(&document);
    }
}

}  // namespace
