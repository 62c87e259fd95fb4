/*
 * Checks run-length arrays against hand-written run lists and against plain dense arrays that
 * receive the same changes. The one-dimensional tests cover setting and toggling ranges. The
 * two-dimensional ones cover toggled rectangles, collapsing and filling. Fixed random seeds make
 * each run repeat the same sequence, so a failure can be reproduced.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "objectmanager/DataGrid/RleArray.h"

namespace {

using Runs = std::vector<cRleArrayEntry>;

// The runs must start at index 0, rise strictly, and never repeat a value in neighbours. A failed
// ASSERT here leaves only this helper, not the calling test.
void ExpectInvariants(const RleArray& array) {
    const Runs& runs = array.Runs();
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs[0].start, 0u);
    for (size_t i = 1; i < runs.size(); ++i) {
        EXPECT_LT(runs[i - 1].start, runs[i].start);
        EXPECT_NE(runs[i - 1].value, runs[i].value);
    }
}

TEST(RleArray, SetAndToggleGiveTheStatedRuns) {
    RleArray a;
    // Both ends are inclusive, so the run that restores 0 starts at 9 + 1 = 10.
    a.SetRange(5, 9, 1);
    EXPECT_EQ(a.Runs(), (Runs{{0, 0}, {5, 1}, {10, 0}}));
    RleArray toggled = a;
    // Zeros in 3 to 12 become 1 and non-zeros become 0, so 3-4 and 10-12 turn on while 5-9 turn
    // off.
    toggled.ToggleRange(3, 12);
    EXPECT_EQ(toggled.Runs(), (Runs{{0, 0}, {3, 1}, {5, 0}, {10, 1}, {13, 0}}));
    // The new range touches the run at 5 with the same value, so the two must merge into one.
    a.SetRange(0, 4, 1);
    EXPECT_EQ(a.Runs(), (Runs{{0, 1}, {10, 0}}));
    a.SetRange(20, kRleLastIndex, 7);
    EXPECT_EQ(a.Runs(), (Runs{{0, 1}, {10, 0}, {20, 7}})) << "no run wraps round to 0";
    a.SetRange(9, 3, 5);
    EXPECT_EQ(a.Runs(), (Runs{{0, 1}, {10, 0}, {20, 7}})) << "an empty range changes nothing";
}

TEST(RleArray, RandomChangesMatchADenseArray) {
    constexpr std::uint32_t kSize = 70000;  // past 65535: those indices keep their own values
    std::mt19937 random(7);
    RleArray runs;
    std::vector<int> dense(kSize + 1, 0);  // the last slot stands for everything beyond
    for (int step = 0; step < 300; ++step) {
        std::uint32_t first = random() % kSize, last = random() % kSize;
        if (first > last) std::swap(first, last);
        if (step % 3 == 0) {
            runs.ToggleRange(first, last);
            // Any non-zero value toggles to 0, so a stored 2 does not come back on a second
            // toggle.
            for (std::uint32_t i = first; i <= last; ++i) dense[i] = dense[i] == 0 ? 1 : 0;
        } else {
            const int value = int(random() % 3);
            runs.SetRange(first, last, value);
            for (std::uint32_t i = first; i <= last; ++i) dense[i] = value;
        }
    }
    ExpectInvariants(runs);
    // Indices stay below kSize, so slot 70000 is never changed and must still read 0.
    for (std::uint32_t i = 0; i <= kSize; ++i) ASSERT_EQ(runs.Lookup(i), dense[i]) << "index " << i;
    EXPECT_EQ(runs.Lookup(kRleLastIndex), dense[kSize]);
}

TEST(RleArray2D, ToggledRectanglesMatchADenseGridAndUndoThemselves) {
    RleArray2D cells;
    cells.ToggleRect(2, 1, 4, 3);
    ASSERT_EQ(cells.RowRuns().size(), 3u);
    EXPECT_EQ(cells.RowRuns()[1].start, 2u);
    EXPECT_EQ(cells.RowRuns()[2].start, 5u);
    // A block lists first row, last row, first column, last column and value, whereas ToggleRect
    // takes row and column of one corner, then of the other.
    EXPECT_EQ(cells.NonZeroBlocks(), (std::vector<RleArray2D::Block>{{2, 4, 1, 3, 1}}));

    constexpr std::uint32_t kRows = 40, kColumns = 30;
    std::mt19937 random(11);
    std::vector<std::vector<int>> dense(kRows + 1, std::vector<int>(kColumns + 1, 0));
    const RleArray2D before = cells;
    std::vector<std::array<std::uint32_t, 4>> rects;
    for (int step = 0; step < 60; ++step) {
        std::uint32_t r0 = random() % kRows, r1 = random() % kRows, c0 = random() % kColumns, c1 = random() % kColumns;
        if (r0 > r1) std::swap(r0, r1);
        if (c0 > c1) std::swap(c0, c1);
        rects.push_back({r0, c0, r1, c1});
        cells.ToggleRect(r0, c0, r1, c1);
        for (std::uint32_t r = r0; r <= r1; ++r)
            for (std::uint32_t c = c0; c <= c1; ++c) dense[r][c] ^= 1;
    }
    // The dense grid began at zero but the cells already held the first rectangle, so its cells
    // are flipped in the expectation.
    for (std::uint32_t r = 0; r <= kRows; ++r)
        for (std::uint32_t c = 0; c <= kColumns; ++c)
            ASSERT_EQ(cells.Lookup(r, c), dense[r][c] ^ ((r >= 2 && r <= 4 && c >= 1 && c <= 3) ? 1 : 0)) << r << "," << c;
    // Equal neighbouring row runs would let the same cells have several forms, and the exact
    // comparison below could then fail.
    for (size_t i = 1; i < cells.RowRuns().size(); ++i) EXPECT_FALSE(cells.RowRuns()[i - 1].columns == cells.RowRuns()[i].columns);
    for (auto it = rects.rbegin(); it != rects.rend(); ++it) cells.ToggleRect((*it)[0], (*it)[1], (*it)[2], (*it)[3]);
    EXPECT_EQ(cells, before) << "toggling back restores the runs exactly";
}

TEST(RleArray2D, CollapseClearsASelectionThatEndsBeforeTheLastRow) {
    RleArray2D cells;
    cells.ToggleRect(0, 0, 9, 9);
    cells.ToggleRect(3, 20, 70000, 22);
    EXPECT_EQ(cells.Lookup(70000, 21), 1) << "a row past 65535 has its own state";
    EXPECT_EQ(cells.Lookup(70001, 21), 0);
    cells.Collapse();
    EXPECT_TRUE(cells.IsEmpty());
    cells.Fill(1);
    EXPECT_EQ(cells.Lookup(123456, 5), 1);
    EXPECT_EQ(cells.NonZeroBlocks(), (std::vector<RleArray2D::Block>{{0, kRleLastIndex, 0, kRleLastIndex, 1}}));
}

}  // namespace
