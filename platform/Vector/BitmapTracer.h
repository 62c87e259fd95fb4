// Filled outlines of a bitmap's pixels: black and white below a threshold,
// or the regions of each of a few colours the image is reduced to.
#pragma once

#include <cstdint>
#include <vector>

#include "DocEngine/CurvePath.h"
#include "DocEngine/DrawGeometry.h"

struct TracePreset {
    // 0: black and white, dark pixels (luminance below the threshold)
    // traced; otherwise the number of colours, 2 to 64.
    int colours = 0;
    int threshold = 128;
    // Regions of at most this many pixels are dropped as speckles.
    int speckle = 2;
    // Corner smoothing, 0 (all corners) to 1.334 (no corners).
    double smoothing = 1.0;
};

struct TracedShape {
    std::uint32_t rgb = 0;          // 0xRRGGBB
    std::vector<CurveNode> nodes;   // closed subpaths, even-odd, in pixel units, y up from the bottom row
    std::size_t pixels = 0;         // how many pixels the region covers
};

// The shapes from the largest region to the smallest (so stacked in that
// order each shows above what it lies on). Transparent pixels (alpha below
// 128) are never traced. Empty for an image without pixels.
std::vector<TracedShape> TraceBitmap(const BitmapContent& bitmap, const TracePreset& preset);

// The palette median cut reduces the opaque pixels to (at most `colours`
// entries, 0xRRGGBB), and each pixel's entry (-1 for transparent ones).
struct ReducedColours {
    std::vector<std::uint32_t> palette;
    std::vector<int> index;
};
ReducedColours ReduceColours(const BitmapContent& bitmap, int colours);
