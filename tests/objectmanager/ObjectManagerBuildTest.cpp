/*
 * Checks how the tree model turns a document into a flat list of rows, and how expansion decides
 * which of them are visible. Apart from the first test, a test fills a Document, closes the setup
 * with Done, calls Rebuild with a view name and then questions the manager by row index. RowLines
 * renders a row as level, label and, after a caret, its parent's label, so one list of strings
 * fixes order, depth and parentage together. RowOf goes the other way, from a node to its row. Row
 * numbers belong to the latest Rebuild and have to be looked up again after the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "DocEngine/EffectRecords.h"
#include "DocEngine/TransactionMgr.h"
#include "OMTestDocument.h"

using namespace OMTest;
using ObjectManager::kNoRow;

namespace {

// Rebuild is not called here, so there are no rows and even index 0 is out of range. The queries
// must answer with an empty value (kNoRow, a null pointer, a null key, no current row) instead of
// reading a row.
TEST(ObjectManagerBuild, NewDocumentHasEmptyModel) {
    Document d;
    QZObjectManager& manager = d.Manager();
    EXPECT_TRUE(manager.IsEmpty());
    EXPECT_EQ(manager.GetVisibleRowCount(), 0u);
    EXPECT_EQ(manager.VisibleRowToIndex(0), kNoRow);
    EXPECT_EQ(manager.IndexToVisibleRow(0), kNoRow);
    EXPECT_EQ(manager.GetParentRow(0), kNoRow);
    EXPECT_EQ(manager.GetRowData(0), nullptr);
    EXPECT_TRUE(manager.GetRowKey(0).IsNull());
    EXPECT_FALSE(manager.GetCurrentRow());
}

// One listing to check: build fills a fresh document, activePage picks the page whose first layer
// is made active, and rows is the complete expected output of RowLines. "2 Box ^Layer 1" means
// level 2, label Box, parent Layer 1; a level 1 row has nothing after the caret.
struct BuildCase {
    const char* name;
    std::function<void(Document&)> build;
    const wchar_t* view;
    const wchar_t* filter;
    int activePage;
    std::vector<std::string> rows;
};

class ObjectManagerBuildCases : public ::testing::TestWithParam<BuildCase> {};

TEST_P(ObjectManagerBuildCases, Rows) {
    const BuildCase& c = GetParam();
    Document d;
    c.build(d);
    // Has to follow build, which makes the layers, and precede Rebuild, because the Layers view
    // lists the layers of the active page. The filter text must likewise be in place before the
    // rows are built.
    d.model->SetActiveLayer(d.model->GetFirstChild(d.Page(c.activePage)));
    d.Done();
    QZObjectManager& manager = d.Manager();
    manager.SetFilterText(c.filter);
    manager.Rebuild(c.view);
    EXPECT_EQ(RowLines(manager), c.rows);
}

// Layer is asked twice for the same name, yet the expected rows hold a single Layer 1: the helper
// hands back the layer that is there. Ellipse is added last and so is listed above Box.
void BoxAndEllipse(Document& d) {
    d.Object(d.Layer(1, L"Layer 1"), L"Box");
    d.Object(d.Layer(1, L"Layer 1"), L"Ellipse", OBJ_ELLIPSE);
}

// Both pages have a layer called Layer 1, so the expected rows must keep Star under the second one
// and Rectangle 1 under the first.
void TwoLayersTwoPages(Document& d) {
    d.Object(d.Layer(1, L"Layer 1"), L"Rectangle 1");
    d.Object(d.Layer(1, L"Notes"), L"Ellipse", OBJ_ELLIPSE);
    d.Object(d.Layer(2, L"Layer 1"), L"Star", OBJ_POLYGON);
}

void OddAndEvenMasters(Document& d) {
    d.MasterLayer(L"Odd", MASTER_ODD_PAGES);
    d.MasterLayer(L"Even", MASTER_EVEN_PAGES);
    // Called for its effect: the cases need pages 3 and 4 to make active. Page 3 must list Odd
    // without Even, page 4 the reverse.
    d.Page(4);
}

// After, at level 2, follows Deep, at level 4. Its parent must be found by going back past Inner
// and Outer to Layer 1, not by going up a single step.
void NestedGroups(Document& d) {
    const WNodeHandle layer = d.Layer(1, L"Layer 1");
    d.Object(layer, L"After");  // bottom: listed last
    const WNodeHandle outer = d.Group(layer, L"Outer");
    const WNodeHandle inner = d.Group(outer, L"Inner");
    d.Object(inner, L"Deep");
}

// A contoured square (the contour group lies beside it) and a text fitted to a curve.
void EffectAndFittedText(Document& d) {
    const WNodeHandle layer = d.Layer(1, L"Layer 1");
    const WNodeHandle square = d.Object(layer, L"Square");
    NodeData group;
    group.treeType = TREE_LINK_GROUP;
    group.objectType = OBJ_GROUP;
    group.name = L"Contour";
    group.geometry.link.edit().kind = LinkRecord::Contour;
    // Contour is created in the layer, as a sibling of Square. The link names Square by its object
    // id, and this is what puts the row beneath Square at level 3.
    group.geometry.link.edit().controls = {d.model->GetData(square)->objectId};
    d.model->CreateNode(layer, group);
    const WNodeHandle route = d.Object(layer, L"Route", OBJ_CURVE);
    const WNodeHandle title = d.Object(layer, L"Title", OBJ_ARTISTIC_TEXT);
    const std::uint32_t routeId = d.model->GetData(route)->objectId;
    // Title remains a child of the layer in the document; pathObject alone makes the tree list it
    // beneath Route. Route has to exist first, since its id is needed here.
    d.model->ModifyData(title, [&](NodeData& data) { data.geometry.text.edit().pathObject = routeId; });
}

// Two lens groups with a member each: "Live" above "Frozen".
void LensGroups(Document& d) {
    const WNodeHandle layer = d.Layer(1, L"Layer 1");
    // Later siblings are listed higher, so Frozen is made first to end up below Live.
    for (const bool frozen : {true, false}) {
        const WNodeHandle group = d.Group(layer, frozen ? L"Frozen" : L"Live");
        d.Object(group, frozen ? L"Inside" : L"Seen");
        d.model->ModifyData(group, [frozen](NodeData& data) {
            KBN_LENS lens;
            lens.kind = 2;
            // The two lenses differ in this flag alone, so it must be the reason why Seen is
            // listed and Inside is not.
            lens.frozen = frozen;
            LNS_SetLens(data, lens);
        });
    }
}

// The filter cases show that matching ignores case and accepts part of a name: RECT finds
// Rectangle 1, ellip finds Ellipse. A match keeps its chain of containers, so RECT leaves Page 1,
// Layer 1 and Rectangle 1, while Guides, Notes and page 2 drop out. In the unfiltered All view
// Guides hangs under the active Page 1, and the Master Page row has nothing below it. The case
// names become test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Views, ObjectManagerBuildCases,
    ::testing::Values(
        BuildCase{"LayersViewListsMasterLayersFirst", BoxAndEllipse, L"Layers", L"", 1,
                  {"1 Guides ^", "1 Layer 1 ^", "2 Ellipse ^Layer 1", "2 Box ^Layer 1"}},
        BuildCase{"PagesViewListsPagesOnly", TwoLayersTwoPages, L"Pages", L"", 1, {"1 Page 1 ^", "1 Page 2 ^"}},
        BuildCase{"AllViewListsEveryPageThenTheMasterPage", TwoLayersTwoPages, L"All", L"", 1,
                  {"1 Page 1 ^", "2 Guides ^Page 1", "2 Notes ^Page 1", "3 Ellipse ^Notes", "2 Layer 1 ^Page 1",
                   "3 Rectangle 1 ^Layer 1", "1 Page 2 ^", "2 Layer 1 ^Page 2", "3 Star ^Layer 1", "1 Master Page ^"}},
        BuildCase{"FilterKeepsMatchesAndTheirContainers", TwoLayersTwoPages, L"All", L"RECT", 1,
                  {"1 Page 1 ^", "2 Layer 1 ^Page 1", "3 Rectangle 1 ^Layer 1"}},
        BuildCase{"FilterInLayersView", TwoLayersTwoPages, L"Layers", L"ellip", 1, {"1 Notes ^", "2 Ellipse ^Notes"}},
        BuildCase{"FilterWithoutMatchLeavesNoRow", TwoLayersTwoPages, L"All", L"nothing", 1, {}},
        BuildCase{"OddMasterLayerUnderOddPage", OddAndEvenMasters, L"Layers", L"", 3,
                  {"1 Odd (Odd Pages) ^", "1 Guides ^", "1 Layer 1 ^"}},
        BuildCase{"EvenMasterLayerUnderEvenPage", OddAndEvenMasters, L"Layers", L"", 4,
                  {"1 Even (Even Pages) ^", "1 Guides ^", "1 Layer 1 ^"}},
        BuildCase{"ShallowerLevelHangsUnderTheRightAncestor", NestedGroups, L"Layers", L"", 1,
                  {"1 Guides ^", "1 Layer 1 ^", "2 Outer ^Layer 1", "3 Inner ^Outer", "4 Deep ^Inner",
                   "2 After ^Layer 1"}},
        BuildCase{"EffectsAndFittedTextShowBeneathWhatControlsThem", EffectAndFittedText, L"Layers", L"", 1,
                  {"1 Guides ^", "1 Layer 1 ^", "2 Route ^Layer 1", "3 Title ^Route", "2 Square ^Layer 1",
                   "3 Contour ^Square"}},
        BuildCase{"AFrozenLensListsNoMembers", LensGroups, L"Layers", L"", 1,
                  {"1 Guides ^", "1 Layer 1 ^", "2 Live ^Layer 1", "3 Seen ^Live", "2 Frozen ^Layer 1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ObjectManagerBuild, PagesViewSelectsTheActivePageRowOnce) {
    Document d;
    d.Page(2);
    d.model->SetActiveLayer(d.model->GetFirstChild(d.Page(2)));
    d.Done();
    QZObjectManager& manager = d.Manager();
    manager.Rebuild(L"Pages");
    // The build selects the active page's row itself. A second build must replace that selection,
    // not add the row again, hence the size 1 below.
    manager.Rebuild(L"Pages");
    ASSERT_EQ(manager.GetSelectedRows().size(), 1u);
    EXPECT_EQ(manager.GetSelectedRows()[0], RowOf(manager, d.Page(2)));
}

TEST(ObjectManagerBuild, SharedMasterLayersFollowThePageListedUnder) {
    Document d;
    const WNodeHandle odd = d.MasterLayer(L"Odd", MASTER_ODD_PAGES);
    d.Page(3);
    d.Done();
    QZObjectManager& manager = d.Manager();
    // Page 3 is odd too, so the layer would suit it as well; the active page settles which of them
    // becomes the parent row.
    manager.SetSharedMasterLayers(true);
    manager.Rebuild(L"All");  // active page 1: the odd layer goes under page 1
    ASSERT_NE(RowOf(manager, odd), kNoRow);
    EXPECT_EQ(manager.GetParentRow(RowOf(manager, odd)), RowOf(manager, d.Page(1)));
}

TEST(ObjectManagerBuild, ExpansionIsKeptInTheNodeWithoutChangingTheDocument) {
    Document d;
    BoxAndEllipse(d);
    d.Done();
    // Cleared here so that the check at the end sees changes made from this point on.
    d.doc.SetModifiedFlag(false);
    QZObjectManager& manager = d.Manager();
    manager.Rebuild(L"Layers");
    const WNodeHandle layer = d.Layer(1, L"Layer 1");
    EXPECT_EQ(manager.GetVisibleRowCount(), 2u);
    // With Layer 1 closed, Guides and Layer 1 are visible; opening it adds Ellipse and Box, which
    // makes 4. The next Rebuild makes new rows and still counts 4, because the state is read back
    // from the node.
    manager.SetRowsExpanded({RowOf(manager, layer)}, true);
    EXPECT_EQ(manager.GetVisibleRowCount(), 4u);
    manager.Rebuild(L"Layers");
    EXPECT_EQ(manager.GetVisibleRowCount(), 4u);
    EXPECT_TRUE(layer.GetIsExpandedInObjectManager());
    EXPECT_FALSE(d.doc.IsModified());
    EXPECT_FALSE(d.doc.GetTransactionMgr()->CanUndo());
}

// A random tree of groups against a brute-force walk over random expansions.
TEST(ObjectManagerBuild, VisibleRowsMatchABruteForceWalk) {
    // The fixed seed gives the same tree in each run. The numbers are reduced with % because the
    // results of the standard distributions may differ between libraries.
    std::mt19937 random(7);
    Document d;
    std::vector<WNodeHandle> containers = {d.Layer(1, L"Layer 1"), d.Layer(1, L"Layer 2")};
    for (int i = 0; i < 300; ++i) {
        // New groups join the pool of possible parents, so nesting grows at random.
        const WNodeHandle parent = containers[random() % containers.size()];
        if (random() % 3 == 0)
            containers.push_back(d.Group(parent, L"Group"));
        else
            d.Object(parent, L"Box");
    }
    d.Done();
    QZObjectManager& manager = d.Manager();
    manager.Rebuild(L"All");
    const std::size_t count = manager.GetRowCount();
    for (int round = 0; round < 20; ++round) {
        // The rounds change the same rows without a Rebuild, so the visible order must follow
        // SetRowExpanded on its own. About three rows in four are opened.
        for (std::size_t row = 0; row < count; ++row) manager.SetRowExpanded(row, random() % 4 != 0);
        std::vector<std::size_t> visible;
        for (std::size_t row = 0; row < count; ++row) {
            // A row is shown when its ancestors are all expanded; its own state does not count.
            // One closed group hides its whole subtree, even rows whose direct parent is open.
            bool shown = true;
            for (std::size_t up = manager.GetParentRow(row); up != kNoRow; up = manager.GetParentRow(up))
                shown = shown && manager.IsRowExpanded(up);
            if (shown) visible.push_back(row);
        }
        ASSERT_EQ(manager.GetVisibleRowCount(), visible.size());
        // The two index mappings must undo each other, and the neighbours must be the entries
        // beside n. The first and the last entry lack a neighbour on one side, which is answered
        // with kNoRow.
        for (std::size_t n = 0; n < visible.size(); ++n) {
            ASSERT_EQ(manager.VisibleRowToIndex(n), visible[n]);
            ASSERT_EQ(manager.IndexToVisibleRow(visible[n]), n);
            ASSERT_EQ(manager.GetNextVisibleRow(visible[n]), n + 1 < visible.size() ? visible[n + 1] : kNoRow);
            ASSERT_EQ(manager.GetPreviousVisibleRow(visible[n]), n > 0 ? visible[n - 1] : kNoRow);
        }
        EXPECT_EQ(manager.VisibleRowToIndex(visible.size()), kNoRow);
    }
    // Subtree sizes: one plus the children's.
    for (std::size_t row = 0; row < count; ++row) {
        std::size_t size = 1;
        // Parents come before their children in the list, so a climb may stop once it is above
        // row. In NestedGroups, Outer is row 2: Deep climbs from 4 to 3 to 2 and counts, After
        // climbs from 5 to 1 and does not, and with Inner the size is 3.
        for (std::size_t other = row + 1; other < count; ++other)
            for (std::size_t up = manager.GetParentRow(other); up != kNoRow && up >= row; up = manager.GetParentRow(up))
                if (up == row) {
                    ++size;
                    break;
                }
        ASSERT_EQ(manager.GetSubtreeSize(row), size) << row;
    }
}

TEST(ObjectManagerBuild, ExpandableChildrenAreDirectChildrenWithChildren) {
    Document d;
    NestedGroups(d);
    d.Done();
    QZObjectManager& manager = d.Manager();
    manager.Rebuild(L"Layers");
    const std::size_t layer = RowOf(manager, d.Layer(1, L"Layer 1"));
    // Layer 1 is passed twice to show that its children are not returned twice. Outer is the one
    // answer: After has no children, and Inner is not a direct child.
    const auto children = manager.GetExpandableChildren({layer, layer});
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(manager.GetRowData(children[0])->level, 2u);
}

}  // namespace

namespace {

TEST(ObjectManagerBuild, CurrentLayerOnlyShowsTheActiveLayerExpanded) {
    Document d;
    BoxAndEllipse(d);
    d.Object(d.Layer(1, L"Notes"), L"Text", OBJ_ARTISTIC_TEXT);
    d.model->SetActiveLayer(d.Layer(1, L"Layer 1"));
    d.Done();
    QZObjectManager& manager = d.Manager();
    manager.SetCurrentLayerOnly(true);
    manager.Rebuild(L"All");
    // The page row is left out, so the layer moves up to level 1. It also comes out open, 3
    // visible rows, though nothing here expands it.
    EXPECT_EQ(RowLines(manager), (std::vector<std::string>{"1 Layer 1 ^", "2 Ellipse ^Layer 1", "2 Box ^Layer 1"}));
    EXPECT_EQ(manager.GetVisibleRowCount(), 3u);
    EXPECT_EQ(QZObjectManager::GetIndentationBaseLevel(), 2u);
}

}  // namespace

namespace {

// A smaller build after a larger one leaves nothing of it findable.
TEST(ObjectManagerBuild, SmallerRebuildForgetsTheRowsBefore) {
    Document d;
    TwoLayersTwoPages(d);
    d.Done();
    QZObjectManager& manager = d.Manager();
    manager.Rebuild(L"All");
    const WNodeHandle star = d.model->GetFirstChild(d.Layer(2, L"Layer 1"));
    const std::size_t all = manager.GetRowCount();
    ASSERT_NE(RowOf(manager, star), kNoRow);
    // Pages leaves rows 0 and 1. Row 2 is the first index past them and all - 1 the last one of
    // the larger build; both must answer as empty.
    manager.Rebuild(L"Pages");
    EXPECT_EQ(manager.GetRowCount(), 2u);
    EXPECT_EQ(RowOf(manager, star), kNoRow);
    EXPECT_EQ(manager.GetRowData(2), nullptr);
    EXPECT_TRUE(manager.GetRowKey(all - 1).IsNull());
    EXPECT_EQ(manager.GetVisibleRowCount(), 2u);
    manager.Rebuild(L"All");
    EXPECT_EQ(manager.GetRowCount(), all);
    EXPECT_EQ(manager.GetRowData(RowOf(manager, star))->node, star);
}

}  // namespace
