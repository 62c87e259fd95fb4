/*
 * Exercises the edges that snapping collects and the finders that search them for special points.
 * Lines and curves are pushed together with a cursor position, and each stored edge then answers
 * for its kind, its nearest point and its distance. The finders take stored edges and a second
 * position that chooses between several solutions, and they report by their result whether a
 * solution exists. The shapes are symmetrical or axis-aligned, so the expected points can be
 * worked out by hand.
 */
#include "ToolBase/SnapToEdge.h"

#include <gtest/gtest.h>

namespace {

bool Same(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

TEST(SnapToEdgeTest, KeepsTheLineKindAndMeasuresTheNearestPoint) {
    const POINT line[2] = {{0, 0}, {100, 0}};
    CEdgeVector edges;
    // The kinds are listed in the order of their values 0 to 3, because the loop below turns the
    // index back into a kind.
    for (CSnapToEdge::LineKind kind : {CSnapToEdge::DEFAULTLINE, CSnapToEdge::DYNAMICGUIDELINE,
                                       CSnapToEdge::DIRECTIONGUIDELINE, CSnapToEdge::TEXTBASELINE})
        edges.PushLine(line, POINT{30, 7}, WNodeHandle(9), kind);
    edges.PushInfiniteLine(POINT{0, 0}, POINT{1, 0}, POINT{-40, 3}, WNodeHandle());
    ASSERT_EQ(edges.GetCount(), 5u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(edges[i].GetLineKind(), CSnapToEdge::LineKind(i));
        EXPECT_EQ((edges[i].GetFlags() >> 2) & 0xF, i) << "bits 2 to 5";
        EXPECT_TRUE(Same(edges[i].GetNearestPoint(), POINT{30, 0}));
        // The distance is kept squared: the cursor is 7 above the line, giving 49. Thresholds
        // compared with it must be squared too.
        EXPECT_DOUBLE_EQ(edges[i].GetDistance(), 49);
        EXPECT_EQ(edges[i].GetNode(), WNodeHandle(9));
    }
    EXPECT_TRUE(edges[1].IsGuideLine() && edges[2].IsGuideLine() && !edges[3].IsGuideLine());
    // An infinite line reaches beyond its two points.
    EXPECT_EQ(edges.Back().GetLineKind(), CSnapToEdge::INFINITELINE);
    // A segment between the same two points would stop at (0, 0), the end nearer to x = -40.
    EXPECT_TRUE(Same(edges.Back().GetNearestPoint(), POINT{-40, 0}));
    edges.PopBack();
    EXPECT_EQ(edges.GetCount(), 4u);
}

TEST(SnapToEdgeTest, FindersAnswerThePointNearestTheCursorRounded) {
    // A half circle-like arch over (0, 0) to (1000, 0).
    const POINT arch[4] = {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}};
    // The chord overhangs the arch at both ends. On the curve y = 3000t(1-t), so y = 300 is met
    // near x = 35 and x = 965, one crossing on each side of the middle.
    const POINT chord[2] = {{-100, 300}, {1100, 300}};
    CEdgeVector edges;
    edges.PushCurve(arch, POINT{0, 0}, WNodeHandle());
    edges.PushLine(chord, POINT{0, 0}, WNodeHandle());
    struct Case {
        const char* name;
        POINT near;
        bool left;  // the answer lies left of the middle
    };
    // Only the position near the wanted answer changes between the cases, so it alone decides
    // which of the two solutions is returned.
    for (const Case& c : {Case{"near the left", {0, 300}, true}, Case{"near the right", {1000, 300}, false}}) {
        SCOPED_TRACE(c.name);
        POINT crossing{};
        ASSERT_TRUE(CSnapToEdge::FindClosestIntersection(edges[0], edges[1], c.near, crossing));
        EXPECT_EQ(crossing.y, 300);
        EXPECT_EQ(crossing.x < 500, c.left);
        // From far above, the lines touching the arch meet it on both sides.
        POINT tangent{};
        ASSERT_TRUE(CSnapToEdge::FindClosestTangentTo(edges[0], POINT{500, 5000}, c.near, tangent));
        EXPECT_EQ(tangent.x < 500, c.left);
    }
    POINT foot{};
    ASSERT_TRUE(CSnapToEdge::FindClosestPerpendicularTo(edges[1], POINT{250, -77}, POINT{0, 0}, foot));
    // The chord is horizontal, so the foot keeps the x of 250 and takes the chord's y of 300.
    EXPECT_TRUE(Same(foot, POINT{250, 300}));
    EXPECT_FALSE(CSnapToEdge::FindClosestTangentTo(edges[1], POINT{0, 0}, POINT{0, 0}, foot)) << "a line has none";
    // The arch never crosses its own path, so the finder has to fail instead of returning an end
    // point.
    EXPECT_FALSE(CSnapToEdge::FindSelfIntersection(edges[0], POINT{0, 0}, foot));
    // The outer control points swap sides, which makes the curve cross itself. The x values mirror
    // about 500 (0 with 1000, 3000 with -2000), so the crossing lies at x = 500, with a tolerance
    // of 1 for the rounded, numerically found answer.
    const POINT loop[4] = {{0, 0}, {3000, 2000}, {-2000, 2000}, {1000, 0}};
    edges.PushCurve(loop, POINT{0, 0}, WNodeHandle());
    ASSERT_TRUE(CSnapToEdge::FindSelfIntersection(edges.Back(), POINT{0, 0}, foot));
    EXPECT_NEAR(foot.x, 500, 1);
}

}  // namespace
