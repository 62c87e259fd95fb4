/*
 * Checks how many objects are counted on a page, either in total or only among the selected ones.
 * A small tree of layers, a group and two pages is built once, and a table of cases then changes
 * the selection, the page number and the mode. A last test checks that the navigator opens only
 * when it is given a view.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/PageObjects/PageObjectCount.h"
#include "AppFrameWork/QZApp/OptionalDocumentTest.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/ViewTools/ShowNavigatorDialog.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace {

class PageObjectCountTest : public OptionalDocumentTest {
protected:
    // The document has to be opened before its model can be fetched, and the base class has to be
    // set up before either.
    void SetUp() override {
        OptionalDocumentTest::SetUp();
        OpenDocument();
        model = document->GetDrawModel();
    }
    // A node that is not a plain object is made a group, so the same helper builds both containers
    // and the rectangles put into them.
    WNodeHandle Add(const WNodeHandle& parent, TreeNodeType tree = TREE_OBJECT) {
        NodeData data;
        data.treeType = tree;
        data.objectType = tree == TREE_OBJECT ? OBJ_RECTANGLE : OBJ_GROUP;
        data.geometry.w = data.geometry.h = 1000;
        return model->CreateNode(parent, data);
    }
    CDrawModel* model = nullptr;
};

TEST_F(PageObjectCountTest, CountsEveryObjectOfThePageOrTheSelectedOnesOfTheActivePage) {
    TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
    const WNodeHandle layer = model->GetActiveLayer();
    const WNodeHandle second = model->CreateLayer(model->GetActivePage(), L"Second");
    const WNodeHandle group = Add(layer, TREE_GROUP);
    Add(group);
    Add(group);
    const WNodeHandle loose = Add(layer);
    Add(second);
    const WNodeHandle page2 = model->InsertPage(1);
    // Objects belong to a layer, so the rectangle goes into the new page's first child and not
    // into the page itself.
    Add(model->GetChildren(page2).front());
    TRALogTransaction(t);
    // Inserting a page must leave page 1 active, because the selected-only cases count on the
    // active page alone.
    ASSERT_EQ(model->GetPageIndex(model->GetActivePage()), 1);

    const struct {
        const char* what;
        std::vector<WNodeHandle> selection;
        int page;
        bool selectedOnly;
        int count;
    } cases[] = {
        {"all of page 1: the group, its two, the loose one, the second layer's", {}, 1, false, 5},
        {"page 2", {}, 2, false, 1},
        {"no such page", {}, 3, false, 0},
        {"page 0 is no page", {}, 0, false, 0},
        {"nothing selected", {}, 1, true, 0},
        {"a selected group with what it holds", {group}, 1, true, 3},
        {"a loose object", {loose}, 1, true, 1},
        {"selected-only on a page that is not active", {group}, 2, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Replacing the selection keeps each case independent of the one before it.
        model->ReplaceSelection(c.selection);
        EXPECT_EQ(CountObjectsOnPage(document, c.page, c.selectedOnly), c.count);
    }
    EXPECT_EQ(CountObjectsOnPage(nullptr, 1, false), 0);
}

TEST_F(PageObjectCountTest, TheNavigatorOpensOnlyForAView) {
    EXPECT_FALSE(ShowNavigatorDialog(nullptr, POINT{10, 10}));
    EXPECT_TRUE(ShowNavigatorDialog(view.get(), POINT{300, 300}));
}

}  // namespace
