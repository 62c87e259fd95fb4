/*
 * Pins down the rectangle's rules: its edges are closed, an empty box is neutral in a union, and a
 * box of zero size is still not empty.
 */
#include "Math/Rect.h"

#include <gtest/gtest.h>

using Math::Point;
using Math::Rect;

TEST(RectTest, EmptyTakesNoPartInUnionsAndTests) {
    const Rect box{0, 0, 10, 5};
    EXPECT_TRUE(Rect().IsEmpty());
    // Both orders are tried, since the empty side must drop out whether it is the object or the
    // argument.
    EXPECT_EQ(Rect::Empty().Union(box), box);
    EXPECT_EQ(box.Union(Rect::Empty()), box);
    EXPECT_FALSE(Rect::Empty().Intersects(box));
    EXPECT_FALSE(Rect::Empty().Contains(Point{0, 0}));
    EXPECT_TRUE(box.Contains(Rect::Empty()));
    EXPECT_EQ(Rect::Empty().Width(), 0);
    EXPECT_TRUE(Rect::Empty().Grown(3).IsEmpty());
}

TEST(RectTest, IncludingOnePointGivesANonEmptyPointBox) {
    Rect box;
    box.Include({2, 3});
    EXPECT_FALSE(box.IsEmpty());
    EXPECT_EQ(box, (Rect{2, 3, 2, 3}));
    EXPECT_TRUE(box.Contains(Point{2, 3}));
    box.Include({-1, 7});
    // The minima and maxima are taken per axis: x spans -1 to 2 and y spans 3 to 7, hence the
    // centre (0.5, 5).
    EXPECT_EQ(box, (Rect{-1, 3, 2, 7}));
    EXPECT_EQ(box.Center(), (Point{0.5, 5}));
}

TEST(RectTest, CornersInAnyOrderAndClosedEdges) {
    const Rect box = Rect::FromCorners({10, 0}, {0, 5});
    EXPECT_EQ(box, (Rect{0, 0, 10, 5}));
    EXPECT_EQ(box.Width(), 10);
    EXPECT_EQ(box.Height(), 5);
    EXPECT_TRUE(box.Intersects(Rect{10, 5, 12, 6}));  // touching at a corner
    EXPECT_FALSE(box.Intersects(Rect{10.5, 0, 12, 5}));
    EXPECT_TRUE(box.Contains(Point{10, 5}));
    EXPECT_TRUE(box.Contains(Rect{0, 0, 10, 5}));
    EXPECT_FALSE(box.Contains(Rect{1, 1, 11, 2}));
}

TEST(RectTest, GrownOutAndInDownToEmpty) {
    const Rect box{0, 0, 10, 4};
    EXPECT_EQ(box.Grown(1), (Rect{-1, -1, 11, 5}));
    // Shrinking the height of 4 by 2 on both sides leaves a flat box at y = 2, which is not yet
    // empty. By 3 the edges would cross, and the result must then act as empty in a union too.
    EXPECT_EQ(box.Grown(-2), (Rect{2, 2, 8, 2}));
    EXPECT_TRUE(box.Grown(-3).IsEmpty());
    EXPECT_EQ(box.Grown(-3).Union(box), box);
}
