// A window's painted pixels for the view tests, apart from the drawing
// layer's headers (they clash with the document engine's).
#pragma once

#include <cstdint>
#include <vector>

#include "Win32/Windows.h"

struct WindowPixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;  // 0xRRGGBB, top row first
    std::uint32_t At(int x, int y) const { return rgb[size_t(y) * size_t(width) + size_t(x)]; }
};

// Paints what waits to be painted and reads the window with its children.
WindowPixels SnapshotPixels(HWND window);
