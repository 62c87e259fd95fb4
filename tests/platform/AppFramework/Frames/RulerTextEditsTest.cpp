/*
 * Checks the edits of tab stops, indents and columns as plain functions on small structures, with
 * no window and no painting. Small helpers build the structures from lists and turn the stops back
 * into a list, so that a whole result compares at once. Each edit changes its structure in place,
 * and the tests look at both the return value and what is left in the structure.
 */
#include "Framework/Frames/RulerTextEdits.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Framework;

namespace {
// Fills the slots in the order given and does not sort, so callers pass ascending positions.
RulerTabs Tabs(std::vector<int> positions) {
    RulerTabs tabs;
    for (int p : positions) tabs.tabs[tabs.count++] = RulerTab{0, 0, p};
    return tabs;
}
std::vector<int> Positions(const RulerTabs& tabs) {
    std::vector<int> p;
    for (int i = 0; i < tabs.count; ++i) p.push_back(tabs.tabs[i].position);
    return p;
}
RulerColumns Columns(std::vector<std::pair<int, int>> widthsAndGutters, bool equal) {
    RulerColumns c;
    for (auto [w, g] : widthsAndGutters) c.columns[c.count++] = {w, g};
    c.equalWidth = equal;
    return c;
}
}  // namespace

TEST(RulerTextEdits, TabStopsAddInOrderAndRefuseNearOnesAndAFullList) {
    RulerTabs tabs = Tabs({100, 300});
    // The arguments after the list are position, kind, nearest distance and capacity. 200 goes
    // between 100 and 300, so it takes index 1.
    EXPECT_TRUE(AddTabStop(tabs, 200, 2, 10, 3));
    EXPECT_EQ(Positions(tabs), (std::vector{100, 200, 300}));
    EXPECT_EQ(tabs.tabs[1].kind, 2);
    EXPECT_FALSE(AddTabStop(tabs, 400, 0, 10, 3)) << "full";
    tabs = Tabs({100});
    // The distance is exactly 10, so the limit itself is still too near.
    EXPECT_FALSE(AddTabStop(tabs, 110, 0, 10, 64)) << "within the nearest distance";
    EXPECT_FALSE(AddTabStop(tabs, 100, 0, 0, 64)) << "at a stop";
    // The last free slot is used.
    tabs = Tabs({100, 200});
    EXPECT_TRUE(AddTabStop(tabs, 300, 0, 10, 3));
    // Moving keeps the order; a stop dragged off the ruler goes.
    tabs = Tabs({100, 200, 300});
    // The result is the stop's new index: moved from 100 to 250 it passes the stop at 200 and
    // lands at 1.
    EXPECT_EQ(MoveTabStop(tabs, 0, 250), 1);
    EXPECT_EQ(Positions(tabs), (std::vector{200, 250, 300}));
    // No position removes the stop and gives -1, the same result as for an index outside the list.
    EXPECT_EQ(MoveTabStop(tabs, 2, std::nullopt), -1);
    EXPECT_EQ(Positions(tabs), (std::vector{200, 250}));
    EXPECT_EQ(MoveTabStop(tabs, 5, 10), -1);
}

TEST(RulerTextEdits, TabKindsAndTheCornersCycle) {
    const int images[] = {1, 2, 4, 3, 1};
    // Walks neighbouring pairs: 1 to 2, 2 to 4, 4 to 3 and 3 back to 1.
    for (int i = 0; i + 1 < 5; ++i) EXPECT_EQ(NextDefaultTabKind(images[i]), images[i + 1]);
    EXPECT_EQ(NextDefaultTabKind(0), 1);
    const int stops[] = {0, 1, 3, 2};  // for the images 1 to 4
    for (int image = 1; image <= 4; ++image) EXPECT_EQ(StopKindOfImage(image), stops[image - 1]);
}

TEST(RulerTextEdits, IndentMarkersStayWithinTheirRange) {
    struct Case {
        const char* what;
        RulerIndents start;
        int kind, position;
        RulerIndents expected;
    } cases[] = {
        {"first line", {0, 100, 50, 0}, 1, 200, {0, 100, 200, 0}},
        {"first line up to the right indent", {0, 100, 50, 0}, 1, 950, {0, 100, 900, 0}},
        {"left", {0, 100, 50, 0}, 2, 300, {0, 100, 50, 300}},
        {"both keep their difference", {0, 100, 50, 100}, 3, 300, {0, 100, 250, 300}},
        {"both stop where the first line reaches 0", {0, 100, 50, 100}, 3, 0, {0, 100, 0, 50}},
        {"right", {0, 100, 50, 200}, 4, 700, {0, 300, 50, 200}},
        {"right stops at the larger indent", {0, 100, 50, 200}, 4, 100, {0, 800, 50, 200}},
    };
    for (const Case& c : cases) {
        RulerIndents in = c.start;
        // Positions count from the left of a width of 1000, but the right indent is kept as a
        // distance from the other end: 700 gives 300. Dragged to 100 it stops at the left indent
        // of 200, which gives 800.
        ApplyIndentMarker(in, c.kind, c.position, 1000);
        EXPECT_EQ(in.firstLine, c.expected.firstLine) << c.what;
        EXPECT_EQ(in.left, c.expected.left) << c.what;
        EXPECT_EQ(in.right, c.expected.right) << c.what;
    }
}

TEST(RulerTextEdits, ColumnDragsByKind) {
    struct Case {
        const char* what;
        bool equal;
        int kind, movement;
        std::vector<std::pair<int, int>> expected;
    } cases[] = {
        {"leading edge on: the gutter gives to the column before", false, 1, 20, {{320, 80}, {300, 0}}},
        {"leading edge back: the column before gives", false, 1, -20, {{280, 120}, {300, 0}}},
        {"trailing edge on: the column after gives", false, 2, 20, {{300, 120}, {280, 0}}},
        {"trailing edge back", false, 2, -20, {{300, 80}, {320, 0}}},
        {"the gutter moves", false, 3, 50, {{350, 100}, {250, 0}}},
        {"the gutter cannot squeeze a column below 25", false, 3, 280, {{300, 100}, {300, 0}}},
        {"equal columns change together", true, 1, 10, {{310, 80}, {310, 0}}},
    };
    for (const Case& c : cases) {
        // Widths and gutter add up to 700, and they still do after each case. A gutter drag of 280
        // would leave the second column 20 wide, so the whole drag is refused rather than cut
        // short. With equal columns both grow by 10 and the gutter pays 20.
        RulerColumns columns = Columns({{300, 100}, {300, 0}}, c.equal);
        ResizeColumns(columns, 0, c.kind, c.movement);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(columns.columns[i].width, c.expected[i].first) << c.what << " column " << i;
            EXPECT_EQ(columns.columns[i].gutter, c.expected[i].second) << c.what << " column " << i;
        }
    }
    // A gutter below 9 no longer shrinks.
    RulerColumns narrow = Columns({{300, 8}, {300, 0}}, false);
    ResizeColumns(narrow, 0, 1, 5);
    EXPECT_EQ(narrow.columns[0].gutter, 8);
}
