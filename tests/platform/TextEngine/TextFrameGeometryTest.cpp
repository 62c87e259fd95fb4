#include "TextEngine/TextFrameGeometry.h"

#include <gtest/gtest.h>

namespace {

// A paragraph frame of w by h from (x, y) (its bottom-left corner) with equal columns.
NodeData Frame(double x, double y, double w, double h, int columns = 1, double gutter = 0) {
    NodeData data;
    data.objectType = OBJ_PARAGRAPH_TEXT;
    data.geometry.x = x, data.geometry.y = y, data.geometry.w = w, data.geometry.h = h;
    data.geometry.text.edit().columns = columns;
    data.geometry.text.edit().gutter = gutter;
    return data;
}

Math::Rect Pick(double x, double y, double half = 2) { return {x - half, y - half, x + half, y + half}; }

}  // namespace

TEST(TextFrameGeometry, SegmentsTouchRectanglesTheyCrossOrReach) {
    const Math::Rect box{0, 0, 10, 10};
    struct Case {
        Math::Point p, q;
        bool touches;
    } cases[] = {
        {{-5, 5}, {15, 5}, true},    // straight through
        {{-5, -5}, {15, 15}, true},  // along the diagonal
        {{10, 20}, {10, 10}, true},  // ends on the top-right corner
        {{-5, 12}, {15, 12}, false}, // above
        {{11, -5}, {20, 15}, false}, // beside
        {{-10, 9}, {9, 30}, false},  // the segment's box meets the rectangle, the line passes its corner
        {{2, 2}, {3, 3}, true},      // wholly inside
    };
    for (const Case& c : cases)
        EXPECT_EQ(SegmentTouchesRect(c.p, c.q, box), c.touches) << c.p.x << "," << c.p.y << " " << c.q.x << "," << c.q.y;
}

TEST(TextFrameGeometry, EdgesAndGuttersByPart) {
    // Two columns of 400 with a gutter of 200 in a frame 1000 wide and 500
    // high, from (0, 0): the top is y = 500.
    const TextFrameGeometry two = *FrameGeometryOf(Frame(0, 0, 1000, 500, 2, 200));
    EXPECT_DOUBLE_EQ(two.columnWidth, 400);
    struct Case {
        Math::Point at;
        int part, column;
    } cases[] = {
        {{0, 250}, kColumnEdgeLeft, 0},          {{500, 500}, kColumnEdgeTop, 0},
        {{500, 0}, kColumnEdgeBottom, 0},        {{400, 250}, kColumnEdgeGutterStart, 0},
        {{600, 250}, kColumnEdgeGutterEnd, 0},   {{1000, 250}, kColumnEdgeRight, 1},
        {{200, 250}, kColumnEdgeNone, 0},        {{500, 250}, kColumnEdgeNone, 0},
    };
    for (const Case& c : cases) {
        const ColumnEdgeHit hit = two.HitColumnEdges(Pick(c.at.x, c.at.y));
        EXPECT_EQ(hit.part, c.part) << c.at.x << "," << c.at.y;
        if (c.part != kColumnEdgeNone) {
            EXPECT_EQ(hit.column, c.column) << c.at.x << "," << c.at.y;
        }
    }
    // One column: the right edge is part 3, never a gutter.
    const TextFrameGeometry one = *FrameGeometryOf(Frame(0, 0, 1000, 500));
    EXPECT_EQ(one.HitColumnEdges(Pick(1000, 250)).part, kColumnEdgeRight);
    EXPECT_EQ(one.HitColumnEdges(Pick(400, 250)).part, kColumnEdgeNone);
}

TEST(TextFrameGeometry, ATurnedFrameHoldsWhatLiesWithinItsEdges) {
    NodeData data = Frame(0, 0, 1000, 100);
    data.matrix = MATRIX::Rotation(90);  // stands upright, to the left of the y axis
    const TextFrameGeometry frame = *FrameGeometryOf(data);
    EXPECT_TRUE(frame.ContainsDocumentPoint(-50, 500, 0));
    EXPECT_FALSE(frame.ContainsDocumentPoint(500, 50, 0));  // inside the frame's unturned box only
    EXPECT_TRUE(frame.ContainsDocumentPoint(5, 500, 5));    // within the tolerance
    EXPECT_FALSE(frame.ContainsDocumentPoint(6, 500, 5));
    // Nothing but a paragraph frame with a size has a frame.
    EXPECT_FALSE(FrameGeometryOf(Frame(0, 0, 0, 100)));
    NodeData artistic = Frame(0, 0, 100, 100);
    artistic.objectType = OBJ_ARTISTIC_TEXT;
    EXPECT_FALSE(FrameGeometryOf(artistic));
}
