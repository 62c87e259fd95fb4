/*
 * Checks how the guide manager remembers points and turns them into guide lines for a cursor
 * position. Points enter through AddGuidePoint or AddOrMergeGuidePoint and are kept from oldest to
 * newest. AddGuideLines then combines them with the view's angle list, the points' own directions
 * and the preferences, fills an edge list and returns the tick it found, if there is one. The last
 * test follows directional points from CSnappingManager into its own guides or into a separately
 * set object-guide manager.
 */
#include "snapping/DynamicGuides/CDynamicGuideManager.h"

#include <gtest/gtest.h>

#include "snapping/DynamicGuides/DynamicGuidePrefs.h"
#include "snapping/FakeSnapView.h"
#include "snapping/SnappingManager.h"

namespace {

constexpr int kFar = CDynamicGuideManager::kFarDistance;
// The reach is compared with squared distances, so this value keeps a line from being dropped for
// being too far away.
constexpr double kAnywhere = 1e300;

// Makes a point of kind 0 whose directions are stored in the order given; tests later read them
// back by index.
GuidePointRecord Record(int x, int y, std::vector<POINT> directions = {}) {
    GuidePointRecord record;
    record.point = POINT{x, y};
    for (POINT d : directions) record.directions.Add(d);
    record.kind = 0;
    return record;
}

// Lists the held points oldest first, by x alone, so the tests give their points different x
// values.
std::vector<LONG> Xs(const CDynamicGuideManager& guides) {
    std::vector<LONG> xs;
    for (const GuidePointRecord& p : guides.GetPoints()) xs.push_back(p.point.x);
    return xs;
}

// A view with an angle list, and the guide switches put back afterwards.
class AngleView : public FakeSnapView {
public:
    // Doing this in the destructor also covers a test that an ASSERT ends early. The values
    // written are fixed ones, not those found at the start.
    ~AngleView() override {
        AppPrefs::PrefExtendAlongSegment.SetValue(true);
        AppPrefs::PrefDynamicTicks.SetValue(false);
        AppPrefs::PrefTickSpacing.SetValue(25400.0);
    }
    // Hands out the member itself, so a test may fill the list after making the view. The bool of
    // a pair tells whether that angle is enabled.
    const std::vector<std::pair<double, bool>>* GetDynamicGuideAngles() override { return &angles; }
    std::vector<std::pair<double, bool>> angles;
};

TEST(DynamicGuideRing, KeepsTheTenNewestDistinctPoints) {
    CDynamicGuideManager guides;
    // Eleven points go into a ring of ten, so adding 11 pushes out 1.
    for (int i = 1; i <= 11; ++i) guides.AddGuidePoint(Record(i, 0));
    EXPECT_EQ(Xs(guides), (std::vector<LONG>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11})) << "the first is forgotten";

    guides.AddGuidePoint(Record(11, 0));
    EXPECT_EQ(guides.GetPoints().size(), 10u) << "equal to the newest: nothing";
    // Point 4 leaves its place in the middle and is appended, so the count stays at ten and
    // nothing is evicted.
    guides.AddGuidePoint(Record(4, 0));
    EXPECT_EQ(Xs(guides), (std::vector<LONG>{2, 3, 5, 6, 7, 8, 9, 10, 11, 4})) << "an older one becomes newest";

    guides.Clear();
    EXPECT_TRUE(guides.GetPoints().empty());
}

// With the ring full, a point held already moves without evicting the
// oldest, and the oldest keeps its directions.
TEST(DynamicGuideRing, MergingAHeldPointEvictsNothing) {
    CDynamicGuideManager guides;
    guides.AddOrMergeGuidePoint(Record(1, 0, {{1, 5}}));
    for (int i = 2; i <= 10; ++i) guides.AddOrMergeGuidePoint(Record(i, 0, {{i, 5}}));
    // Point 5 already holds the direction (5, 5). Merging appends (9, 9) after it, which is why
    // index 1 has x = 9 below.
    guides.AddOrMergeGuidePoint(Record(5, 0, {{9, 9}}));

    EXPECT_EQ(Xs(guides), (std::vector<LONG>{1, 2, 3, 4, 6, 7, 8, 9, 10, 5}));
    EXPECT_EQ(guides.GetPoints().front().directions.GetCount(), 1u);
    const CDirectionalPtInfo& merged = guides.GetPoints().back().directions;
    ASSERT_EQ(merged.GetCount(), 2u);
    EXPECT_EQ(merged.GetPoint(1).x, 9);
}

TEST(DynamicGuideLines, OneLinePerEnabledAngleToTheFarSide) {
    AngleView view;
    view.angles = {{0, true}, {45, false}, {90, true}};
    CDynamicGuideManager guides;
    guides.AddGuidePoint(Record(100, 100));
    DynamicGuideEdgeList edges;
    guides.AddGuideLines(&view, edges, POINT{150, 150}, kAnywhere);

    ASSERT_EQ(edges.size(), 2u);
    // Angle 0 runs to the far side in x at the point's own y, and angle 90 to the far side in y at
    // its own x. The disabled 45 adds no edge.
    EXPECT_EQ(edges[0].second.x, -kFar);
    EXPECT_EQ(edges[0].second.y, 100);
    EXPECT_EQ(edges[1].second.x, 100);
    EXPECT_EQ(edges[1].second.y, -kFar);
    EXPECT_DOUBLE_EQ(edges[1].angle, 90.0);
    EXPECT_EQ(edges[0].kind, 0) << "the kind of the point";
    EXPECT_EQ(edges[0].nearest.x, 150);
    EXPECT_EQ(edges[0].nearest.y, 100);
    // The distance is squared: the cursor (150, 150) is 50 from the line y = 100, and 50 * 50 =
    // 2500.
    EXPECT_DOUBLE_EQ(edges[0].distance, 2500.0);
}

TEST(DynamicGuideLines, CollinearAndDistantLinesAreLeftOut) {
    AngleView view;
    view.angles = {{0, true}};
    CDynamicGuideManager guides;
    guides.AddGuidePoint(Record(0, 100));
    guides.AddGuidePoint(Record(500, 100));
    guides.AddGuidePoint(Record(0, 900));
    DynamicGuideEdgeList edges;
    // The cursor is 20 from y = 100, squared 400 and within the reach of 10000. It is 780 from y =
    // 900, squared 608400 and beyond it.
    guides.AddGuideLines(&view, edges, POINT{200, 120}, 100.0 * 100.0);

    ASSERT_EQ(edges.size(), 1u) << "y = 100 once; y = 900 beyond reach";
    EXPECT_EQ(edges[0].first.x, 500) << "the newest point's line";
}

TEST(DynamicGuideLines, DirectionAnglesAlongSegments) {
    struct Case {
        POINT towards;
        double angle;
    };
    // An end 100 less in x and 100 more in y than the point gives 135, and one straight above in y
    // gives 90. Level ends read the other way round: greater x gives 180, smaller x gives 0.
    const Case cases[] = {
        {{100, 50}, 270}, {{100, 150}, 90}, {{200, 100}, 180}, {{0, 100}, 0}, {{200, 200}, 45}, {{0, 200}, 135},
    };
    for (const Case& c : cases) {
        // A new view for each case, because its destructor turns extension along segments on again
        // before the next one. It has no angle list entries, so an edge can come only from the
        // direction.
        AngleView view;
        CDynamicGuideManager guides;
        guides.AddGuidePoint(Record(100, 100, {c.towards, {100, 100}}));
        DynamicGuideEdgeList edges;
        guides.AddGuideLines(&view, edges, POINT{100, 100}, kAnywhere);
        ASSERT_EQ(edges.size(), 1u) << "the point itself gives no direction";
        EXPECT_NEAR(edges[0].angle, c.angle, 1e-9) << c.towards.x << "," << c.towards.y;

        AppPrefs::PrefExtendAlongSegment.SetValue(false);
        edges.clear();
        guides.AddGuideLines(&view, edges, POINT{100, 100}, kAnywhere);
        EXPECT_TRUE(edges.empty()) << "extension along segments off";
        // This call does not depend on the preference that silenced AddGuideLines just above, and
        // it marks its edge as a custom line.
        guides.AddDirectionGuideLines(&view, edges, POINT{100, 100}, kAnywhere);
        ASSERT_EQ(edges.size(), 1u);
        EXPECT_EQ(edges[0].lineKind, DynamicGuideEdge::kCustomDynamicGuideLine);
    }
}

TEST(DynamicGuideTicks, NearestTickOnTheLineWins) {
    struct Case {
        int cursorX;
        bool ticks;
        double spacing;
        bool found;
        LONG tickX;
    };
    // Ticks are counted from the guide point: 2600 with spacing 1000 is 2.6 steps and rounds to
    // 3000, 2400 rounds to 2000, and negative positions mirror this. A spacing of 0.5 yields no
    // tick even with ticks switched on.
    const Case cases[] = {
        {2600, true, 1000, true, 3000},
        {2400, true, 1000, true, 2000},
        {-2400, true, 1000, true, -2000},
        {2600, false, 1000, false, 0},
        {2600, true, 0.5, false, 0},
    };
    for (const Case& c : cases) {
        AngleView view;
        view.angles = {{0, true}};
        AppPrefs::PrefDynamicTicks.SetValue(c.ticks);
        AppPrefs::PrefTickSpacing.SetValue(c.spacing);
        CDynamicGuideManager guides;
        guides.AddGuidePoint(Record(0, 0));
        DynamicGuideEdgeList edges;
        // The cursor is 40 off the line, yet the tick has y = 0 because it lies on the guide. Its
        // edgeIndex refers to the edge list filled by the same call.
        const DynamicGuideTick tick = guides.AddGuideLines(&view, edges, POINT{c.cursorX, 40}, kAnywhere);
        EXPECT_EQ(tick.found, c.found) << c.cursorX;
        if (!c.found) continue;
        EXPECT_EQ(tick.point.x, c.tickX) << c.cursorX;
        EXPECT_EQ(tick.point.y, 0);
        EXPECT_EQ(tick.edgeIndex, 0u);
    }
}

TEST(DynamicGuideLines, NoViewNoAngleLines) {
    CDynamicGuideManager guides;
    guides.AddGuidePoint(Record(0, 0));
    DynamicGuideEdgeList edges;
    EXPECT_FALSE(guides.AddGuideLines(nullptr, edges, POINT{0, 0}, kAnywhere).found);
    EXPECT_TRUE(edges.empty());
}

TEST(SnappingManagerGuides, DirectionalPointsGoToTheirManager) {
    FakeSnapView view;
    CSnappingManager manager(&view);
    EXPECT_TRUE(manager.AddDirectionalPoint(POINT{5, 5}, POINT{5, 5})) << "no object guides: nothing, still true";
    EXPECT_TRUE(manager.GetGuides().GetPoints().empty());

    CDynamicGuideManager objectGuides;
    manager.SetObjectGuides(&objectGuides);
    // Two equal points carry no direction and go to the object guides. The differing pair after it
    // goes to the manager's own guides, with the second point stored as the direction.
    manager.AddDirectionalPoint(POINT{5, 5}, POINT{5, 5});
    manager.AddDirectionalPoint(POINT{1, 2}, POINT{3, 4});
    ASSERT_EQ(objectGuides.GetPoints().size(), 1u);
    ASSERT_EQ(manager.GetGuides().GetPoints().size(), 1u);
    EXPECT_EQ(manager.GetGuides().GetPoints()[0].kind, 13);
    EXPECT_EQ(manager.GetGuides().GetPoints()[0].directions.GetPoint(0).x, 3);

    // Clearing the feedback also forgets the manager's own guide points.
    manager.ClearFeedback();
    EXPECT_TRUE(manager.GetGuides().GetPoints().empty());
}

}  // namespace
