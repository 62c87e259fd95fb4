// The navigator's arithmetic: the thumbnail's size for the area it shows,
// the visible rectangle inside it, where the pointer may go, and the
// document point a position of the rectangle stands for.
#pragma once

#include "Win32/GdiTypes.h"
#include "Win32/Types.h"

namespace Navigator {

// A document rectangle, y growing upwards (top > bottom).
struct DocRect {
    double left = 0, bottom = 0, right = 0, top = 0;
    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
};

// The area shown: the page rectangle grown to include the visible area.
DocRect ExtentAround(const DocRect& page, const DocRect& visible);

struct NavigatorLayout {
    int width = 0, height = 0;  // the thumbnail, pixels
    int visibleWidth = 0, visibleHeight = 0;
    POINT visibleOffset{};  // the visible rectangle's top-left in the thumbnail, y down
};

// The thumbnail keeps the extent's proportions with its longer side half
// the base size (at least one pixel before halving); an empty extent gives
// an empty layout.
NavigatorLayout ComputeLayout(const DocRect& extent, const DocRect& visible, int baseSize);

// The pointer's area (screen or control coordinates of the thumbnail
// control's rectangle): the whole visible rectangle stays inside the thumbnail.
RECT CursorClip(const RECT& control, int visibleWidth, int visibleHeight);
POINT ClampInto(POINT point, const RECT& clip);

// The document point of the visible rectangle's top-left at the offset,
// for a control of the given client size; the extent's top-left without a size.
POINT PanTarget(const DocRect& extent, SIZE control, POINT offset);

}  // namespace Navigator
