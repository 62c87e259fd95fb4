/*
 * Checks the searches by place, which list the objects under a point or meeting a box from bottom
 * to top, and that their answers follow transforms, insertions, deletions, undo and redo. The
 * fixture opens a transaction before each test, because nodes can be created only inside one. A
 * test that needs the history calls Log first, so that undo has a closed step to take back. The
 * last test works without the fixture and follows a handle beyond the life of its document.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "DocEngine/ObjectWorldBounds.h"
#include "DocEngine/DrawModel.h"
#include "SampleDrawing.h"

using SampleDrawing::Rectangle;

namespace {

class DrawModelQueryTest : public ::testing::Test {
protected:
    CDrawlibDoc document;
    CDrawModel* model = nullptr;
    // Null once Log has closed the transaction, which keeps TearDown from logging it a second
    // time.
    TRANSACTION* open = nullptr;
    void SetUp() override {
        document.OnNewDocument();
        model = document.GetDrawModel();
        open = TRACreateTransaction(&document, 1);
    }
    void Log() {
        TRALogTransaction(open);
        open = nullptr;
    }
    void TearDown() override {
        if (open) TRALogTransaction(open);
    }
    // A null parent stands for the active layer. A null `before` puts the node last among its
    // siblings, which is on top.
    WNodeHandle Add(double x, double y, double w, double h, WNodeHandle parent = WNodeHandle(), WNodeHandle before = WNodeHandle()) {
        return model->CreateNode(parent ? parent : model->GetActiveLayer(), Rectangle(x, y, w, h), before);
    }
    // The slow reference answer: it walks the whole tree in order and tests the box of every node
    // that has one, so a search result can be compared with it in content and order.
    std::vector<WNodeHandle> Scan(const DrawBox& area) const {
        std::vector<WNodeHandle> found;
        for (WNodeHandle n = model->GetRoot(); n; n = model->GetNextInTree(n, model->GetRoot()))
            if (auto box = ObjectWorldBounds(*model, n); box && box->Meets(area)) found.push_back(n);
        return found;
    }
};

TEST_F(DrawModelQueryTest, ObjectsAtFindsTheObjectsUnderThePointBottomToTopUnderEveryMatrixUpTheTree) {
    const WNodeHandle below = Add(0, 0, 10, 10);
    NodeData groupData = SampleDrawing::Object(OBJ_GROUP);
    groupData.matrix = MATRIX::Translation(100, 0);
    const WNodeHandle group = model->CreateNode(model->GetActiveLayer(), groupData);
    const WNodeHandle inGroup = Add(0, 0, 10, 10, group);
    const WNodeHandle above = Add(5, 5, 10, 10);
    EXPECT_EQ(model->ObjectsAt(7, 7, 0), (std::vector<WNodeHandle>{below, above}));
    EXPECT_EQ(model->ObjectsAt(105, 5, 0), (std::vector<WNodeHandle>{inGroup}));
    // The right edge lies at 10, so x = 11 is exactly the tolerance away and still counts. `above`
    // starts at y = 5 and stays out of reach of y = 2.
    EXPECT_EQ(model->ObjectsAt(11, 2, 1), (std::vector<WNodeHandle>{below})) << "within the tolerance";
    EXPECT_TRUE(model->ObjectsAt(50, 50, 1).empty());
    EXPECT_EQ(model->ObjectsMeeting(DrawBox{-100, -100, 1000, 1000}), (std::vector<WNodeHandle>{below, inGroup, above}))
        << "groups and structural nodes have no box of their own";
    // The group's matrix moves its members' boxes.
    model->Transform(group, MATRIX::Translation(0, 50));
    // The member's box now spans 50 to 60 in y, so the old point misses it and y = 55 hits.
    EXPECT_TRUE(model->ObjectsAt(105, 5, 0).empty());
    EXPECT_EQ(model->ObjectsAt(105, 55, 0), (std::vector<WNodeHandle>{inGroup}));
}

TEST_F(DrawModelQueryTest, WithinKeepsTheAnswerToOnePageAndTheWholeDocumentGoesPageByPage) {
    const WNodeHandle first = Add(0, 0, 10, 10);
    const WNodeHandle page2 = model->InsertPage(1);
    const WNodeHandle second = Add(0, 0, 10, 10, model->GetFirstChild(page2));
    // Goes to page 1, whose layer is still the active one. It is created after `second` but comes
    // before it in the whole document's answer, because the order is the tree's and not that of
    // creation.
    const WNodeHandle onTopOfFirst = Add(2, 2, 4, 4);
    EXPECT_EQ(model->ObjectsAt(3, 3, 0, page2), (std::vector<WNodeHandle>{second}));
    EXPECT_EQ(model->ObjectsAt(3, 3, 0, model->GetPage(1)), (std::vector<WNodeHandle>{first, onTopOfFirst}));
    EXPECT_EQ(model->ObjectsAt(3, 3, 0), (std::vector<WNodeHandle>{first, onTopOfFirst, second}));
    EXPECT_TRUE(model->ObjectsAt(3, 3, 0, WNodeHandle(12345)).empty()) << "a node that is not alive holds nothing";
}

// Insertions at one place use up the room between two neighbours' ranks;
// the order of a few hits among many objects still follows the tree.
TEST_F(DrawModelQueryTest, TheOrderHoldsAfterManyInsertionsAtOnePlaceAndTheirUndo) {
    // A grid of 50 in a row, 20 apart, starting at (1000, 1000), so none of these meets the box
    // searched below.
    for (int i = 0; i < 2000; ++i) Add(1000 + i % 50 * 20, 1000 + i / 50 * 20, 5, 5);
    const WNodeHandle anchor = Add(0, 0, 10, 10);
    Log();
    // A transaction of its own lets one undo remove the 70 insertions and leave the anchor and the
    // grid.
    open = TRACreateTransaction(&document, 2);
    WNodeHandle before = anchor;
    // The offsets reach 6 and 4 at most and the size is 3, so all 70 lie inside the box from 0 to
    // 10; with the anchor that makes 71 hits.
    for (int i = 0; i < 70; ++i) before = Add(i % 7, i % 5, 3, 3, WNodeHandle(), before);  // each below the last
    Log();
    const std::vector<WNodeHandle> hits = model->ObjectsMeeting(DrawBox{0, 0, 10, 10});
    EXPECT_EQ(hits.size(), 71u);
    EXPECT_EQ(hits, Scan(DrawBox{0, 0, 10, 10}));
    EXPECT_EQ(hits.back(), anchor);
    ASSERT_TRUE(TRAUndo(&document));
    EXPECT_EQ(model->ObjectsMeeting(DrawBox{0, 0, 10, 10}), (std::vector<WNodeHandle>{anchor}));
    ASSERT_TRUE(TRARedo(&document));
    EXPECT_EQ(model->ObjectsMeeting(DrawBox{0, 0, 10, 10}), hits);
}

TEST_F(DrawModelQueryTest, FarAndEndlessBoxesAreFoundWhereTheyLie) {
    constexpr double kEndless = std::numeric_limits<double>::infinity();
    struct Case {
        double x, y, w, h;
        DrawBox meets, misses;
    };
    // A box at the far end of the number range, one of infinite width and one that is a single
    // point. The last must be found by a search box that is the same point and missed by one that
    // ends 0.0005 to its left.
    const Case cases[] = {
        {1e300, -1e300, 1e299, 1e299, DrawBox{1.05e300, -1e300, 1.06e300, -0.99e300}, DrawBox{0, 0, 1, 1}},
        {0, 0, kEndless, 1, DrawBox{1e200, 0.5, 1e200, 0.5}, DrawBox{-5, 0, -1, 1}},
        {-3, 7, 0, 0, DrawBox{-3, 7, -3, 7}, DrawBox{-3.001, 7.001, -3.0005, 7.002}},
    };
    for (const Case& c : cases) {
        const WNodeHandle node = Add(c.x, c.y, c.w, c.h);
        EXPECT_EQ(model->ObjectsMeeting(c.meets), (std::vector<WNodeHandle>{node})) << c.x;
        EXPECT_TRUE(model->ObjectsMeeting(c.misses).empty()) << c.x;
        // Leaves the next case alone in the drawing, and shows that a deleted node drops out of
        // the search at once.
        model->DeleteNode(node);
        EXPECT_TRUE(model->ObjectsMeeting(c.meets).empty()) << c.x;
    }
}

TEST(DrawModelHandleTest, AStaleHandleStaysDeadWhenAnotherDocumentReusesItsStorage) {
    WNodeHandle stale;
    {
        CDrawlibDoc gone;
        gone.OnNewDocument();
        SampleDrawing::AddRectangles(gone, 50);
        stale = gone.GetDrawModel()->GetLastChild(gone.GetDrawModel()->GetActiveLayer());
        ASSERT_TRUE(stale.IsAlive());
    }
    std::vector<std::unique_ptr<CDrawlibDoc>> documents;
    bool reused = false;
    // The documents stay alive in the vector, so each round has to take further storage until a
    // node gets the stale handle's slot. The slot is the lower 32 bits of the id; two handles that
    // share it differ in the upper bits.
    for (int i = 0; i < 8 && !reused; ++i) {
        documents.push_back(std::make_unique<CDrawlibDoc>());
        documents.back()->OnNewDocument();
        SampleDrawing::AddRectangles(*documents.back(), 50);
        const CDrawModel& model = *documents.back()->GetDrawModel();
        for (WNodeHandle n = model.GetRoot(); n; n = model.GetNextInTree(n, model.GetRoot()))
            reused |= (n.GetId() & 0xffffffffu) == (stale.GetId() & 0xffffffffu);
        EXPECT_FALSE(stale.IsAlive());
        EXPECT_EQ(model.GetData(stale), nullptr);
    }
    EXPECT_TRUE(reused) << "the test wants the stale handle's slot in use again";
}

}  // namespace
