// Drawing the selection box over a view's paint: the box, its eight handles
// and, in rotate mode, the centre mark. Device coordinates.
#pragma once

#include <array>

#include "Win32/GdiTypes.h"
#include "Win32/Types.h"

struct SelectionBoxShapes {
    std::array<POINT, 8> handles{};  // the record's order: top-left, then clockwise
    bool centreMark = false;
    POINT centre{};
    bool rotateHandles = false;  // rotate mode: the handles are drawn as rings
};

// The handle squares' half size in pixels.
inline constexpr int kHandleHalfSize = 3;

void DrawSelectionBoxShapes(HDC dc, const SelectionBoxShapes& shapes);
// The same on a raster's pixels, with the cross hair's lines (device points).
struct RIPImage;
struct FeedbackLine {
    POINT from, to;
};
void DrawFeedbackOnRaster(RIPImage* window, const SelectionBoxShapes* box, const FeedbackLine* lines, int lineCount);
