/*
 * Drives the tree adapter over a small two-layer document and checks the row text as well as the
 * model behind it. The fixture builds the document and binds the data source to it, then each test
 * puts its own tree over that source. Clicks, caption edits and drags go in by row index; their
 * effects are read back from the Rows property, the model or the undo history. Both tests expand
 * Layer 1 first, since its objects have no row index until then.
 */
#include <gtest/gtest.h>

#include "Binding/DataSourceAccess.h"
#include "DocEngine/TransactionMgr.h"
#include "OMTestDocument.h"
#include "objectmanager/ObjectManagerDS.h"
#include "objectmanager/ObjectManagerTree.h"

using namespace OMTest;
using namespace ObjectManager;

namespace {

// "Layer" view rows of a page with "Layer 1" (Box above Ellipse) and "Notes".
struct TreeFixture {
    TreeFixture() {
        layer = d.Layer(1, L"Layer 1");
        // A later sibling is listed above an earlier one, so with Layer 1 open Box is row 3 and
        // Ellipse row 4.
        ellipse = d.Object(layer, L"Ellipse", OBJ_ELLIPSE);
        box = d.Object(layer, L"Box");
        notes = d.Layer(1, L"Notes");
        d.model->SetActiveLayer(layer);
        d.Done();
        source.RunPostConstruct();
        source.UseDocument(&d.doc);
    }
    std::wstring Rows() { return Binding::GetProperty(source, L"Rows").value.wstr(); }
    Document d;
    WNodeHandle layer, ellipse, box, notes;
    ObjectManagerDS source;
};

TEST(ObjectManagerTree, TogglesAndRenamesAreUndoableSteps) {
    TreeFixture f;
    ObjectManagerTreeSource tree(&f.source);
    // Rows: Guides, Notes, Layer 1 (collapsed).
    ASSERT_EQ(f.Rows(), L"1\tGuides\tV+ L- P+\n1\tNotes\tV+ L- P+\n1\tLayer 1\tV+ L- P+ >\n");
    tree.OnItemClicked(2, L"expanded", 0);
    ASSERT_EQ(tree.GetVisibleRowCount(), 5u);
    tree.OnItemClicked(2, L"show", 0);
    tree.OnItemClicked(2, L"lock", 0);
    tree.OnItemClicked(3, L"lock", 0);  // Box
    EXPECT_TRUE(tree.OnCaptionEdited(1, L" Text "));
    EXPECT_TRUE(tree.OnCaptionEdited(4, L"Round"));
    // A caption of blanks alone is refused and leaves no undo step, while " Text " above was
    // stored trimmed.
    EXPECT_FALSE(tree.OnCaptionEdited(4, L"  "));
    EXPECT_EQ(f.Rows(), L"1\tGuides\tV+ L- P+\n1\tText\tV+ L- P+\n1\tLayer 1\tV- L+ P+ v\n2\tBox\tV+ L+\n2\tRound\tV+ L-\n");
    const WXmlNode item = tree.GetRowItem(2);
    EXPECT_EQ(item.SelectSingleNode(L"container/itemData[@id='show']").GetAttribute(L"check"), QvoString(L"false"));
    CTransactionMgr* history = f.d.doc.GetTransactionMgr();
    // Two switches on the layer, one on Box and two renames make five; expanding is no step, so
    // the row still ends in v after the undos.
    EXPECT_EQ(history->GetUndoNames().size(), 5u);
    while (history->CanUndo()) history->Undo();
    EXPECT_EQ(f.Rows(), L"1\tGuides\tV+ L- P+\n1\tNotes\tV+ L- P+\n1\tLayer 1\tV+ L- P+ v\n2\tBox\tV+ L-\n2\tEllipse\tV+ L-\n");
}

TEST(ObjectManagerTree, ARowDraggedOntoALayerMovesThere) {
    TreeFixture f;
    ObjectManagerTreeSource tree(&f.source);
    tree.OnItemClicked(2, L"expanded", 0);
    ASSERT_TRUE(tree.OnDragStart(3));  // Box, selected by the drag
    EXPECT_FALSE(tree.OnDragOver(2, Framework::TREE_DROP_ONTO));  // its own layer
    EXPECT_TRUE(tree.OnDragOver(1, Framework::TREE_DROP_ONTO));
    EXPECT_EQ(tree.GetDropLevel(1), 1u);
    EXPECT_TRUE(tree.OnDrop(1, Framework::TREE_DROP_ONTO));
    EXPECT_EQ(f.d.model->GetParent(f.box), f.notes);
    EXPECT_FALSE(tree.OnDragOver(1, Framework::TREE_DROP_ONTO));  // the drag has ended
}

}  // namespace
