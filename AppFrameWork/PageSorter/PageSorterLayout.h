// The page sorter's grid: cells of thumbnail size s wide and s plus the
// label high, a margin of 50 pixels at the left and top, 30 pixels between
// columns and 10 between rows, shifted by the scroll position.
#pragma once

#include "Win32/Types.h"

namespace PageSorterLayout {

inline constexpr int kMargin = 50;
inline constexpr int kColumnGap = 30;
inline constexpr int kRowGap = 10;

struct Grid {
    int thumbnailSize = 250;
    int cellWidth = 250;
    int cellHeight = 250;
    int columns = 1;
    int scrollX = 0;
    int scrollY = 0;
};

// Thumbnails per row for a client width: at least one, and one more when
// the rest of the width exceeds half a thumbnail plus a gap.
int ComputeColumns(int clientWidth, int thumbnailSize);
// The label height under a thumbnail for a user-interface font height.
int LabelHeight(int fontHeight);

// The top-left corner of cell `index` (0-based) in client pixels.
POINT CellCorner(const Grid& grid, int index);
RECT CellRect(const Grid& grid, int index);

// The column and row a client point counts for (a point in the gap left of
// a cell counts for that cell).
int ColumnAt(const Grid& grid, int x);
int RowAt(const Grid& grid, int y);

// The page (1-based) at a point of a sorter of `count` pages; 0 when empty.
// `exact` (may be null) is cleared when the point lies right of the last
// column or below the last page.
int PageAtPoint(const Grid& grid, int count, POINT point, int* exact);
// The cell index under a press, without clamping: -1 outside the pages.
int PressIndex(const Grid& grid, int count, POINT point);

int DocumentWidth(const Grid& grid, int count, int clientWidth);
int DocumentHeight(const Grid& grid, int count, int clientHeight);

// The scroll position after a scroll-bar code (0 line back, 1 line on,
// 2 page back, 3 page on, 4 and 5 to `position`); codes above 5 leave it.
int ScrollPosition(int current, int code, int position, int clientExtent, bool fine, int maximum, int page);

}  // namespace PageSorterLayout
