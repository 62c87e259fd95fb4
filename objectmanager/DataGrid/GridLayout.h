// Where the grid's windows go in its frame: the cell-name box and the edit
// line on top, the cell area with its headers, and the scroll bars that
// only show when the cells do not fit. Pure arithmetic, so the layout can
// be checked without windows.
#pragma once

#include "Win32/Types.h"

struct GridLayoutInput {
    RECT client{};
    bool editLine = true;
    int charWidth = 8, textHeight = 16;  // the font's widest character and height
    int headerWidth = 0, headerHeight = 0;  // row headers' width, column headers' height
    int scrollBarWidth = 17, scrollBarHeight = 17;
    int contentWidth = 0, contentHeight = 0;  // all columns, all rows
};

struct GridLayout {
    RECT nameBox{}, editLine{};  // empty when the edit line is hidden
    RECT corner{}, rowHeaders{}, columnHeaders{};
    RECT cellArea{};  // the cells, inside the headers' borders
    RECT horizontalBar{}, verticalBar{};
    bool horizontalShown = false, verticalShown = false;
    // The largest scroll positions, in pixels.
    int maxScrollX = 0, maxScrollY = 0;
};

GridLayout LayOutGrid(const GridLayoutInput& in);

// The direction the drag at `point` asks the grid to scroll in: 1 left,
// 2 right, 3 up, 4 down, 0 inside the client shrunk by the margin.
int AutoScrollDirection(const RECT& client, POINT point);
