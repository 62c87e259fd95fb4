/*
 * Checks that a queue of rectangles waiting to be drawn never holds the same spot twice and never
 * loses any of it. Each case queues its rectangles in order, then compares the result with a plain
 * set of unit cells. A separate test covers moving the queue and clipping it to an area.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "AppFrameWork/ViewImage/PendingRectQueue.h"

using ViewImage::PendingRectQueue;

namespace {

using Cells = std::set<std::pair<int, int>>;

// Right and bottom are exclusive, so {0, 0, 10, 10} gives 100 cells, and an empty or reversed
// rectangle such as {3, 3, 1, 1} gives none.
Cells CellsOf(const RECT& r) {
    Cells cells;
    for (LONG y = r.top; y < r.bottom; ++y)
        for (LONG x = r.left; x < r.right; ++x) cells.insert({int(x), int(y)});
    return cells;
}

struct QueueCase {
    const char* name;
    std::vector<RECT> queued;
    size_t expectedCount;  // 0: not checked
};

class PendingRectQueueTest : public ::testing::TestWithParam<QueueCase> {};

TEST_P(PendingRectQueueTest, StaysDisjointAndCoversEveryQueuedArea) {
    PendingRectQueue queue;
    Cells wanted;
    for (const RECT& r : GetParam().queued) {
        queue.Queue(r, false);
        const Cells c = CellsOf(r);
        wanted.insert(c.begin(), c.end());
    }
    Cells covered;
    size_t total = 0;
    for (const auto& p : queue.Rects()) {
        EXPECT_FALSE(Rects::IsEmpty(p.rect));
        const Cells c = CellsOf(p.rect);
        total += c.size();
        covered.insert(c.begin(), c.end());
    }
    // The total counts a shared cell once per rectangle and the set counts it once, so the two are
    // equal only when nothing overlaps.
    EXPECT_EQ(total, covered.size()) << "rectangles overlap";
    EXPECT_EQ(covered, wanted);
    if (GetParam().expectedCount) {
        EXPECT_EQ(queue.Size(), GetParam().expectedCount);
    }
}

// In Enclosing, the small rectangle already queued stays and the ring around it is added as four
// pieces, which makes five. Touching rectangles are not merged. The names become test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, PendingRectQueueTest,
    ::testing::Values(QueueCase{"Single", {{0, 0, 10, 10}}, 1},
                      QueueCase{"EmptyIgnored", {{5, 5, 5, 9}, {3, 3, 1, 1}}, 0},
                      QueueCase{"Disjoint", {{0, 0, 10, 10}, {20, 0, 30, 10}}, 2},
                      QueueCase{"Touching", {{0, 0, 10, 10}, {10, 0, 20, 10}}, 2},
                      QueueCase{"InsideAddsNothing", {{0, 0, 10, 10}, {2, 2, 8, 8}}, 1},
                      QueueCase{"SameTwice", {{0, 0, 10, 10}, {0, 0, 10, 10}}, 1},
                      QueueCase{"Enclosing", {{4, 4, 6, 6}, {0, 0, 10, 10}}, 5},
                      QueueCase{"CornerOverlap", {{0, 0, 10, 10}, {5, 5, 15, 15}}, 0},
                      QueueCase{"OverlapsTwo", {{0, 0, 10, 10}, {20, 0, 30, 10}, {5, 5, 25, 15}}, 0},
                      QueueCase{"Cross", {{0, 4, 20, 8}, {8, 0, 12, 20}}, 0},
                      QueueCase{"Staircase", {{0, 0, 6, 6}, {3, 3, 9, 9}, {6, 6, 12, 12}, {1, 1, 11, 11}}, 0},
                      QueueCase{"NegativeCoordinates", {{-5, -5, 5, 5}, {-10, 0, 0, 10}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PendingRectQueueOffset, MovesAndClipsToTheArea) {
    PendingRectQueue queue;
    queue.Queue({0, 0, 10, 10}, true);
    queue.Queue({90, 0, 100, 10}, false);
    // The first rectangle moves to 15..25 and keeps its flag. The second moves to 105..115, wholly
    // outside the area, and is dropped.
    queue.OffsetAndClip(15, 0, {0, 0, 100, 100});
    ASSERT_EQ(queue.Size(), 1u);
    EXPECT_EQ(queue.Front().rect.left, 15);
    EXPECT_EQ(queue.Front().rect.right, 25);
    EXPECT_TRUE(queue.Front().backgroundDone);
}

}  // namespace
