/*
 * Checks the bounds and hit tests that tools use to find objects in a document. Each test builds
 * its objects in a real model through logged transactions, then puts its questions to the free
 * geometry functions. Document y grows upwards here, so a box has its top at the larger y.
 */
#include <gtest/gtest.h>

#include "Tools/ObjectGeometry.h"
#include "ToolTestSupport.h"

namespace {

class ObjectGeometryTest : public ::testing::Test, protected tools_test::ToolFixture {
protected:
    // The node is created between opening and logging a transaction, as an ordinary edit would be.
    WNodeHandle Add(const WNodeHandle& parent, NodeData data) {
        TRANSACTION* t = TRACreateTransaction(&document, 1, L"Add");
        WNodeHandle node = model->CreateNode(parent, data);
        TRALogTransaction(t);
        return node;
    }
    static NodeData Rect(double x, double y, double w, double h, MATRIX m = {}) {
        NodeData data;
        data.objectType = OBJ_RECTANGLE;
        data.geometry.x = x, data.geometry.y = y, data.geometry.w = w, data.geometry.h = h;
        data.matrix = m;
        return data;
    }
    static void ExpectBox(const std::optional<DocumentRect>& r, double l, double t, double rt, double b) {
        // A fatal assertion leaves only this helper, which is enough to keep the lines below from
        // reading an empty optional.
        ASSERT_TRUE(r.has_value());
        EXPECT_DOUBLE_EQ(r->left, l);
        EXPECT_DOUBLE_EQ(r->top, t);
        EXPECT_DOUBLE_EQ(r->right, rt);
        EXPECT_DOUBLE_EQ(r->bottom, b);
    }
};

TEST_F(ObjectGeometryTest, BoundsFollowTheMatrix) {
    // Turned a quarter: x' = -y, y' = x, then moved by (10, 0).
    WNodeHandle node = Add(model->GetActiveLayer(), Rect(0, 0, 4, 2, MATRIX::FromRecord(0, -1, 10, 1, 0, 0)));
    // Corners run over x 0..4 and y 0..2. With x' = 10 - y and y' = x the box covers 8..10 across
    // and 0..4 upwards.
    ExpectBox(ObjectBounds(*model, node), 8, 4, 10, 0);  // top above bottom
}

TEST_F(ObjectGeometryTest, GroupBoundsCoverTheMembersAndTheGroupIsPickedWhole) {
    NodeData group;
    group.treeType = TREE_GROUP;
    group.objectType = OBJ_GROUP;
    WNodeHandle g = Add(model->GetActiveLayer(), group);
    // The group has no geometry of its own, so its bounds have to come from its members: 0..10
    // joined with 50..60 across, and 0..10 with 60..70 upwards.
    Add(g, Rect(0, 0, 10, 10));
    Add(g, Rect(50, 60, 10, 10));
    ExpectBox(ObjectBounds(*model, g), 0, 70, 60, 0);
    // The point lies in the second member, yet the answer is the enclosing group.
    EXPECT_EQ(TopmostObjectAt(*model, {55, 65}, 0), g);
    EXPECT_TRUE(TopmostObjectAt(*model, {30, 30}, 0).IsNull());  // between the members
}

TEST_F(ObjectGeometryTest, HitToleranceReachesJustOutside) {
    WNodeHandle node = Add(model->GetActiveLayer(), Rect(0, 0, 10, 10));
    // The right edge is at 10, so a tolerance of 2 reaches 12 and includes it; 12.5 is beyond.
    EXPECT_TRUE(HitsObject(*model, node, {12, 5}, 2));
    EXPECT_FALSE(HitsObject(*model, node, {12.5, 5}, 2));
}

}  // namespace
