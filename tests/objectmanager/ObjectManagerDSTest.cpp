/*
 * Drives the tree through its data source, where SetRow or SetRowName supplies the input that the
 * next On... call uses, and GetRows returns the rows as text.
 */
#include <gtest/gtest.h>

#include "DocEngine/TransactionMgr.h"
#include "OMTestDocument.h"
#include "objectmanager/ObjectManagerDS.h"

using namespace OMTest;

namespace {

// The toggles of a row, each one step, as the rows show them and undo
// gives them back.
TEST(ObjectManagerDS, RowTogglesAndRenameAreStepsTheRowsShow) {
    Document d;
    d.Object(d.Layer(1, L"Layer 1"), L"Box");
    d.model->SetActiveLayer(d.Layer(1, L"Layer 1"));
    d.Done();
    ObjectManagerDS ds;
    ds.UseDocument(&d.doc);
    ds.SetView(L"Layers");
    const QvoString start = ds.GetRows();
    ASSERT_EQ(start.ToUtf8(), "1\tGuides\tV+ L- P+\n1\tLayer 1\tV+ L- P+ >\n");
    ds.SetRow(1);
    ds.OnToggleRowVisible();
    ds.OnToggleRowLocked();
    // Renaming acts on the current row, so the row is clicked first. The click logs nothing: two
    // toggles and the rename make the 3 steps.
    ds.OnClickRow();
    ds.SetRowName(L"Shapes");
    ds.OnRenameRow();
    EXPECT_EQ(ds.GetRows().ToUtf8(), "1\tGuides\tV+ L- P+\n1\tShapes\tV- L+ P+ >\n");
    auto* history = d.doc.GetTransactionMgr();
    EXPECT_EQ(history->GetUndoNames().size(), 3u);
    while (history->CanUndo()) history->Undo();
    EXPECT_EQ(ds.GetRows().ToUtf8(), start.ToUtf8());
}

}  // namespace
