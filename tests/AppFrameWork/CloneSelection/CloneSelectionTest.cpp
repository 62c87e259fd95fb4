/*
 * Checks how a selection moves between clones and their masters across pages, and how linked
 * bitmaps are found in a document. The fixture adds a second page and creates objects through Add,
 * which turns to the wanted page and leaves it active. Since the selection functions depend on the
 * active page, the order in which a test creates its objects matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AppFrameWork/BitmapLinks/BitmapLinks.h"
#include "AppFrameWork/CloneSelection/CloneSelection.h"
#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "platform/DocEngine/UnitLiterals.h"

using namespace unit_literals;

namespace {

class CloneSelectionTest : public ActiveViewTest {
protected:
    void SetUp() override {
        ActiveViewTest::SetUp();
        model = document->GetDrawModel();
        ASSERT_TRUE(InsertPages(document, 1, false, 1));
    }
    // An object on the active layer of `page`.
    WNodeHandle Add(int page, NodeData data, const WNodeHandle& parent = WNodeHandle()) {
        // The active layer belongs to the active page, so the page has to be turned before the
        // parent is chosen. It is not turned back, and tests that need another page go there
        // themselves.
        if (GetActivePageNumber(document) != page) document->GotoPageNumber(page);
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        const WNodeHandle made = model->CreateNode(parent ? parent : model->GetActiveLayer(), data);
        TRALogTransaction(t);
        return made;
    }
    // A clone is an ordinary rectangle whose cloneOf holds the object id of its master; the
    // default of 0 makes a plain one.
    WNodeHandle AddRectangle(int page, std::uint32_t cloneOf = 0) {
        NodeData data;
        data.objectType = OBJ_RECTANGLE;
        data.geometry.x = 1_in, data.geometry.y = 1_in, data.geometry.w = 1_in, data.geometry.h = 1_in;
        data.geometry.cloneOf = cloneOf;
        return Add(page, data);
    }
    std::uint32_t Id(const WNodeHandle& node) const { return model->GetData(node)->objectId; }
    std::vector<WNodeHandle> Selection() const { return model->GetSelection(); }

    CDrawModel* model = nullptr;
};

TEST_F(CloneSelectionTest, MastersOnTwoPagesSelectOnlyThoseOnTheFirstMastersPage) {
    const WNodeHandle master1 = AddRectangle(1), master2 = AddRectangle(2);
    const WNodeHandle clone1 = AddRectangle(2, Id(master1)), clone2 = AddRectangle(2, Id(master2));
    const WNodeHandle plain = AddRectangle(2);

    // The plain rectangle is passed over. The first clone then decides the page: its master lies
    // on page 1, so master2 on page 2 is left out.
    model->ReplaceSelection({plain, clone1, clone2});
    EXPECT_EQ(SelectCloneMasters(view), 1);
    EXPECT_EQ(GetActivePageNumber(document), 1);  // the view went to the first master's page
    EXPECT_EQ(Selection(), std::vector<WNodeHandle>{master1});

    document->GotoPageNumber(2);
    // With the order reversed, clone2 comes first and page 2 wins, which shows that selection
    // order decides and not page order.
    model->ReplaceSelection({clone2, clone1});
    SelectCloneMasters(view);
    EXPECT_EQ(GetActivePageNumber(document), 2);
    EXPECT_EQ(Selection(), std::vector<WNodeHandle>{master2});

    model->ReplaceSelection({plain});  // no clone: the selection empties
    SelectCloneMasters(view);
    EXPECT_TRUE(Selection().empty());
}

TEST_F(CloneSelectionTest, ClonesAreSelectedOnlyOnTheCurrentPage) {
    const WNodeHandle master = AddRectangle(1);
    const WNodeHandle here = AddRectangle(1, Id(master));
    AddRectangle(2, Id(master));
    const WNodeHandle lonely = AddRectangle(1);
    // The last clone but one was created on page 2, and the queries look only at the current page,
    // so the view is set explicitly.
    document->GotoPageNumber(1);

    model->ReplaceSelection({lonely});
    EXPECT_FALSE(HasCloneDependentsOnCurrentPage(document));
    // One master among the selected objects is enough; the rectangle without clones does not
    // hinder it.
    model->ReplaceSelection({lonely, master});
    EXPECT_TRUE(HasCloneDependentsOnCurrentPage(document));
    EXPECT_EQ(SelectCloneDependents(view), 1);
    EXPECT_EQ(Selection(), std::vector<WNodeHandle>{here});

    model->ReplaceSelection({});
    // The result is 1 even with nothing selected, so it does not count the clones found.
    EXPECT_EQ(SelectCloneDependents(view), 1);
    EXPECT_TRUE(Selection().empty());
}

TEST_F(CloneSelectionTest, EveryLinkedBitmapIsCollectedPastOtherObjectsAndInsideGroups) {
    const auto bitmap = [](const wchar_t* file) {
        NodeData data;
        data.objectType = OBJ_BITMAP_IMAGE;
        data.geometry.w = 1_in, data.geometry.h = 1_in;
        data.geometry.bitmap.edit().linkedFile = file;
        return data;
    };
    const WNodeHandle first = Add(1, bitmap(L"/pictures/a.png"));
    AddRectangle(1);                  // another object does not end the list
    Add(1, bitmap(L""));              // embedded: passed over
    NodeData groupData;
    groupData.objectType = OBJ_GROUP;
    groupData.treeType = TREE_GROUP;
    const WNodeHandle group = Add(1, groupData);
    const WNodeHandle inside = Add(1, bitmap(L"/pictures/b.png"), group);
    const WNodeHandle last = Add(1, bitmap(L"/pictures/c.png"));
    // The list follows document order and enters the group at its own place, so the bitmap inside
    // comes between the other two.
    EXPECT_EQ(CollectLinkedBitmaps(document), (std::vector<WNodeHandle>{first, inside, last}));
    // Collecting only reads: it must not select what it finds.
    EXPECT_TRUE(model->GetSelection().empty());

    model->ReplaceSelection({inside});
    EXPECT_EQ(EXBMGetExternalFilename(document), QvoString(L"/pictures/b.png"));
    EXPECT_TRUE(IsSingleSelectedExternalBitmap());
    model->ReplaceSelection({inside, last});
    // Both selected bitmaps are linked, but a file name is given for exactly one, so two yield no
    // value rather than the first name.
    EXPECT_FALSE(EXBMGetExternalFilename(document).has_value());
    EXPECT_FALSE(IsSingleSelectedExternalBitmap());
}

}  // namespace
