/*
 * Checks the rules of the drawing's tree: where nodes may go, that they change only inside a
 * transaction, and what undo and redo bring back. AddRectangle wraps one creation in a transaction
 * of its own, so each rectangle is one step of the history. Selecting a node or making a layer
 * active can also happen outside a transaction. Several tests therefore undo the step that made
 * such a node and check that neither the selection nor the active layer still points to it.
 */
#include <gtest/gtest.h>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "SampleDrawing.h"
#include "DocEngine/PageSizeHistory.h"
#include "DocEngine/TransactionMgr.h"

using SampleDrawing::Rectangle;

namespace {

class DrawModelTest : public ::testing::Test {
protected:
    CDrawlibDoc document;
    CDrawModel* model = nullptr;
    void SetUp() override {
        document.OnNewDocument();
        model = document.GetDrawModel();
    }
    WNodeHandle AddRectangle() {
        TRANSACTION* t = TRACreateTransaction(&document, 1);
        WNodeHandle node = model->CreateNode(model->GetActiveLayer(), Rectangle(0, 0, 1, 1));
        TRALogTransaction(t);
        return node;
    }
};

// Pages are numbered from 1 and the master page is not counted among them. The pages and the layer
// are nodes too, but HasAnyObject does not take them for objects.
TEST_F(DrawModelTest, ANewDrawingHasAMasterPageAndOnePageWithTheActiveLayer) {
    EXPECT_FALSE(document.GetRootNode().IsNull());
    EXPECT_EQ(model->GetPageCount(), 1);
    EXPECT_TRUE(model->GetData(model->GetMasterPage())->master);
    EXPECT_EQ(model->GetActivePage(), model->GetPage(1));
    EXPECT_EQ(model->GetData(model->GetActiveLayer())->name, L"Layer 1");
    EXPECT_FALSE(document.HasAnyObject());
}

// A refused creation answers with a null handle, a refused transform or deletion with false, and
// the node keeps its data: the matrix is still the identity.
TEST_F(DrawModelTest, NothingChangesOutsideATransaction) {
    EXPECT_TRUE(model->CreateNode(model->GetActiveLayer(), Rectangle(0, 0, 1, 1)).IsNull());
    WNodeHandle node = AddRectangle();
    EXPECT_FALSE(model->Transform(node, MATRIX::Translation(1, 1)));
    EXPECT_FALSE(model->DeleteNode(node));
    EXPECT_EQ(model->GetData(node)->matrix, MATRIX());
}

TEST_F(DrawModelTest, RefusesNodesInTheWrongPlace) {
    TRANSACTION* t = TRACreateTransaction(&document, 1);
    WNodeHandle layer = model->GetActiveLayer();
    NodeData page;
    page.treeType = TREE_PAGE;
    EXPECT_TRUE(model->CreateNode(layer, page).IsNull());
    EXPECT_TRUE(model->CreateNode(model->GetRoot(), Rectangle(0, 0, 1, 1)).IsNull());
    WNodeHandle group = model->CreateNode(layer, SampleDrawing::Object(OBJ_GROUP));
    WNodeHandle inner = model->CreateNode(group, SampleDrawing::Object(OBJ_GROUP));
    // `inner` is a child of `group`, so the move would cut both off from the tree in a ring.
    EXPECT_FALSE(model->MoveNode(group, inner)) << "a group cannot go inside itself";
    EXPECT_FALSE(model->DeleteNode(model->GetMasterPage()));
    EXPECT_FALSE(model->DeletePage(1)) << "the last page stays";
    TRALogTransaction(t);
}

TEST_F(DrawModelTest, AHandleOfADeletedNodeIsNeverAliveEvenWhenItsStorageIsReused) {
    WNodeHandle old = AddRectangle();
    TRANSACTION* t = TRACreateTransaction(&document, 3);
    ASSERT_TRUE(model->DeleteNode(old));
    TRALogTransaction(t);
    // The handle is dead as soon as the node is deleted, although the history still holds the node
    // for an undo.
    EXPECT_FALSE(TRMNodeIsAlive(old));
    // Dropping the history frees the node; new nodes then reuse its slot.
    document.GetTransactionMgr()->ClearHistory();
    std::vector<WNodeHandle> fresh;
    for (int i = 0; i < 20; ++i) fresh.push_back(AddRectangle());
    bool slotReused = false;
    for (const WNodeHandle& node : fresh) {
        // The lower 32 bits of an id are the slot. A new node may share them with the old handle,
        // but the whole handles must differ, or the old one would name the new node.
        slotReused |= (node.GetId() & 0xffffffffu) == (old.GetId() & 0xffffffffu);
        EXPECT_NE(node, old);
        EXPECT_TRUE(TRMNodeIsAlive(node));
    }
    // Without a reused slot the checks on the old handle would prove little, so the test insists
    // on one.
    EXPECT_TRUE(slotReused);
    EXPECT_FALSE(TRMNodeIsAlive(old));
    EXPECT_EQ(model->GetData(old), nullptr);
}

// A handle is no more than its number: one rebuilt from the id equals the first, leads to the same
// data, and is enough for ModelOf to find the model.
TEST_F(DrawModelTest, HandlesMapToTheirValuesOneToOne) {
    WNodeHandle node = AddRectangle();
    WNodeHandle copy(static_cast<std::uintptr_t>(node.GetId()));
    EXPECT_EQ(copy, node);
    EXPECT_EQ(model->GetData(copy), model->GetData(node));
    EXPECT_EQ(CDrawModel::ModelOf(copy), model);
}

TEST_F(DrawModelTest, UndoOfADeletionGivesBackTheSameHandleInItsPlace) {
    WNodeHandle a = AddRectangle(), b = AddRectangle(), c = AddRectangle();
    // Selected outside a transaction, yet the deletion takes the node out of the selection and its
    // undo puts it back.
    model->Select(b);
    TRANSACTION* t = TRACreateTransaction(&document, 3);
    model->DeleteNode(b);
    TRALogTransaction(t);
    EXPECT_EQ(model->GetSelectionCount(), 0);
    ASSERT_TRUE(TRAUndo(&document));
    EXPECT_TRUE(TRMNodeIsAlive(b));
    EXPECT_EQ(model->GetChildren(model->GetActiveLayer()), (std::vector<WNodeHandle>{a, b, c}));
    EXPECT_TRUE(model->IsSelected(b));
    ASSERT_TRUE(TRARedo(&document));
    EXPECT_FALSE(TRMNodeIsAlive(b));
}

// The creation was logged before the node was selected, so that step holds nothing about the
// selection. The undo still has to take the node out, or the selection would keep a dead handle.
TEST_F(DrawModelTest, UndoingTheCreationOfANodeSelectedSinceTakesItOutOfTheSelection) {
    WNodeHandle node = AddRectangle();
    model->Select(node);  // outside any transaction
    TRAUndo(&document);
    EXPECT_EQ(model->GetSelectionCount(), 0);
    EXPECT_EQ(model->GetFirstSelected(), WNodeHandle());
}

TEST_F(DrawModelTest, TheSelectionKeepsItsOrder) {
    WNodeHandle a = AddRectangle(), b = AddRectangle(), c = AddRectangle();
    model->Select(c);
    model->Select(a);
    model->Select(b);
    EXPECT_FALSE(model->Select(a)) << "already selected";
    // The order is that of the Select calls, not that of the layer, which holds a, b, c. The
    // refused second Select of `a` does not move it to the end.
    EXPECT_EQ(model->GetSelection(), (std::vector<WNodeHandle>{c, a, b}));
    EXPECT_EQ(model->GetNextSelected(c), a);
    model->Deselect(a);
    EXPECT_EQ(model->GetNextSelected(c), b);
    EXPECT_EQ(document.TreeMgr().GetSelectedCount(), 2);
    EXPECT_FALSE(model->Select(model->GetActiveLayer())) << "layers are not selected";
}

TEST_F(DrawModelTest, PagesStopAtTheMost) {
    TRANSACTION* t = TRACreateTransaction(&document, 4);
    // The drawing starts with one page, so kMaxPages - 1 insertions fill it. `i` equals the page
    // count at each turn, which puts each new page after the last. All are in one transaction, so
    // a single undo returns to one page.
    for (int i = 1; i < CDrawModel::kMaxPages; ++i) ASSERT_FALSE(model->InsertPage(i).IsNull());
    EXPECT_TRUE(model->InsertPage(1).IsNull());
    TRALogTransaction(t);
    EXPECT_EQ(model->GetPageCount(), CDrawModel::kMaxPages);
    TRAUndo(&document);
    EXPECT_EQ(model->GetPageCount(), 1);
}

TEST_F(DrawModelTest, DeletingTheActiveLayerMakesAnotherActiveAndUndoRestoresIt) {
    WNodeHandle first = model->GetActiveLayer();
    TRANSACTION* t = TRACreateTransaction(&document, 5);
    WNodeHandle second = model->CreateLayer(model->GetPage(1), L"Two");
    // The second layer is made first, so there is one to take over when the active layer goes. The
    // undo covers both steps: `first` is active again and `second` is dead.
    model->DeleteNode(first);
    TRALogTransaction(t);
    EXPECT_EQ(model->GetActiveLayer(), second);
    TRAUndo(&document);
    EXPECT_EQ(model->GetActiveLayer(), first);
    EXPECT_FALSE(TRMNodeIsAlive(second));
}

TEST_F(DrawModelTest, UndoTakingAwayALayerMadeActiveOutsideTheHistoryMakesAnotherActive) {
    const WNodeHandle first = model->GetActiveLayer();
    TRANSACTION* t = TRACreateTransaction(&document, 5);
    const WNodeHandle page = model->InsertPage(1);
    TRALogTransaction(t);
    // The history does not record this choice, so undoing the page's insertion takes the active
    // layer away and the model has to pick another.
    ASSERT_TRUE(model->SetActiveLayer(model->GetFirstChild(page)));  // as the page tabs do
    TRAUndo(&document);
    EXPECT_EQ(model->GetActiveLayer(), first);
    TRARedo(&document);
    // After the redo the test leaves open which layer is active; it must only be one that is in
    // the tree.
    EXPECT_TRUE(model->Contains(model->GetActiveLayer()));
}

TEST_F(DrawModelTest, WithoutAnyLayerTheFirstLayerMadeBecomesActive) {
    TRANSACTION* t = TRACreateTransaction(&document, 5);
    model->DeleteNode(model->GetActiveLayer());
    TRALogTransaction(t);
    ASSERT_TRUE(model->GetActiveLayer().IsNull());
    t = TRACreateTransaction(&document, 5);
    const WNodeHandle layer = model->CreateLayer(model->GetPage(1), L"New");
    TRALogTransaction(t);
    EXPECT_EQ(model->GetActiveLayer(), layer);
    // The first undo takes the new layer away and leaves none active again. The second takes back
    // the deletion, and with it a layer to be active.
    TRAUndo(&document);
    EXPECT_TRUE(model->GetActiveLayer().IsNull());
    EXPECT_TRUE(TRAUndo(&document));
    EXPECT_TRUE(model->Contains(model->GetActiveLayer()));
}

}  // namespace
