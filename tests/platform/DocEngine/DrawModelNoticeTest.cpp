/*
 * Checks what a document is told when its drawing's selection, pages or nodes change, and that the
 * batch calls leave out the entries a single call would refuse. A document subclass counts the
 * callbacks it receives, and the fixture gives each test six rectangles on the active layer. Node
 * and page changes need an open transaction, from TRACreateTransaction to TRALogTransaction, while
 * selection calls also work outside one. Tests therefore read the counters before and after the
 * closing call to see which notices wait for it.
 */
#include <gtest/gtest.h>

#include <array>

#include "SampleDrawing.h"
#include "DocEngine/DrawModel.h"

using SampleDrawing::Rectangle;

namespace {

// Counts the notifications the model's changes become.
class CountingDoc : public CDrawlibDoc {
public:
    int selection = 0, pages = 0, added = 0;
    // One entry per call, as {before, after, difference}: going from one page to three gives {1,
    // 3, 2}, and the way back {3, 1, -2}.
    std::vector<std::array<int, 3>> pageCounts;
    void SelectionChanged() override { ++selection; }
    void PagesChanged() override { ++pages; }
    void NodeAdded(const WNodeHandle&) override { ++added; }
    void PageCountChanged(int before, int after, int count) override { pageCounts.push_back({before, after, count}); }
};

class DrawModelNoticeTest : public ::testing::Test {
protected:
    CountingDoc document;
    CDrawModel* model = nullptr;
    std::vector<WNodeHandle> objects;
    void SetUp() override {
        document.OnNewDocument();
        model = document.GetDrawModel();
        TRANSACTION* t = TRACreateTransaction(&document, 1);
        for (int i = 0; i < 6; ++i) objects.push_back(model->CreateNode(model->GetActiveLayer(), Rectangle(i, 0, 1, 1)));
        TRALogTransaction(t);
        // Building the fixture sends notices of its own, so the counters go back to zero.
        // pageCounts is not reset: the tests that compare the whole list rely on the setup adding
        // no entry.
        document.selection = document.pages = document.added = 0;
    }
};

TEST_F(DrawModelNoticeTest, SelectManyTakesWhatSelectWouldInOrderWithOneNotice) {
    model->Select(objects[4]);
    document.selection = 0;
    // Of the seven entries only objects 2, 0 and 1 can be added: the layer is not selectable, 99
    // names no live node, objects[0] comes twice and objects[4] is selected already.
    const std::vector<WNodeHandle> asked{objects[2], objects[0], model->GetActiveLayer(), WNodeHandle(99),
                                         objects[0], objects[4], objects[1]};
    EXPECT_EQ(model->SelectMany(asked), 3);
    EXPECT_EQ(model->GetSelection(), (std::vector<WNodeHandle>{objects[4], objects[2], objects[0], objects[1]}));
    EXPECT_EQ(document.selection, 1);
    EXPECT_EQ(model->SelectMany(asked), 0);
    EXPECT_EQ(document.selection, 1) << "nothing new, no notice";
}

TEST_F(DrawModelNoticeTest, ReplaceSelectionSendsOneNoticeOnlyWhenTheSelectionChanges) {
    model->SelectMany({objects[0], objects[1]});
    document.selection = 0;
    EXPECT_EQ(model->ReplaceSelection({objects[3], objects[3], model->GetActiveLayer()}), 1);
    EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{objects[3]});
    EXPECT_EQ(document.selection, 1);
    model->ReplaceSelection({objects[3]});
    EXPECT_EQ(document.selection, 1) << "the same selection, no notice";
    // An empty list clears the selection, which counts as a change and brings the second notice.
    model->ReplaceSelection({});
    EXPECT_EQ(model->GetSelectionCount(), 0);
    EXPECT_EQ(document.selection, 2);
}

TEST_F(DrawModelNoticeTest, InsideAChangeSetTheSelectionAndThePagesAreAnnouncedOnceWhenItCloses) {
    TRANSACTION* t = TRACreateTransaction(&document, 2);
    for (const WNodeHandle& node : objects) model->Select(node);
    model->Deselect(objects[1]);
    model->DeleteNode(objects[2]);
    model->InsertPage(1);
    model->InsertPage(2);
    EXPECT_EQ(document.selection, 0);
    EXPECT_EQ(document.pages, 0);
    EXPECT_TRUE(document.pageCounts.empty());
    // Each InsertPage adds a page and its layer, so two calls make four nodes.
    EXPECT_EQ(document.added, 4) << "added nodes are told one by one, at once";
    TRALogTransaction(t);
    EXPECT_EQ(document.selection, 1);
    EXPECT_EQ(document.pages, 1);
    // Both insertions are summed up in one entry, from the count at the opening to the count at
    // the closing.
    EXPECT_EQ(document.pageCounts, (std::vector<std::array<int, 3>>{{1, 3, 2}}));
    TRAUndo(&document);
    EXPECT_EQ(document.selection, 2);
    EXPECT_EQ(document.pageCounts.back(), (std::array<int, 3>{3, 1, -2}));
}

TEST_F(DrawModelNoticeTest, APageMadeAndOneDeletedInOneChangeLeaveTheCountAndSayNothingOfIt) {
    // As a page moves: a new page takes the old one's layers, then the old one goes.
    TRANSACTION* t = TRACreateTransaction(&document, 2);
    const WNodeHandle old = model->GetPage(1);
    // The new page has to exist before the layer can move, and the layer has to leave before its
    // old page is deleted. The count goes 1, 2, 1, so nothing is reported at the closing.
    const WNodeHandle moved = model->CreateNode(model->GetRoot(), *model->GetData(old));
    model->MoveNode(model->GetFirstChild(old), moved);
    model->DeleteNode(old);
    TRALogTransaction(t);
    EXPECT_TRUE(document.pageCounts.empty());
    t = TRACreateTransaction(&document, 2);
    model->CreateNode(model->GetRoot(), *model->GetData(moved));
    TRALogTransaction(t);
    EXPECT_EQ(document.pageCounts, (std::vector<std::array<int, 3>>{{1, 2, 1}})) << "a page made directly counts too";
}

TEST_F(DrawModelNoticeTest, TheSelectionKeepsItsOrderThroughDeselectionsAndDeselectingEverything) {
    model->SelectMany(objects);
    // Nodes are taken out of the middle, the end and the front, which leaves objects 2 and 4 to
    // close up in their old order.
    for (int i : {1, 3, 5, 0}) model->Deselect(objects[i]);  // more gaps than selected nodes
    EXPECT_EQ(model->GetSelection(), (std::vector<WNodeHandle>{objects[2], objects[4]}));
    EXPECT_EQ(model->GetFirstSelected(), objects[2]);
    EXPECT_EQ(model->GetNextSelected(objects[2]), objects[4]);
    EXPECT_EQ(model->GetNextSelected(objects[4]), WNodeHandle());
    EXPECT_FALSE(model->IsSelected(objects[1]));
    model->DeselectAll();
    model->Select(objects[5]);
    EXPECT_EQ(model->GetSelection(), (std::vector<WNodeHandle>{objects[5]}));
    EXPECT_FALSE(model->IsSelected(objects[2])) << "a position left from before names another node now";
    EXPECT_FALSE(model->Deselect(objects[2]));
    EXPECT_EQ(model->GetSelectionCount(), 1);
}

TEST_F(DrawModelNoticeTest, BatchTransformsAndMovesSkipWhatOneCallWouldRefuse) {
    TRANSACTION* t = TRACreateTransaction(&document, 3);
    const WNodeHandle group = model->CreateNode(model->GetActiveLayer(), SampleDrawing::Object(OBJ_GROUP));
    EXPECT_EQ(model->MoveMany({objects[3], group, objects[1], model->GetActiveLayer()}, group), 2)
        << "neither the group itself nor a layer goes into it";
    // The children stand in the order asked for, 3 before 1, not in the order they had on the
    // layer.
    EXPECT_EQ(model->GetChildren(group), (std::vector<WNodeHandle>{objects[3], objects[1]}));
    EXPECT_EQ(model->TransformMany({objects[3], WNodeHandle(99), group}, MATRIX::Translation(2, 0)), 2);
    // The group was moved by the same call, yet its child's own matrix holds 2 and not 4: a
    // parent's matrix is not worked into its children's.
    EXPECT_EQ(model->GetData(objects[3])->matrix, MATRIX::Translation(2, 0));
    EXPECT_EQ(model->MoveMany({objects[3]}, group, objects[0]), 0) << "`before` must be a child of the new parent";
    TRALogTransaction(t);
    TRAUndo(&document);
    // One undo takes back the group, both moves and the transforms, and the rectangles stand in
    // their first order again.
    EXPECT_EQ(model->GetChildren(model->GetActiveLayer()), objects);
    EXPECT_EQ(model->GetData(objects[3])->matrix, MATRIX());
    EXPECT_EQ(model->TransformMany(objects, MATRIX::Translation(1, 1)), 0) << "outside a change set";
}

}  // namespace
