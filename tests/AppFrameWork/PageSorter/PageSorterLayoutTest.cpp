#include <gtest/gtest.h>

#include "AppFrameWork/PageSorter/PageSorterLayout.h"

using namespace PageSorterLayout;

namespace {

TEST(PageSorterLayout, ColumnsFollowTheClientWidth) {
    struct Case {
        int width, size, columns;
    } cases[] = {
        {100, 250, 1},                    // narrower than one cell: still one
        {2 * 280 + 125 + 30, 250, 2},     // the rest is exactly half a cell and a gap
        {2 * 280 + 125 + 31, 250, 3},     // one pixel more gives another column
        {1000, 150, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(ComputeColumns(c.width, c.size), c.columns) << c.width;
}

TEST(PageSorterLayout, PointsHitTheirCellOrTheNearestPage) {
    Grid grid{150, 150, 196, 5, 0, 0};
    struct Case {
        POINT point;
        int count, page, exact;
    } cases[] = {
        {{100, 100}, 7, 1, 1},   // on the first cell
        {{210, 100}, 7, 2, 1},   // in the gap left of the second cell
        {{960, 100}, 7, 5, 0},   // right of the last column: the row's last cell
        {{100, 2000}, 7, 7, 0},  // below the last row: the last page
        {{100, 300}, 7, 6, 1},   // second row
        {{100, 100}, 0, 0, 1},   // an empty sorter
    };
    for (const Case& c : cases) {
        int exact = -1;
        EXPECT_EQ(PageAtPoint(grid, c.count, c.point, &exact), c.page) << c.point.x << "," << c.point.y;
        EXPECT_EQ(exact, c.exact) << c.point.x << "," << c.point.y;
    }
    grid.scrollY = 206;  // one row down
    EXPECT_EQ(PageAtPoint(grid, 7, POINT{100, 100}, nullptr), 6);
    EXPECT_EQ(PressIndex(grid, 7, POINT{960, 100}), -1);
}

TEST(PageSorterLayout, ScrollingStaysWithinTheRange) {
    struct Case {
        int current, code, position;
        bool fine;
        int expected;
    } cases[] = {
        {10, 0, 0, false, 0},     // a line back never goes below 0
        {0, 1, 0, false, 80},     // a line is a tenth of the client extent
        {0, 1, 0, true, 16},      // a fine line a fiftieth
        {1150, 1, 0, false, 1200},  // never beyond the maximum less the page
        {500, 3, 0, false, 1200},
        {500, 2, 0, false, 0},
        {500, 4, 333, false, 333},
        {500, 6, 333, false, 500},  // unknown codes leave it
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollPosition(c.current, c.code, c.position, 800, c.fine, 2000, 800), c.expected) << c.code;
}

}  // namespace
