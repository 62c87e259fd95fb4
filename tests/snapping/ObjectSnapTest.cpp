/*
 * Drives a CObjectSnap over small drawings built in memory and checks which point and kind win
 * near a cursor. A request runs in a fixed order: the view gives a pick rectangle, BeginSnap takes
 * it with an optional mode command, Snap searches, and the search state then holds the winning
 * kind, node and directions. CommitFeedback is a separate later step that turns the result into
 * what is shown and remembered. The tests share the view's preferences and the global gravity
 * settings, so changes must be undone for the next test. The y axis points up throughout: a
 * rectangle's top edge has the larger y.
 */
#include "snapping/ObjectSnap.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "Curves/Edge.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "Math/Rounding.h"
#include "DocEngine/WAppPrefs.h"
#include "Framework/ModifierKeyMgr.h"
#include "Win32/HResult.h"
#include "Win32/Messages.h"
#include "snapping/FakeSnapView.h"
#include "snapping/ObjectSnap/ObjectSnapCurve.h"
#include "snapping/SnappingPreferences.h"

namespace {

using Kind = ObjectSnapKind;

// A view onto a drawing of its own; states may add points to a search.
class DrawingSnapView : public FakeSnapView {
public:
    const CDrawModel* GetDrawModel() override { return &model; }
    // Runs during a search, so a test can offer candidates through the same interface as a tool's
    // state. An empty function adds nothing, which is how the tests based on drawn objects leave
    // it.
    void AddStateSnapPoints(IObjectSnap* snap) override {
        if (statePoints) statePoints(snap);
    }
    CDrawModel model;
    std::function<void(IObjectSnap*)> statePoints;
};

// Snapping to objects with every mode on (the defaults), and back afterwards.
struct ModesScope {
    // Defaults run at both ends: at the start they discard what an earlier test left behind, at
    // the end they put back what this one changed.
    explicit ModesScope(WAppPrefs& prefs) : prefs(prefs) { Defaults(); }
    ~ModesScope() { Defaults(); }
    void All(bool on) {
        for (int m = 0; m < int(ObjectSnapMode::Count); ++m) prefs.SetObjectSnapMode(ObjectSnapMode(m), on);
    }
    void Defaults() {
        All(true);
        prefs.SetSnapToObjects(true);
        // Page snapping has to be off here because the fake page has a corner at (0, 0), where
        // many of the test shapes also start. With it on, the hidden rectangle's test would still
        // find a node near (3, 2).
        QZPrefs::Gravity::SnapToPage.SetValue(false);
    }
    WAppPrefs& prefs;
};

// The point (x, y) is the corner with the smallest coordinates, so (0, 0, 1000, 500) has its
// centre at (500, 250) and its top edge at y = 500. For an ellipse the same four numbers give its
// enclosing box.
NodeData Shape(ObjectType type, double x, double y, double w, double h) {
    NodeData data;
    data.objectType = type;
    data.geometry.x = x, data.geometry.y = y, data.geometry.w = w, data.geometry.h = h;
    return data;
}

// Takes control nodes as well as line ends, so the same helper builds curves. The path stays open
// unless the nodes lead back to the start.
NodeData Polyline(std::vector<CurveNode> nodes) {
    NodeData data;
    data.objectType = OBJ_CURVE;
    data.geometry.path = CurvePath(std::move(nodes));
    return data;
}

// No position is given, so the text keeps its default place and its first baseline runs along y =
// 0, which the text tests rely on.
NodeData Text(const wchar_t* text) {
    NodeData data;
    data.objectType = OBJ_ARTISTIC_TEXT;
    data.geometry.text.edit().text = text;
    data.geometry.text.edit().base.font = L"Sans";
    data.geometry.text.edit().base.size = 12;
    return data;
}

bool Same(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

class ObjectSnapTest : public ::testing::Test {
protected:
    // Creation has to stand between BeginChanges and EndChanges. The node goes to the active
    // layer, which lies on the page being searched.
    WNodeHandle Add(const NodeData& data) {
        CDrawModel& model = view.model;
        model.BeginChanges();
        const WNodeHandle node = model.CreateNode(model.GetActiveLayer(), data);
        model.EndChanges();
        return node;
    }

    // A group holding a rectangle (0, 0, 1000, 500), and a lone one from x 3000.
    struct GroupAndAlone {
        WNodeHandle group, member, alone;
    };
    // The member's parent is the group while the lone rectangle hangs directly on the layer. They
    // are 2000 apart, far beyond the snapping radius, so a cursor near one cannot pick the other.
    GroupAndAlone AddGroupAndAlone() {
        CDrawModel& model = view.model;
        model.BeginChanges();
        NodeData groupData;
        groupData.treeType = TREE_GROUP;
        groupData.objectType = OBJ_GROUP;
        GroupAndAlone added;
        added.group = model.CreateNode(model.GetActiveLayer(), groupData);
        added.member = model.CreateNode(added.group, Shape(OBJ_RECTANGLE, 0, 0, 1000, 500));
        added.alone = model.CreateNode(model.GetActiveLayer(), Shape(OBJ_RECTANGLE, 3000, 0, 1000, 500));
        model.EndChanges();
        return added;
    }
    struct Result {
        bool snapped = false;
        POINT point{};
        Kind kind = Kind::None;
    };
    // One request at `cursor`; `command` restricts it to one mode.
    Result Snap(CObjectSnap& snap, POINT cursor, const POINT* reference = nullptr, AnchorSnapProps options = {},
                const QvoString& command = {}, SNAPFLAG flags = {}) {
        // The radius is read anew for this request, so a test may change it between two calls and
        // the next one already uses it.
        const RECT pick = view.ComputePickRect(cursor.x, cursor.y, view.prefs.prefs.GetGravityRadius());
        snap.BeginSnap(pick, command);
        Result result;
        // Snap answers 0 for success and an error code otherwise. On failure the point is not to
        // be relied on, which is why the tests look at the snapped flag or the kind first.
        result.snapped = snap.Snap(cursor, nullptr, &flags, &result.point, reference, &options) == 0;
        result.kind = snap.GetSearchState().bestKind;
        return result;
    }
    // Uses the fixture's own snap object, so the search state, feedback and guides can be examined
    // after the call. The default options allow neither perpendiculars nor tangents.
    Result Snap(POINT cursor, const POINT* reference = nullptr, AnchorSnapProps options = {}) {
        return Snap(snap, cursor, reference, options);
    }

    // The order of these three members matters: the scope keeps a reference into the view and the
    // snap object a pointer to it. Members are destroyed in reverse, so the view goes last.
    DrawingSnapView view;
    ModesScope modes{view.prefs.prefs};
    CObjectSnap snap{&view};
};

TEST_F(ObjectSnapTest, EachKindOfPointIsFoundNearIt) {
    Add(Shape(OBJ_RECTANGLE, 0, 0, 1000, 500));
    NodeData rounded = Shape(OBJ_RECTANGLE, 0, 2000, 1000, 500);
    // With radii of 100 the bottom side's straight part runs from x = 100 to x = 900. The sharp
    // corner (0, 2000) is no longer on the outline, and the arc's start (100, 2000) becomes a
    // node.
    rounded.geometry.radii.fill(100);
    Add(rounded);
    Add(Shape(OBJ_ELLIPSE, 2000, 0, 1000, 1000));
    Add(Polyline({CurveNode::MoveTo(4000, 0), CurveNode::LineTo(5000, 1000)}));
    // Crossing the first at (4625, 625), away from both lines' centres.
    Add(Polyline({CurveNode::MoveTo(4000, 1000), CurveNode::LineTo(5000, 400)}));
    // Kind None stands for a request that must fail; the expected point is then ignored.
    struct Case {
        const char* name;
        POINT cursor;
        Kind kind;
        POINT point;
    };
    // Worked for the case beside the crossing: the cursor is (4, 7) from it, 65 squared. The
    // second line is about 3.9 away, 15.6 squared, and an edge's squared distance counts four
    // times, giving about 62. That is below 65, so the foot (4631, 621) wins.
    const Case cases[] = {
        {"a corner", {3, 2}, Kind::Node, {0, 0}},
        {"a side's midpoint", {502, 4}, Kind::Midpoint, {500, 0}},
        {"the centre", {503, 251}, Kind::Center, {500, 250}},
        {"a side", {300, 4}, Kind::Edge, {300, 0}},
        {"an ellipse's extreme", {2996, 503}, Kind::Quadrant, {3000, 500}},
        {"an ellipse's centre", {2502, 497}, Kind::Center, {2500, 500}},
        {"two lines crossing", {4627, 622}, Kind::Intersection, {4625, 625}},
        // Farther than half the radius from the crossing, the nearer line's
        // point wins while it is less than half as far.
        {"beside a crossing", {4629, 618}, Kind::Edge, {4631, 621}},
        {"where a rounded corner's arc begins", {103, 2003}, Kind::Node, {100, 2000}},
        {"a rounded rectangle's side midpoint", {503, 2003}, Kind::Midpoint, {500, 2000}},
        {"no corner where it is rounded off", {3, 2003}, Kind::None, {}},
        {"nothing near", {1500, 1500}, Kind::None, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result result = Snap(c.cursor);
        EXPECT_EQ(result.snapped, c.kind != Kind::None);
        EXPECT_EQ(result.kind, c.kind);
        if (result.snapped) {
            EXPECT_TRUE(Same(result.point, c.point)) << result.point.x << "," << result.point.y;
        }
    }
}

TEST_F(ObjectSnapTest, ACurveLoopingOverItselfCrossesItself) {
    Add(Polyline({CurveNode::MoveTo(0, 0), CurveNode::ControlAt(3000, 2000), CurveNode::ControlAt(-2000, 2000),
                  CurveNode::CurveTo(1000, 0)}));
    // The expected crossing comes from the curve code itself. The control points mirror each other
    // about x = 500, so the crossing lies on that axis, at (500, 375).
    const auto crossings =
        Curves::EdgeSelfIntersection(Curves::Edge::Curve({{0, 0}, {3000, 2000}, {-2000, 2000}, {1000, 0}}));
    ASSERT_EQ(crossings.size(), 1u);
    // Snap results are whole units while the crossing is computed in real numbers, so it is
    // rounded before the exact comparison.
    const POINT loop{LONG(std::lround(crossings[0].point.x)), LONG(std::lround(crossings[0].point.y))};
    const Result result = Snap({loop.x + 2, loop.y - 3});
    EXPECT_EQ(result.kind, Kind::Intersection);
    EXPECT_TRUE(Same(result.point, loop)) << result.point.x << "," << result.point.y;
}

TEST_F(ObjectSnapTest, TangentsAndPerpendicularsNeedAReferencePointAndTheirOption) {
    // The line's midpoint (1500, 0) lies away from the foot.
    Add(Polyline({CurveNode::MoveTo(0, 0), CurveNode::LineTo(3000, 0)}));
    Add(Shape(OBJ_ELLIPSE, 3000, 0, 1000, 1000));
    // Lies below the line, so the perpendicular from it drops straight onto (1000, 0). From the
    // cursor (1003, 4) the foot is 25 away squared, while the edge point (1003, 0) counts 4 times
    // 16, or 64, so the foot wins once it is allowed.
    const POINT from{1000, -800};
    AnchorSnapProps both;
    both.perpendicularAllowed = both.tangentAllowed = true;
    // The foot of the perpendicular from `from` onto the line is (1000, 0).
    Result result = Snap({1003, 4}, &from, both);
    EXPECT_EQ(result.kind, Kind::Perpendicular);
    EXPECT_TRUE(Same(result.point, {1000, 0}));
    EXPECT_EQ(Snap({1003, 4}, &from, AnchorSnapProps{}).kind, Kind::Edge) << "not allowed by the request";
    EXPECT_EQ(Snap({1003, 4}).kind, Kind::Edge) << "no reference point";

    // From (3500, -2000) the circle of radius 500 about (3500, 500) is
    // touched where the distance to the centre is perpendicular to the line.
    const POINT below{3500, -2000};
    const double d = 2500, r = 500, along = std::sqrt(d * d - r * r) * r / d, across = r * r / d;
    // Here along is about 489.9 and across is 100, so the left touching point rounds to (3010,
    // 400). It is on the circle, since 489.9 squared plus 100 squared is 500 squared. The mirrored
    // tangent on the right is far from the cursor.
    const POINT touch{LONG(std::lround(3500 - along)), LONG(std::lround(500 - across))};
    result = Snap({touch.x + 4, touch.y + 3}, &below, both);
    EXPECT_EQ(result.kind, Kind::Tangent);
    // A tolerance is used because the drawn circle is made of curves and the tangent point on them
    // may differ slightly from the exact one.
    EXPECT_NEAR(result.point.x, touch.x, 2);
    EXPECT_NEAR(result.point.y, touch.y, 2);
}

TEST_F(ObjectSnapTest, NodesCarryTheirStraightNeighboursAsDirections) {
    // A corner between two lines, and a node between a line and a curve.
    Add(Polyline({CurveNode::MoveTo(0, 0), CurveNode::LineTo(1000, 0), CurveNode::LineTo(1000, 1000),
                  CurveNode::ControlAt(1000, 2000), CurveNode::ControlAt(0, 2000), CurveNode::CurveTo(0, 1000)}));
    ASSERT_EQ(Snap({1002, 3}).kind, Kind::Node);
    // The directions are the far ends of the straight segments meeting at the node, here (0, 0)
    // and (1000, 1000).
    EXPECT_EQ(snap.GetSearchState().directions.GetCount(), 2u);
    ASSERT_EQ(Snap({1002, 1003}).kind, Kind::Node);
    ASSERT_EQ(snap.GetSearchState().directions.GetCount(), 1u) << "the line's far end only";
    EXPECT_TRUE(Same(snap.GetSearchState().directions.GetPoint(0), {1000, 0}));
    ASSERT_EQ(Snap({2, 1003}).kind, Kind::Node);
    EXPECT_EQ(snap.GetSearchState().directions.GetCount(), 0u) << "after a curve";
    // The index counts the path's nodes from 0 with the control points included: the start is 0,
    // the two line ends 1 and 2, the controls 3 and 4, and the curve's end 5.
    EXPECT_EQ(snap.GetSearchState().subIndex, 5);
}

TEST_F(ObjectSnapTest, QuadrantPointsFollowTheDrawnCircle) {
    auto circle = [](double rotation, Geometry::ArcKind arc = Geometry::FullEllipse, double start = 0,
                     double end = 0) {
        NodeData data = Shape(OBJ_ELLIPSE, 0, 0, 2000, 2000);
        data.geometry.arcKind = arc, data.geometry.startAngle = start, data.geometry.endAngle = end;
        // The turn is about the circle's own centre, (1000, 1000), so the outline stays in place
        // and only the angle at which it starts moves.
        data.matrix = MATRIX::Rotation(rotation, 1000, 1000);
        return data;
    };
    struct Case {
        const char* name;
        NodeData data;
        std::vector<POINT> points;
    };
    // From the first extreme after the start, counter-clockwise.
    const std::vector<POINT> fromTop{{1000, 2000}, {0, 1000}, {1000, 0}, {2000, 1000}};
    // An extreme at the start angle itself is left out and one at the end angle is kept. The pie
    // from 0 to 90 therefore gives the top but not (2000, 1000), and the full circle gives (2000,
    // 1000) last. Turned by -30 the pie spans -30 to 60, so only the extreme at 0 degrees remains.
    const Case cases[] = {
        {"a full circle", circle(0), fromTop},
        // Rotated either way, the drawn extremes stay where they are; a
        // rotation of -30 degrees must not be taken for +30.
        {"rotated by 30 degrees", circle(30), fromTop},
        {"rotated by -30 degrees", circle(-30), {{2000, 1000}, {1000, 2000}, {0, 1000}, {1000, 0}}},
        {"a pie from 0 to 90 degrees", circle(0, Geometry::Pie, 0, 90), {{1000, 2000}}},
        {"that pie rotated by -30 degrees", circle(-30, Geometry::Pie, 0, 90), {{2000, 1000}}},
        {"an arc from 90 to 300 degrees", circle(0, Geometry::Arc, 90, 300), {{0, 1000}, {1000, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<POINT> points = QuadrantPoints(c.data, c.data.matrix);
        ASSERT_EQ(points.size(), c.points.size());
        for (size_t i = 0; i < points.size(); ++i)
            EXPECT_TRUE(Same(points[i], c.points[i])) << i << ": " << points[i].x << "," << points[i].y;
    }
    NodeData collapsed = circle(0);
    // Scaling by zero maps the whole outline to one point, which has no separate extremes, so an
    // empty list is expected rather than four equal points.
    collapsed.matrix = MATRIX::Scaling(0, 0);
    EXPECT_TRUE(QuadrantPoints(collapsed, collapsed.matrix).empty()) << "a circle squashed to a point";
    // An ellipse offers the ends of its own axes.
    NodeData ellipse = Shape(OBJ_ELLIPSE, 0, 0, 2000, 1000);
    EXPECT_EQ(QuadrantPoints(ellipse, ellipse.matrix).size(), 4u);
}

TEST(ObjectSnapCurve, BoxPointsAndWhereASlantedLineCrossesTheBox) {
    const Math::Rect box{0, 0, 101, 50};
    // The corners come first, then the sides' midpoints. The width of 101 is odd on purpose: its
    // middle, 50.5, is expected as 50. With one of the two flags off, four points remain.
    const std::vector<POINT> points = BoxPoints(box, true, true);
    const POINT expected[] = {{0, 0}, {0, 50}, {101, 50}, {101, 0}, {0, 25}, {50, 50}, {101, 25}, {50, 0}};
    ASSERT_EQ(points.size(), 8u);
    for (size_t i = 0; i < 8; ++i) EXPECT_TRUE(Same(points[i], expected[i])) << i;
    EXPECT_EQ(BoxPoints(box, false, true).size(), 4u);
    // The two points define an endless line, here y = 10 + x / 2. It enters the box on the left
    // side at (0, 10) and leaves through y = 50 at x = 80, so both ends of the stretch inside are
    // returned.
    const std::vector<POINT> slanted = SlantedBoxPoints(box, {0, 10}, {10, 15});
    ASSERT_EQ(slanted.size(), 2u);
    EXPECT_TRUE(Same(slanted[0], {0, 10}));
    EXPECT_TRUE(Same(slanted[1], {80, 50}));
    EXPECT_TRUE(SlantedBoxPoints(box, {0, 10}, {1000, 10}).empty()) << "level text";
    // This line runs from x = 200 at y = 0 to x = 205 at y = 50, so it stays to the right of the
    // box's side at 101.
    EXPECT_TRUE(SlantedBoxPoints(box, {200, 0}, {210, 100}).empty()) << "missing the box";
}

TEST_F(ObjectSnapTest, TextOffersItsBaselinesOrElseItsBox) {
    const WNodeHandle text = Add(Text(L"Baseline"));
    const std::optional<DrawBox> box = ObjectWorldBounds(view.model, text);
    ASSERT_TRUE(box);
    // The wide radius lets the cursor stand 90 off the baseline and still reach it.
    view.prefs.prefs.SetGravityRadius(200);
    // On the baseline (y = 0), well inside the line: a point on it.
    Result result = Snap({LONG(box->maxX / 2), 90});
    EXPECT_EQ(result.kind, Kind::Baseline);
    EXPECT_EQ(result.point.y, 0);
    // The feedback is filled by the commit and not by the search, so its edges can be read only
    // after this call.
    snap.CommitFeedback();
    ASSERT_EQ(snap.GetFeedback().edgeCount, 1) << "the baseline is drawn with the point";
    EXPECT_EQ(snap.GetFeedback().edges[0][0].y, 0);
    // The drawn edge has to run on past the cursor's x, which shows that it is the baseline itself
    // and not just a mark at the snapped point.
    EXPECT_GT(snap.GetFeedback().edges[0][1].x, box->maxX / 2);
    result = Snap({LONG(box->minX) + 30, 40});
    EXPECT_EQ(result.kind, Kind::TextBaselinePoint);
    EXPECT_EQ(result.point.y, 0);

    // With baselines off the text falls back to the corners of its box. The next cursor is 30
    // right of and 40 below the top left corner, 50 away.
    view.prefs.prefs.SetObjectSnapMode(ObjectSnapMode::TextBaselines, false);
    result = Snap({LONG(box->minX) + 30, LONG(box->maxY) - 40});
    EXPECT_EQ(result.kind, Kind::Node) << "the box's corner";
    const std::optional<Math::Rect> drawn = ObjectDrawnBounds(view.model, text);
    ASSERT_TRUE(drawn);
    // The corner is compared with the drawn bounds and not with the world bounds used to place the
    // cursor. The bounds are real numbers, so they are rounded in the same way as the snapped
    // point.
    EXPECT_EQ(result.point.y, Math::RoundHalfAway(drawn->top));
}

TEST_F(ObjectSnapTest, TextAlongACurveOffersItsBoxEvenWithBaselinesOn) {
    NodeData along = Text(L"Along");
    // A nonzero path object is what makes this text count as running along a curve. The baselines
    // mode stays on, so the corner found below cannot come from that mode being switched off.
    along.geometry.text.edit().pathObject = 1;
    const WNodeHandle text = Add(along);
    const std::optional<Math::Rect> drawn = ObjectDrawnBounds(view.model, text);
    ASSERT_TRUE(drawn);
    view.prefs.prefs.SetGravityRadius(200);
    const Result result = Snap({LONG(drawn->left) + 30, LONG(drawn->top) - 40});
    EXPECT_EQ(result.kind, Kind::Node);
    EXPECT_EQ(result.point.y, Math::RoundHalfAway(drawn->top));
}

TEST_F(ObjectSnapTest, TheCandidateRuleWeighsKindsAndDistances) {
    // The points are offered as a tool's state offers them; radius 20,
    // so one pixel squared is one unit.
    view.prefs.prefs.SetGravityRadius(20);
    struct Case {
        const char* name;
        bool edges, midpoint;
        POINT cursor;
        Kind kind;
    };
    // A line from (0, 0) to (40, 0): its start as a node and, when asked,
    // its midpoint (20, 0); with edges on the line itself, at four times
    // its squared distance.
    const Case cases[] = {
        {"node and midpoint equally near: the node", false, true, {10, 5}, Kind::Node},
        {"the midpoint nearer by more than a pixel", false, true, {11, 5}, Kind::Midpoint},
        {"an edge point cannot replace a node inside half the radius", true, false, {3, 1}, Kind::Node},
        {"an edge point less than half as far as the node beyond it", true, false, {14, 1}, Kind::Edge},
        {"an edge point more than half as far", true, false, {12, 9}, Kind::Node},
    };
    bool midpoint = false;
    // The flag is captured by reference, so the value set in the loop is the one seen when the
    // search calls back.
    view.statePoints = [&](IObjectSnap* snap) {
        const POINT line[2] = {{0, 0}, {40, 0}};
        snap->AddLine(nullptr, line, midpoint, true, false, false);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This mode decides whether the line itself takes part. The three cases with edges on
        // leave the midpoint out, so that node and edge compete alone.
        view.prefs.prefs.SetObjectSnapMode(ObjectSnapMode::Edges, c.edges);
        midpoint = c.midpoint;
        // In squared distances: at (10, 5) node and midpoint both lie at 125; at (11, 5) they are
        // 146 and 106. At (3, 1) the edge counts 4 against 10 but the node is within 10 units and
        // holds. At (14, 1) it is 4 against 197, and at (12, 9) the edge counts 324 against 225.
        EXPECT_EQ(Snap(c.cursor).kind, c.kind);
    }
}

TEST_F(ObjectSnapTest, TheCandidateInterfaceIgnoresWhatIsTooShortOrFar) {
    view.prefs.prefs.SetGravityRadius(20);
    view.prefs.prefs.SetObjectSnapMode(ObjectSnapMode::Centers, false);
    // The starting values are the opposite of what is expected, so the checks fail if the callback
    // never runs.
    bool shortLine = true, farLine = false, center = true;
    view.statePoints = [&](IObjectSnap* snap) {
        // This line is 10 long against a radius of 20, so it is refused even though the cursor is
        // beside it.
        const POINT tiny[2] = {{0, 0}, {10, 0}};
        const POINT far[2] = {{0, 500}, {400, 500}};
        shortLine = snap->AddLine(nullptr, tiny, true, true, true, true);
        farLine = snap->AddLine(nullptr, far, true, true, true, true);
        center = snap->AddCenterPoint(nullptr, POINT{2, 2});
    };
    EXPECT_FALSE(Snap({2, 1}).snapped);
    EXPECT_FALSE(shortLine) << "shorter than the radius";
    EXPECT_TRUE(farLine) << "out of reach, still taken";
    // The true answer for the far line means that it was acceptable, not that it was kept: neither
    // line has left an edge in the search.
    EXPECT_TRUE(snap.GetSearchState().edges.IsEmpty());
    EXPECT_FALSE(center) << "centres are off";
    // The callback still offers the same three candidates, so the centre is found now because its
    // mode is on again.
    modes.All(true);
    EXPECT_EQ(Snap({2, 1}).kind, Kind::Center);
    EXPECT_TRUE(center);
}

TEST_F(ObjectSnapTest, AHeldModeKeySnapsToThatModeOnly) {
    Add(Shape(OBJ_RECTANGLE, 0, 0, 1000, 500));
    // An empty command leaves the preferences' modes as they are. The midpoint is 20 away squared
    // and the edge counts 4 times 16, or 64, so the midpoint wins.
    EXPECT_EQ(Snap(snap, {502, 4}, nullptr, {}, L"").kind, Kind::Midpoint);
    // The nodes' key: neither midpoints nor edges, so nothing near the
    // midpoint, the corner near the corner.
    EXPECT_FALSE(Snap(snap, {502, 4}, nullptr, {}, L"C386F157-08FF-4A21-AD8A-F87BAB10479C").snapped);
    // GetModes tells which modes the last request ran with, so it shows the restriction made by
    // the command and not the preferences.
    EXPECT_TRUE(snap.GetModes().nodes && !snap.GetModes().edges && !snap.GetModes().midpoints);
    // The same identifier in small letters has to work too, so commands are compared without
    // regard to case.
    EXPECT_EQ(Snap(snap, {4, 4}, nullptr, {}, L"c386f157-08ff-4a21-ad8a-f87bab10479c").kind, Kind::Node);
    // The edges' key takes guideline edges along.
    Snap(snap, {502, 4}, nullptr, {}, L"1266d1db-b390-439b-b43b-6e145e6c4f4b");
    EXPECT_TRUE(snap.GetModes().edges && snap.GetModes().guidelineEdges && !snap.GetModes().nodes);
}

TEST_F(ObjectSnapTest, GuidelinesAndThePageAreSnappedTo) {
    NodeData guide;
    guide.objectType = OBJ_GUIDELINE;
    // An angle of 0 makes the guideline level through y = 300. It has no ends, so the request at x
    // = 5000, far from its anchor at x = 0, keeps its x and changes only its y.
    guide.geometry.x = 0, guide.geometry.y = 300, guide.geometry.angle = 0;
    CDrawModel& model = view.model;
    model.BeginChanges();
    // The guideline goes on a layer of the master page, not on the active page's layer, so the
    // search has to look there as well.
    model.CreateNode(model.GetFirstChild(model.GetMasterPage()), guide);
    model.EndChanges();
    view.documentPrefs.snapToGuidelines = true;
    Result result = Snap({5000, 304});
    EXPECT_EQ(result.kind, Kind::Edge);
    EXPECT_TRUE(Same(result.point, {5000, 300}));
    view.documentPrefs.snapToGuidelines = false;
    EXPECT_FALSE(Snap({5000, 304}).snapped);

    // The setting is on for this one request and is switched off again before the checks.
    QZPrefs::Gravity::SnapToPage.SetValue(true);
    result = Snap({1996, 997});  // the fake page is (0, 0) to (2000, 1000)
    QZPrefs::Gravity::SnapToPage.SetValue(false);
    EXPECT_EQ(result.kind, Kind::Node);
    EXPECT_TRUE(Same(result.point, {2000, 1000}));
}

TEST_F(ObjectSnapTest, HiddenObjectsAndOtherPagesAreLeftOut) {
    NodeData hidden = Shape(OBJ_RECTANGLE, 0, 0, 1000, 500);
    hidden.flags |= NODE_HIDDEN;
    Add(hidden);
    EXPECT_FALSE(Snap({3, 2}).snapped);
    view.model.BeginChanges();
    // The new page holds the same rectangle in the same place, so the request would find its
    // corner if the search did not keep to the active page.
    const WNodeHandle page2 = view.model.InsertPage(1);
    view.model.CreateNode(view.model.GetFirstChild(page2), Shape(OBJ_RECTANGLE, 0, 0, 1000, 500));
    view.model.EndChanges();
    EXPECT_FALSE(Snap({3, 2}).snapped) << "page 2 is not the active page";
}

TEST_F(ObjectSnapTest, WhatADragCarriesIsLeftOutUnlessHiddenObjectsAreIncluded) {
    const auto [group, member, alone] = AddGroupAndAlone();
    // The list names the group but not its member. The member must be left out all the same, so
    // the search has to consider an object's parents too.
    view.inDrag = {group, alone};
    EXPECT_FALSE(Snap({3, 2}).snapped) << "a carried group's member";
    EXPECT_FALSE(Snap({3003, 2}).snapped) << "a carried object";
    SNAPFLAG hiddenToo;
    // This flag also brings back what a drag carries, and the lone rectangle's corner is found
    // although it is still in the list.
    hiddenToo.Set(SNAPFLAG::kIncludeHidden, true);
    EXPECT_EQ(Snap(snap, {3003, 2}, nullptr, {}, {}, hiddenToo).kind, Kind::Node);
    view.inDrag = {alone};
    EXPECT_EQ(Snap({3, 2}).kind, Kind::Node) << "the group stays where it is";
}

TEST_F(ObjectSnapTest, AResultShownAlreadyIsNotCommittedAgain) {
    Add(Shape(OBJ_RECTANGLE, 0, 0, 1000, 500));
    // Gives the guide points in the order they are held, because the order is what tells a point
    // left in place from one added again.
    const auto points = [&] {
        std::vector<std::pair<LONG, LONG>> held;
        for (const GuidePointRecord& p : snap.GetGuides().GetPoints()) held.emplace_back(p.point.x, p.point.y);
        return held;
    };
    ASSERT_EQ(Snap({3, 2}).kind, Kind::Node);
    snap.CommitFeedback();
    // A second point is put behind the corner. If the corner were committed again, it would no
    // longer stand first or would appear twice.
    snap.GetGuides().AddGuidePoint(GuidePointRecord{{5000, 5000}, {}, 1});
    // The same corner again: it stays where it is among the guide points.
    ASSERT_EQ(Snap({2, 3}).kind, Kind::Node);
    snap.CommitFeedback();
    using Held = std::vector<std::pair<LONG, LONG>>;
    EXPECT_EQ(points(), (Held{{0, 0}, {5000, 5000}}));
    // Once the feedback is reset, the corner is a new result.
    snap.ResetFeedback();
    snap.GetGuides().AddGuidePoint(GuidePointRecord{{5000, 5000}, {}, 1});
    ASSERT_EQ(Snap({3, 2}).kind, Kind::Node);
    snap.CommitFeedback();
    EXPECT_EQ(points(), (Held{{5000, 5000}, {0, 0}}));
}

TEST_F(ObjectSnapTest, ADragOntoAStraightEdgeLeavesAParallelGuideAtItsStart) {
    Add(Shape(OBJ_RECTANGLE, 0, 0, 1000, 500));
    CDynamicGuideManager second;
    // This second manager receives the guides at the start of the drag and is separate from the
    // one GetGuides returns.
    snap.SetSecondGuides(&second);
    // Both the preference and the request's flag are set so that dynamic guides are on for these
    // requests.
    view.prefs.prefs.SetDynamicGuides(true);
    SNAPFLAG guides;
    guides.Set(SNAPFLAG::kDynamicGuides, true);
    struct Case {
        const char* name;
        POINT cursor, from;
        Kind kind;
        bool guide;
    };
    const Case cases[] = {
        {"a point on the top edge", {300, 503}, {200, 2000}, Kind::Edge, true},
        {"the top edge's midpoint", {500, 502}, {200, 2000}, Kind::Midpoint, true},
        {"from a point on the edge's own line", {300, 503}, {3000, 500}, Kind::Edge, false},
        {"a corner", {2, 3}, {200, 2000}, Kind::Node, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        second.Clear();
        // Without the reset, a result equal to the one shown before would not be committed again,
        // and the cases would depend on their order.
        snap.ResetFeedback();
        ASSERT_EQ(Snap(snap, c.cursor, &c.from, {}, {}, guides).kind, c.kind);
        snap.CommitFeedback();
        // For the first case the edge is y = 500 and the start (200, 2000), so the guide is the
        // level line y = 2000. A start of (3000, 500) is already on the edge's line and a parallel
        // would coincide with it, so none is left. A corner belongs to two edges and leaves none
        // either.
        ASSERT_EQ(second.GetPoints().size(), c.guide ? 1u : 0u);
        if (!c.guide) continue;
        const GuidePointRecord& record = second.GetPoints().front();
        EXPECT_TRUE(Same(record.point, c.from));
        ASSERT_EQ(record.directions.GetCount(), 1u);
        // Along the top edge, level through the start.
        EXPECT_EQ(record.directions.GetPoint(0).y, c.from.y);
        // The direction is stored as a second point on the guide, so it has to differ from the
        // start for the two to define a line.
        EXPECT_NE(record.directions.GetPoint(0).x, c.from.x);
        EXPECT_EQ(record.kind, int32_t(c.kind));
    }
    // The modes scope does not cover this setting, so the test has to switch it on again itself at
    // the end.
    QZPrefs::Gravity::GenerateParallelGuides.SetValue(false);
    second.Clear();
    snap.ResetFeedback();
    const POINT from{200, 2000};
    Snap(snap, {300, 503}, &from, {}, {}, guides);
    snap.CommitFeedback();
    EXPECT_TRUE(second.GetPoints().empty()) << "parallel guides switched off";
    QZPrefs::Gravity::GenerateParallelGuides.SetValue(true);
}

TEST_F(ObjectSnapTest, ARequestForTheSelectionSnapsToSelectedObjectsOnly) {
    const WNodeHandle first = Add(Shape(OBJ_RECTANGLE, 0, 0, 1000, 500));
    // The second rectangle shares the corner (0, 0) and the bottom line but ends at x = 800. At
    // (797, 3) its corner is near, while the first offers just its bottom edge there.
    Add(Shape(OBJ_RECTANGLE, 0, 0, 800, 500));
    SNAPFLAG selected;
    selected.Set(SNAPFLAG::kSelectedOnly, true);
    // With an empty selection the request finds nothing; it does not fall back to all objects.
    EXPECT_FALSE(Snap(snap, {997, 3}, nullptr, {}, {}, selected).snapped) << "nothing selected";
    view.model.Select(first);
    const Result result = Snap(snap, {797, 3}, nullptr, {}, {}, selected);
    EXPECT_EQ(result.kind, Kind::Edge) << "the other's corner is passed over";
    EXPECT_EQ(Snap(snap, {797, 3}).kind, Kind::Node);
}

TEST_F(ObjectSnapTest, PointerMotionWaitingKeepsTheLastSnapNearby) {
    Add(Shape(OBJ_RECTANGLE, 0, 0, 1000, 500));
    ASSERT_EQ(Snap({3, 2}).kind, Kind::Node);
    snap.CommitFeedback();
    // A mouse move waiting in the thread's queue tells the snap that its answer will soon be
    // outdated, so it skips the search and reuses the last point if that is close enough.
    PostThreadMessageW(GetCurrentThreadId(), WM_MOUSEMOVE, 0, 0);
    // Within twice the radius (10) of the last snap: it holds; farther: none.
    Result result = Snap({15, 4});
    EXPECT_TRUE(result.snapped);
    // A real search at (15, 4) would give the edge point (15, 0), since the corner is about 15.5
    // away and beyond the radius. Getting (0, 0) shows that the last snap was reused, being within
    // 20.
    EXPECT_TRUE(Same(result.point, {0, 0}));
    EXPECT_FALSE(Snap({297, 3}).snapped) << "the edge there is not searched";
    MSG message{};
    // The queue has to be emptied, or this request and those of later tests on the same thread
    // would still skip their search.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {}
    EXPECT_EQ(Snap({297, 3}).kind, Kind::Edge);
}

TEST_F(ObjectSnapTest, TheSnappedObjectAndItsGroup) {
    const auto [group, member, alone] = AddGroupAndAlone();
    struct Case {
        const char* name;
        POINT cursor;
        bool includeGrouped;
        WNodeHandle node, owner;
        uint32_t subIndex;
    };
    // With groups left out a member is not named, so the node comes back empty, but its group is
    // still given as the owner. An object outside any group is its own owner.
    const Case cases[] = {
        {"a member's corner", {3, 2}, true, member, group, 0},
        {"a member, groups left out", {3, 2}, false, WNodeHandle(), group, 0},
        {"a lone object's centre", {3501, 249}, false, alone, alone, uint32_t(CObjectSnap::kCenterSubIndex)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Snap(c.cursor).snapped);
        // The odd starting values show that the call writes all three outputs, also when it
        // answers with an empty node or index 0.
        WNodeHandle node(77), owner(77);
        uint32_t subIndex = 99;
        EXPECT_EQ(snap.GetSnappedObject(c.includeGrouped, &node, &owner, &subIndex), 0);
        EXPECT_EQ(node, c.node);
        EXPECT_EQ(owner, c.owner);
        EXPECT_EQ(subIndex, c.subIndex);
    }
    QvoString text = L"stale";
    EXPECT_TRUE(snap.GetSnapDescription(text).empty()) << "nothing committed yet";
}

TEST_F(ObjectSnapTest, WithoutADrawingOrModesThereIsNothing) {
    FakeSnapView bare;
    CObjectSnap alone(&bare);
    const RECT pick = bare.ComputePickRect(0, 0, 10);
    alone.BeginSnap(pick, {});
    POINT out{};
    SNAPFLAG flags;
    // A view without a drawing makes the request fail with an error code; it must not be taken for
    // a drawing in which nothing is near.
    EXPECT_EQ(alone.Snap({0, 0}, nullptr, &flags, &out, nullptr, nullptr), E_FAIL);
    modes.All(false);
    view.prefs.prefs.SetSnapToObjects(false);
    Add(Shape(OBJ_RECTANGLE, 0, 0, 1000, 500));
    EXPECT_FALSE(Snap({3, 2}).snapped);
    EXPECT_FALSE(snap.IsActive());
    view.prefs.prefs.SetSnapToObjects(true);
}

// The spatial index finds the objects a walk over every object finds, so
// the two searches agree on every request.
TEST_F(ObjectSnapTest, TheIndexedSearchEqualsTheWalk) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        DrawingSnapView drawing;
        // A fixed seed gives the same run of numbers again, so a failure can be repeated. The
        // order in which arguments are evaluated may still differ between compilers, but both
        // searches see the same drawing.
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> place(0, 20000), size(50, 3000), angle(-180, 180);
        drawing.model.BeginChanges();
        for (int i = 0; i < 400; ++i) {
            const ObjectType type = i % 3 == 0 ? OBJ_ELLIPSE : i % 3 == 1 ? OBJ_RECTANGLE : OBJ_CURVE;
            NodeData data = type == OBJ_CURVE ? Polyline({CurveNode::MoveTo(place(random), place(random)),
                                                          CurveNode::LineTo(place(random), place(random))})
                                              : Shape(type, place(random), place(random), size(random), size(random));
            // Every fourth object is turned about a random point, which reaches all three types,
            // as 4 and 3 share no factor. This tests that the index uses the place after the
            // transform and not the untransformed box.
            if (i % 4 == 0) data.matrix = MATRIX::Rotation(angle(random), place(random), place(random));
            drawing.model.CreateNode(drawing.model.GetActiveLayer(), data);
        }
        drawing.model.EndChanges();
        drawing.prefs.prefs.SetGravityRadius(60);
        CObjectSnap indexed(&drawing), walked(&drawing);
        // Both objects look at the same drawing and differ just in this switch, so a difference in
        // results comes from how the objects are found.
        walked.SetUseSpatialIndex(false);
        int snapped = 0;
        for (int i = 0; i < 300; ++i) {
            const POINT cursor{LONG(place(random)), LONG(place(random))};
            const Result a = Snap(indexed, cursor), b = Snap(walked, cursor);
            ASSERT_EQ(a.snapped, b.snapped) << i;
            ASSERT_EQ(a.kind, b.kind) << i;
            if (a.snapped) {
                ASSERT_TRUE(Same(a.point, b.point)) << i;
            }
            // Equal points are not enough where outlines meet: both searches have to settle on the
            // same object as well.
            EXPECT_EQ(indexed.GetSearchState().node, walked.GetSearchState().node);
            snapped += a.snapped;
        }
        // Two searches that find nothing would agree too, so a minimum number of hits keeps the
        // comparison meaningful.
        EXPECT_GT(snapped, 20) << "the requests meet objects";
    }
}

TEST(ObjectSnapTypes, TheTableAndTheSettingsEntries) {
    struct Row {
        Kind kind;
        double weight;
        bool entry;
    };
    // The weight multiplies a candidate's squared distance. Lines have 4 and points 1, so an edge
    // 4 away counts 64, as much as a point 8 away. Without this an edge would nearly always beat
    // the nodes on it, being at least as near.
    const Row rows[] = {{Kind::Quadrant, 1, true},          {Kind::Node, 1, true},
                        {Kind::Center, 1, true},            {Kind::TextBaselinePoint, 1, false},
                        {Kind::Intersection, 1, true},      {Kind::Midpoint, 1, true},
                        {Kind::Tangent, 1, true},           {Kind::Perpendicular, 1, true},
                        {Kind::Baseline, 4, true},          {Kind::AlignmentGuide, 1, false},
                        {Kind::Edge, 4, true},              {Kind::DynamicGuidePoint, 1, false},
                        {Kind::GuideLine, 4, false},        {Kind::None, 0, false}};
    for (const Row& row : rows) {
        const CObjectSnap::CSnapType* type = CObjectSnap::GetSnapType(row.kind);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->weight, row.weight) << int(row.kind);
        // Kinds without an entry have no row of their own in the settings, but they still have a
        // type with a weight and a tip.
        EXPECT_EQ(type->settingsEntry != nullptr, row.entry) << int(row.kind);
        EXPECT_TRUE(type->nameTip.IsTipShown());
        EXPECT_FALSE(type->plainTip.IsTipShown());
    }
    // Values just outside the table, on either side, answer null, so a caller with an unchecked
    // number has to test the pointer.
    EXPECT_EQ(CObjectSnap::GetSnapType(ObjectSnapKind(14)), nullptr);
    EXPECT_EQ(CObjectSnap::GetSnapType(ObjectSnapKind(-1)), nullptr);
}

TEST(ObjectSnapTypes, EachEntryNamesItsKindAndTheKeyOfItsCommand) {
    struct Row {
        Kind kind;
        const wchar_t* caption;
        int32_t priority;
        const wchar_t* icon;
    };
    const Row rows[] = {
        {Kind::Node, L"Node (N)", 1000, L"guid://905c9c1b-3280-2a8f-4270-b6c1af886b74"},
        {Kind::Intersection, L"Intersection (I)", 900, L"guid://d3a768e0-a5c3-44a3-40d9-7f73dc92112b"},
        {Kind::Center, L"Center (C)", 300, L"guid://990b4aba-1ca5-a7b4-4746-780b7017bd2d"},
        {Kind::Baseline, L"Text baseline (B)", 200, L"guid://0d2bf4eb-ff01-69b9-4110-2518a2e47435"},
    };
    for (const Row& row : rows) {
        // The entry belongs to the type table; this is a borrowed pointer and must not be deleted.
        CObjectSnap::CObjectSnapPrefsInfo* entry = CObjectSnap::GetSnapType(row.kind)->settingsEntry.get();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetDescription(), row.caption) << "the key table's letter";
        EXPECT_EQ(entry->GetPriority(), row.priority);
        EXPECT_EQ(entry->GetIconUri(), row.icon);
        EXPECT_TRUE(entry->IsAvailable());
    }
    CmnUI_ModifierKeyMgr& keys = CmnUI_ModifierKeyMgr::Instance();
    // Binding changes the shared key table. The same entry gives a new caption at once, so the
    // caption is put together when asked for and not stored.
    keys.BindKey(L"c386f157-08ff-4a21-ad8a-f87bab10479c", 0x7C, L"F13");
    EXPECT_EQ(CObjectSnap::GetSnapType(Kind::Node)->settingsEntry->GetDescription(), L"Node (F13)");
    keys.BindKey(L"c386f157-08ff-4a21-ad8a-f87bab10479c", 0x7C, L"");
    EXPECT_EQ(CObjectSnap::GetSnapType(Kind::Node)->settingsEntry->GetDescription(), L"Node") << "no key: no hint";
    // The key manager is a single shared instance, so the original key is bound again for the
    // tests that run after this one.
    keys.BindKey(L"c386f157-08ff-4a21-ad8a-f87bab10479c", 'N', L"N");
    // A kind without a row answers neutral values.
    CObjectSnap::CObjectSnapPrefsInfo none(Kind::AlignmentGuide);
    EXPECT_EQ(none.GetPriority(), 0);
    EXPECT_TRUE(none.GetIconUri().empty());
    EXPECT_FALSE(none.IsEnabled());
}

}  // namespace
