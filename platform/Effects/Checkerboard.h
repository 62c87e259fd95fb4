// The transparency checkerboard effects are previewed on, and the plain
// copy of a block of samples between two images of one type.
#pragma once

#include "Raster/RIPSampleImage.h"

// Squares of 8 pixels, white and light grey, from the bottom-left corner.
inline constexpr int kCheckerSquare = 8;

// Fills an RGB or grey image; false for another type.
bool RIPFillWithTransparencyCheckerboard(RIPSampleImage* image);
// A new RGB image of the size, filled; null for a size that is not positive.
RIPSampleImage* RIPCreateTransparencyCheckerboard(int width, int height);
// Copies the width × height block at (sx, sy) of the source onto (dx, dy)
// of the destination, clipped to both; false for different types.
bool RIPFastBlit(const RIPSampleImage* source, int sx, int sy, RIPSampleImage* destination, int dx, int dy, int width,
                 int height);
