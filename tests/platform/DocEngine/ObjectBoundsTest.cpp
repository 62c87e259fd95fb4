/*
 * Checks two geometric answers about objects: the box ObjectDrawnBounds finds, and whether
 * ObjectHitTest calls a point inside, on the outline or neither. Small builders make node data
 * with round numbers, and Add puts it into the fixture's document in a transaction of its own.
 * Each test then measures the node it got back. The expected values can be worked out by hand,
 * given that the outline is 2 wide and so reaches 1 to each side of the edge.
 */
#include <gtest/gtest.h>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/ObjectBounds.h"
#include "SampleDrawing.h"

namespace {

using Curves::HitKind;

NodeData Shape(ObjectType type, double x, double y, double w, double h) {
    NodeData data = SampleDrawing::Object(type);
    // x and y give the lower left corner, as y grows upwards: a shape at y = 0 with h = 20 has its
    // top at 20.
    data.geometry.x = x, data.geometry.y = y, data.geometry.w = w, data.geometry.h = h;
    data.fill = Fill::Uniform(0x808080);
    data.outline = Outline::Solid(2, 0x000000);
    return data;
}

NodeData Curve(std::vector<CurveNode> nodes, bool filled) {
    NodeData data = SampleDrawing::Object(OBJ_CURVE);
    data.geometry.path = std::move(nodes);
    if (!filled) data.fill = Fill::None();
    else data.fill = Fill::Uniform(0x808080);
    data.outline = Outline::Solid(2, 0x000000);
    return data;
}

// A 100 x 100 square with a 40 x 40 hole in its middle, both closed.
NodeData HoledSquare() {
    std::vector<CurveNode> nodes = {CurveNode::MoveTo(0, 0), CurveNode::LineTo(100, 0), CurveNode::LineTo(100, 100),
                                    CurveNode::LineTo(0, 100)};
    // The mark goes on the last node of a subpath, so it has to be set before the hole's nodes are
    // added and back() means another node.
    nodes.back().closes = true;
    // The hole runs the same way round as the outer square. Its middle is therefore empty only by
    // the even-odd rule: two crossings cancel out, where a winding count of 2 would make it
    // filled.
    for (CurveNode n : {CurveNode::MoveTo(30, 30), CurveNode::LineTo(70, 30), CurveNode::LineTo(70, 70),
                        CurveNode::LineTo(30, 70)})
        nodes.push_back(n);
    nodes.back().closes = true;
    return Curve(nodes, true);
}

// An open S-free arch: (0,0) to (100,0) bulging up to y = 75 at its middle.
NodeData Arch(bool filled) {
    // At the middle, t = 0.5, each control point weighs 3/8, so y = 100 * 3/8 + 100 * 3/8 = 75,
    // well short of the control points' 100.
    return Curve({CurveNode::MoveTo(0, 0), CurveNode::ControlAt(0, 100), CurveNode::ControlAt(100, 100),
                  CurveNode::CurveTo(100, 0)},
                 filled);
}

class ObjectBoundsTest : public ::testing::Test {
protected:
    ObjectBoundsTest() { document.OnNewDocument(); }

    // A null parent means the active layer. The data is a copy, so a test can add the same shape
    // again or change it afterwards.
    WNodeHandle Add(NodeData data, const WNodeHandle& parent = WNodeHandle()) {
        TRANSACTION* t = TRACreateTransaction(&document, 1, L"Add");
        const WNodeHandle node = model().CreateNode(parent ? parent : model().GetActiveLayer(), data);
        TRALogTransaction(t);
        return node;
    }
    CDrawModel& model() { return *document.GetDrawModel(); }

    CDrawlibDoc document;
};

TEST_F(ObjectBoundsTest, ABezierBoxComesFromItsExtremaNotItsControlPoints) {
    const WNodeHandle arch = Add(Arch(false));
    const auto box = ObjectDrawnBounds(model(), arch);
    ASSERT_TRUE(box);
    EXPECT_DOUBLE_EQ(box->left, 0);
    EXPECT_DOUBLE_EQ(box->right, 100);
    EXPECT_DOUBLE_EQ(box->bottom, 0);
    EXPECT_NEAR(box->top, 75, 1e-9);
    // With the outline: half its width on every side.
    const auto outlined = ObjectDrawnBounds(model(), arch, true);
    // Half of the outline's 2 is added to each side: 75 + 1 at the top and 0 - 1 at the left.
    EXPECT_NEAR(outlined->top, 76, 1e-9);
    EXPECT_NEAR(outlined->left, -1, 1e-9);
}

TEST_F(ObjectBoundsTest, BoundsApplyEveryMatrixUpTheTree) {
    NodeData group = SampleDrawing::Object(OBJ_GROUP);
    group.matrix = MATRIX::Translation(1000, 0);
    const WNodeHandle g = Add(group);
    NodeData member = Shape(OBJ_RECTANGLE, 0, 0, 10, 20);
    member.matrix = MATRIX::Scaling(2, 1);
    const WNodeHandle inner = Add(member, g);
    const auto box = ObjectDrawnBounds(model(), inner);
    ASSERT_TRUE(box);
    // The member's own matrix comes first: 0 to 10 is doubled to 0 to 20, then the group moves it
    // to 1000 to 1020. The other order would give 2000 to 2020.
    EXPECT_DOUBLE_EQ(box->left, 1000);
    EXPECT_DOUBLE_EQ(box->right, 1020);
    // The group has no geometry of its own here, so its box is that of its one member.
    const auto all = ObjectDrawnBounds(model(), g);
    ASSERT_TRUE(all);
    EXPECT_DOUBLE_EQ(all->left, 1000);
    EXPECT_DOUBLE_EQ(all->top, 20);
}

TEST_F(ObjectBoundsTest, HitKindsOfRealShapes) {
    NodeData rounded = Shape(OBJ_RECTANGLE, 0, 0, 100, 100);
    // The corner's arc is centred on (40, 40). The point (3, 3) lies about 52 from there, beyond
    // the radius of 40 and the outline's 1, so it falls in the notch.
    rounded.geometry.radii.fill(40);
    NodeData pie = Shape(OBJ_ELLIPSE, 0, 0, 100, 100);
    pie.geometry.arcKind = Geometry::Pie;
    pie.geometry.startAngle = 90, pie.geometry.endAngle = 0;  // three quarters, the first quadrant missing
    NodeData group = SampleDrawing::Object(OBJ_GROUP);
    group.matrix = MATRIX::Rotation(90, 0, 0);  // turns (x, y) into (-y, x)

    struct Case {
        const char* name;
        NodeData shape;
        Math::Point p;
        HitKind expected;
    };
    // Outline hits lie within 1 of an edge: y = 100.5 is just above the rounded rectangle's top at
    // 100. The pie's centre is (50, 50), so (75, 50) is on the straight edge that runs right from
    // it. The arch's chord is no edge, so (50, 10) counts only when there is a fill for the chord
    // to close.
    const Case cases[] = {
        {"rounded rectangle inside", rounded, {50, 50}, HitKind::Inside},
        {"rounded rectangle's corner notch", rounded, {3, 3}, HitKind::None},
        {"rounded rectangle's straight edge", rounded, {50, 100.5}, HitKind::Outline},
        {"pie inside", pie, {25, 25}, HitKind::Inside},
        {"pie's missing wedge", pie, {75, 75}, HitKind::None},
        {"pie's straight edge", pie, {75, 50}, HitKind::Outline},
        {"open curve at its middle", Arch(false), {50, 75}, HitKind::Outline},
        {"open unfilled curve at its chord's middle", Arch(false), {50, 0.0 + 10}, HitKind::None},
        {"open filled curve closes by its chord", Arch(true), {50, 10}, HitKind::Inside},
        {"holed curve's hole", HoledSquare(), {50, 50}, HitKind::None},
        {"holed curve's body", HoledSquare(), {15, 50}, HitKind::Inside},
        {"holed curve's hole edge", HoledSquare(), {30, 50}, HitKind::Outline},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The shapes pile up on one layer, which does no harm because the hit test is asked about
        // a single node.
        const WNodeHandle node = Add(c.shape);
        EXPECT_EQ(ObjectHitTest(model(), node, c.p, 0), c.expected);
    }

    // A transformed group is hit where it is drawn, not where its members
    // would lie without its matrix.
    const WNodeHandle g = Add(group);
    // The rectangle spans x 10 to 30 and y 0 to 5. Turned by the group it spans x -5 to 0 and y 10
    // to 30, with its middle at (-2.5, 20). Its unturned middle, (20, 2.5), has to miss.
    const WNodeHandle member = Add(Shape(OBJ_RECTANGLE, 10, 0, 20, 5), g);
    EXPECT_EQ(ObjectHitTest(model(), g, {-2.5, 20}, 0), HitKind::Inside);
    EXPECT_EQ(ObjectHitTest(model(), member, {-2.5, 20}, 0), HitKind::Inside);
    EXPECT_EQ(ObjectHitTest(model(), g, {20, 2.5}, 0), HitKind::None);
}

TEST_F(ObjectBoundsTest, AnUnfilledShapeIsInsideOnlyWhenTreatedAsFilled) {
    NodeData box = Shape(OBJ_RECTANGLE, 0, 0, 100, 100);
    box.fill = Fill::None();
    const WNodeHandle node = Add(box);
    EXPECT_EQ(ObjectHitTest(model(), node, {50, 50}, 0), HitKind::None);
    // The last argument makes the hit test take the interior as filled, without changing the
    // object's own fill.
    EXPECT_EQ(ObjectHitTest(model(), node, {50, 50}, 0, true), HitKind::Inside);
    EXPECT_EQ(ObjectHitTest(model(), node, {0, 50}, 0), HitKind::Outline);
}

}  // namespace
