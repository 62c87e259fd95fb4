// The margin an OLE item's extents get around its drawing.
#pragma once

#include <cstdint>

struct OleItemRect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const OleItemRect&, const OleItemRect&) = default;
};

// Grows the rectangle by 3810 internal units (0.015 inch) on every side,
// whichever way up it is; each edge stops at the limits of 32 bits.
void InflateOleItemExtents(OleItemRect& rect);
