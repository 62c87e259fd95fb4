/*
 * Checks how clicks in the tree select in the document, how the document's selection comes back
 * into the tree, and how document changes turn into a pending refresh. The tests play the
 * document's part by calling OnDocumentSelectionChange and OnDocumentChange themselves, except the
 * last, where logged and undone steps reach the model on their own. Pending changes gather in a
 * level from 0 to 3, which ConsumePendingRefresh resets while telling whether the rows must be
 * rebuilt.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "OMTestDocument.h"

using namespace OMTest;

namespace {

// Page 1: "Layer 1" with A, B, C (locked) and D bottom to top... listed top
// first; "Notes" with "Text". Page 2: "Star".
struct Fixture {
    // Later objects are listed higher, so making D first and A last gives A, B, C, D from the top.
    // C is locked before Done, as part of the setup and not as an undo step.
    Fixture() {
        const WNodeHandle layer = d.Layer(1, L"Layer 1");
        nodes["D"] = d.Object(layer, L"D");
        nodes["C"] = d.Object(layer, L"C");
        nodes["B"] = d.Object(layer, L"B");
        nodes["A"] = d.Object(layer, L"A");
        d.model->ModifyData(nodes["C"], [](NodeData& data) { data.flags |= NODE_LOCKED; });
        nodes["Text"] = d.Object(d.Layer(1, L"Notes"), L"Text", OBJ_ARTISTIC_TEXT);
        nodes["Star"] = d.Object(d.Layer(2, L"Layer 1"), L"Star", OBJ_POLYGON);
        nodes["Layer 1"] = layer;
        nodes["Notes"] = d.Layer(1, L"Notes");
        nodes["Page 2"] = d.Page(2);
        d.model->SetActiveLayer(layer);
        d.Done();
        d.Manager().Rebuild(L"All");
    }
    std::size_t Row(const std::string& name) { return RowOf(d.Manager(), nodes.at(name)); }
    std::string Named(const WNodeHandle& node) {
        for (const auto& [name, n] : nodes)
            if (n == node) return name;
        // Nodes outside the map end up here, such as the layer of page 2. The PageBecomesActive
        // case expects this answer for its active layer.
        return "?";
    }
    std::vector<std::string> DocumentSelection() {
        std::vector<std::string> names;
        for (const WNodeHandle& node : d.model->GetSelection()) names.push_back(Named(node));
        return names;
    }
    std::vector<std::string> TreeSelection() {
        // Keeps the order of GetSelectedRows, which the tests compare and which need not be the
        // order of the listing.
        std::vector<std::string> names;
        for (std::size_t row : d.Manager().GetSelectedRows()) names.push_back(Named(d.Manager().GetRowKey(row)));
        return names;
    }
    Document d;
    std::map<std::string, WNodeHandle> nodes;
};

// Toggle and Extend each set one flag of ClickRow; Plain sets neither.
enum Kind { Plain, Toggle, Extend };
struct Click {
    const char* row;
    Kind kind;
};
// The document and the tree are compared separately, because a clicked layer or page is selected
// in the tree while the document selects no object.
struct ClickCase {
    const char* name;
    std::vector<Click> clicks;
    std::vector<std::string> documentSelection;
    std::vector<std::string> treeSelection;
    const char* activeLayer;
};

class ObjectManagerClicks : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ObjectManagerClicks, SelectTheDocument) {
    const ClickCase& c = GetParam();
    Fixture f;
    QZObjectManager& manager = f.d.Manager();
    for (const Click& click : c.clicks) {
        manager.ClickRow(f.Row(click.row), click.kind == Toggle, click.kind == Extend, false, false);
        manager.OnDocumentSelectionChange();
    }
    EXPECT_EQ(f.DocumentSelection(), c.documentSelection);
    EXPECT_EQ(f.TreeSelection(), c.treeSelection);
    EXPECT_EQ(f.Named(f.d.model->GetActiveLayer()), c.activeLayer);
    // The selection is held twice, as a list of rows and as a flag in the row data. This compares
    // them for the whole model, so a flag left behind on a deselected row is caught as well.
    for (std::size_t row = 0; row < manager.GetRowCount(); ++row) {
        const bool selected = std::count(manager.GetSelectedRows().begin(), manager.GetSelectedRows().end(), row) > 0;
        EXPECT_EQ(manager.GetRowData(row)->selected, selected) << row;
    }
}

// Locked and unlocked rows do not mix: after A, toggling C changes nothing, and extending from A
// to D covers B, C and D but yields A, B, D. Nor does a selection span pages: Star on page 2 gives
// way when A on page 1 is toggled. Two layers of one page may mix, as A with Text shows, and Layer
// 1 then stays active.
INSTANTIATE_TEST_SUITE_P(
    Rows, ObjectManagerClicks,
    ::testing::Values(
        ClickCase{"OneObject", {{"B", Plain}}, {"B"}, {"B"}, "Layer 1"},
        ClickCase{"ToggleAdds", {{"A", Plain}, {"B", Toggle}}, {"A", "B"}, {"A", "B"}, "Layer 1"},
        ClickCase{"ToggleRemoves", {{"A", Plain}, {"B", Toggle}, {"A", Toggle}}, {"B"}, {"B"}, "Layer 1"},
        ClickCase{"ToggleNeverMixesLockedRows", {{"A", Plain}, {"C", Toggle}}, {"A"}, {"A"}, "Layer 1"},
        ClickCase{"RangeSkipsLockedRows", {{"A", Plain}, {"D", Extend}}, {"A", "B", "D"}, {"A", "B", "D"}, "Layer 1"},
        ClickCase{"TwoLayersOfOnePage", {{"A", Plain}, {"Text", Toggle}}, {"A", "Text"}, {"A", "Text"}, "Layer 1"},
        ClickCase{"TwoPagesKeepTheAnchorsPage", {{"Star", Plain}, {"A", Toggle}}, {"A"}, {"A"}, "Notes"},
        ClickCase{"LayerBecomesActive", {{"A", Plain}, {"Notes", Plain}}, {}, {"Notes"}, "Notes"},
        ClickCase{"PageBecomesActive", {{"Page 2", Plain}}, {}, {"Page 2"}, "?"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ObjectManagerSelection, DocumentSelectionIsMirroredLastFirst) {
    Fixture f;
    QZObjectManager& manager = f.d.Manager();
    // Selected in the document as A, Text, the rows come back as Text, A. A selection made by
    // clicks keeps its click order instead, as TwoLayersOfOnePage expects.
    f.d.model->SelectMany({f.nodes["A"], f.nodes["Text"]});
    manager.OnDocumentSelectionChange();
    EXPECT_EQ(f.TreeSelection(), (std::vector<std::string>{"Text", "A"}));
    EXPECT_TRUE(manager.GetRowData(f.Row("A"))->selected);
    f.d.model->DeselectAll();
    manager.OnDocumentSelectionChange();
    EXPECT_TRUE(f.TreeSelection().empty());
    EXPECT_FALSE(manager.GetRowData(f.Row("A"))->selected);
}

TEST(ObjectManagerSelection, RowQuestions) {
    Fixture f;
    QZObjectManager& manager = f.d.Manager();
    // The map has no entry for page 1, so its row is reached as the parent of Layer 1.
    const auto* page = manager.GetRowData(manager.GetParentRow(f.Row("Layer 1")));
    EXPECT_EQ(manager.GetContextMenuGuid(*page), QvoString(L"246e4717-aa0f-405c-ba8c-9620e1c27c4f"));
    EXPECT_EQ(manager.GetContextMenuGuid(*manager.GetRowData(f.Row("Notes"))),
              QvoString(L"58c84da2-118e-4029-8c58-df7b45d78888"));
    EXPECT_EQ(manager.GetRowStyle(f.Row("Notes")), 2);
    EXPECT_EQ(manager.GetRowStyle(f.Row("A")), 0);
    EXPECT_EQ(manager.GetEditCapabilities(), 0);
    // OnDocumentSelectionChange is not called after these clicks, so the answers must follow from
    // the click alone.
    manager.ClickRow(f.Row("A"), false, false, false, false);
    EXPECT_EQ(manager.GetEditCapabilities(), 249);
    EXPECT_FALSE(manager.IsCurrentRowPageOrLayer());
    manager.ClickRow(f.Row("Notes"), false, false, false, false);
    EXPECT_EQ(manager.GetEditCapabilities(), 32);
    EXPECT_TRUE(manager.IsCurrentRowPageOrLayer());
    EXPECT_EQ(manager.GetCurrentLayer(), f.nodes["Notes"]);
    EXPECT_TRUE(manager.IsCurrentLayerVisible());
    EXPECT_FALSE(manager.IsCurrentLayerMaster());
}

// withNodes tells whether the change names a node or arrives with an empty list; rebuild is what
// ConsumePendingRefresh must return for the level.
struct ChangeCase {
    const char* name;
    int type;
    bool withNodes;
    std::uint32_t level;
    bool rebuild;
};

class ObjectManagerChanges : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ObjectManagerChanges, RefreshLevel) {
    const ChangeCase& c = GetParam();
    Fixture f;
    QZObjectManager& manager = f.d.Manager();
    std::vector<WNodeHandle> nodes;
    if (c.withNodes) nodes.push_back(f.nodes["A"]);
    manager.OnDocumentChange(nodes, c.type);
    EXPECT_EQ(manager.GetPendingRefreshLevel(), c.level);
    // Consuming empties the level even when the answer is false, as for level 2. The second call
    // must therefore find nothing left.
    EXPECT_EQ(manager.ConsumePendingRefresh(&f.d.doc), c.rebuild);
    EXPECT_EQ(manager.GetPendingRefreshLevel(), 0u);
    EXPECT_FALSE(manager.ConsumePendingRefresh(&f.d.doc));
}

// Levels 1 and 2 are refreshed without a rebuild, level 3 asks for one. Type 267 gives 2 with a
// node and 3 without, since the model cannot tell which rows to refresh. Types without an entry of
// their own, inside the range or beyond it, fall back to the rebuild.
INSTANTIATE_TEST_SUITE_P(Types, ObjectManagerChanges,
                         ::testing::Values(ChangeCase{"LockRefreshesInPlace", 267, true, 2, false},
                                           ChangeCase{"LookIsLight", 32, true, 1, false},
                                           ChangeCase{"UnlistedTypeRebuilds", 20, true, 3, true},
                                           ChangeCase{"TypeOutsideTheRangeRebuilds", 500, true, 3, true},
                                           ChangeCase{"ImportRebuilds", 263, true, 3, true},
                                           ChangeCase{"NoNodesRebuild", 267, false, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ObjectManagerSelection, PendingRefreshAccumulatesAndKeepsTheRebuild) {
    Fixture f;
    QZObjectManager& manager = f.d.Manager();
    manager.OnDocumentChange({f.nodes["A"]}, 20);
    // On its own this change gives level 2. It must not lower the 3 already pending, or the
    // rebuild would be lost.
    manager.OnDocumentChange({f.nodes["A"]}, 267);  // a rebuild is still pending
    EXPECT_EQ(manager.GetPendingRefreshLevel(), 3u);
    EXPECT_TRUE(manager.ConsumePendingRefresh(&f.d.doc));
    EXPECT_FALSE(manager.ConsumePendingRefresh(nullptr));
}

TEST(ObjectManagerSelection, ModelNeverBuiltAsksForItsFirstBuild) {
    Document d;
    d.Done();
    // No change was reported, yet the answer is true because the model has not been built. After
    // Rebuild the same question gives false.
    EXPECT_TRUE(d.Manager().ConsumePendingRefresh(&d.doc));
    d.Manager().Rebuild(L"Layers");
    EXPECT_FALSE(d.Manager().ConsumePendingRefresh(&d.doc));
}

TEST(ObjectManagerSelection, EmptyBuiltModelStillHearsChanges) {
    Fixture f;
    QZObjectManager& manager = f.d.Manager();
    manager.SetFilterText(L"no such name");
    manager.Rebuild(L"All");
    // Built with no rows is not the same as never built: a change may bring in rows that match the
    // filter, so it has to be recorded although the model is empty.
    ASSERT_TRUE(manager.IsEmpty());
    manager.OnDocumentChange({f.nodes["A"]}, 20);
    EXPECT_TRUE(manager.ConsumePendingRefresh(&f.d.doc));
}

}  // namespace

namespace {

// The document passes each committed, undone and redone step to its model.
TEST(ObjectManagerSelection, CommittedStepsReachTheModel) {
    Fixture f;
    QZObjectManager& manager = f.d.Manager();
    CTransactionMgr& history = *f.d.doc.GetTransactionMgr();
    // The step is opened before the change and logged after it; logging is what passes it to the
    // model.
    TRANSACTION* lock = TRACreateTransaction(&f.d.doc, TransactionKind::kObjectLock, L"Lock");
    ASSERT_NE(lock, nullptr);
    f.d.model->ModifyData(f.nodes["A"], [](NodeData& data) { data.flags |= NODE_LOCKED; });
    ASSERT_TRUE(TRALogTransaction(lock));
    EXPECT_EQ(manager.GetPendingRefreshLevel(), 2u);
    // Resets the level, so that the 2 seen after Undo can come from the undo alone.
    EXPECT_FALSE(manager.ConsumePendingRefresh(&f.d.doc));
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(manager.GetPendingRefreshLevel(), 2u);
    // The 2 from the undo is still pending. Creating an object must raise it to a rebuild, since a
    // new row is needed.
    TRANSACTION* add = TRACreateTransaction(&f.d.doc, TransactionKind::kObjectCreate, L"Add");
    f.d.Object(f.d.Layer(1, L"Layer 1"), L"E");
    ASSERT_TRUE(TRALogTransaction(add));
    EXPECT_TRUE(manager.ConsumePendingRefresh(&f.d.doc));
}

}  // namespace
