/*
 * Converts between page indexes, client pixels and scroll positions by plain arithmetic on a Grid,
 * keeping no state. CellCorner places a cell, and ColumnAt and RowAt invert it for hit testing, so
 * a change to margins or gaps must keep both directions in step. Indexes count from 0 and pages
 * from 1.
 */
#include "AppFrameWork/PageSorter/PageSorterLayout.h"

#include <algorithm>
#include <cstdlib>

namespace PageSorterLayout {

int ComputeColumns(int clientWidth, int s) {
    const int step = s + kColumnGap;
    const int columns = std::max(clientWidth / step, 1);
    // With thumbnails of 250 the step is 280 and the limit 155. A width of 700 leaves 140 and
    // stays at 2 columns; 720 leaves 160 and gets a third, partly outside the client area.
    return clientWidth - step * columns > s / 2 + kColumnGap ? columns + 1 : columns;
}

// Font heights may be negative, as in LOGFONT: -12 gives 46.
int LabelHeight(int fontHeight) { return std::abs(3 * fontHeight) + 10; }

POINT CellCorner(const Grid& g, int index) {
    const int columns = std::max(g.columns, 1);
    const int column = index % columns, row = index / columns;
    return POINT{kMargin + column * (g.cellWidth + kColumnGap) - g.scrollX,
                 kMargin + row * (g.cellHeight + kRowGap) - g.scrollY};
}

RECT CellRect(const Grid& g, int index) {
    const POINT p = CellCorner(g, index);
    return RECT{p.x, p.y, p.x + g.cellWidth, p.y + g.cellHeight};
}

int ColumnAt(const Grid& g, int x) {
    const int X = x + g.scrollX;
    // Cells of 250 put the first cell's right edge at 300: 299 is column 0, and 300, in the gap,
    // is already column 1. The first branch also catches negative values, which the division would
    // round towards zero.
    return X < g.cellWidth + kMargin ? 0 : (X - g.cellWidth - kMargin) / (g.cellWidth + kColumnGap) + 1;
}

int RowAt(const Grid& g, int y) {
    const int Y = y + g.scrollY;
    return Y < g.cellHeight + kMargin ? 0 : (Y - g.cellHeight - kMargin) / (g.cellHeight + kRowGap) + 1;
}

int PageAtPoint(const Grid& g, int count, POINT point, int* exact) {
    if (exact) *exact = 1;
    if (count <= 0) return 0;
    const int columns = std::max(g.columns, 1);
    const int column = ColumnAt(g, point.x), row = RowAt(g, point.y);
    int index;
    if (column >= columns) {
        // Right of the grid the row's last cell counts: with 3 columns, row 1 gives index 5, page
        // 6. If there are only 5 pages, the next test brings it down to page 5.
        index = (row + 1) * columns - 1;
        if (exact) *exact = 0;
    } else {
        index = row * columns + column;
    }
    if (index >= count) {
        index = count - 1;
        if (exact) *exact = 0;
    }
    return index + 1;
}

int PressIndex(const Grid& g, int count, POINT point) {
    const int columns = std::max(g.columns, 1);
    const int column = ColumnAt(g, point.x);
    // Without this test a press right of the grid would land on a cell of the next row.
    if (column >= columns) return -1;
    const int index = RowAt(g, point.y) * columns + column;
    return index >= 0 && index < count ? index : -1;
}

int DocumentWidth(const Grid& g, int count, int clientWidth) {
    if (count <= 0) return clientWidth;
    return (g.cellWidth + kColumnGap) * g.columns + kColumnGap;
}

int DocumentHeight(const Grid& g, int count, int clientHeight) {
    if (count <= 0) return clientHeight;
    const int columns = std::max(g.columns, 1);
    // Rounds up so a partly filled row counts: 7 pages in 3 columns make 3 rows.
    const int rows = (count + columns - 1) / columns;
    return std::max(clientHeight, rows * (g.cellHeight + kRowGap) + kMargin);
}

int ScrollPosition(int current, int code, int position, int extent, bool fine, int maximum, int page) {
    // A client extent of 600 scrolls 60 pixels a line, or 12 when fine.
    const int line = static_cast<int>(extent * (fine ? 0.02 : 0.1));
    const int highest = std::max(maximum - page, 0);
    switch (code) {
    case 0: return std::max(current - line, 0);
    case 1: return std::min(current + line, highest);
    case 2: return std::max(current - extent, 0);
    case 3: return std::min(current + extent, highest);
    case 4:
    // The thumb position is taken as given, without the limits applied to the other codes.
    case 5: return position;
    default: return current;
    }
}

}  // namespace PageSorterLayout
