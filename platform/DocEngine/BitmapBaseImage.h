// The base image of a bitmap object: its pixels as an RGB raster image, and
// the raster written back into the object.
#pragma once

#include "DocEngine/DrawTypes.h"
#include "Raster/RIPSampleImage.h"

// 72 dots per inch in the raster resolution unit (dots per 1000 m).
inline constexpr int kBitmapDefaultResolution = 2834646;

// A new RGB image of the bitmap's pixels; null when the geometry holds no
// complete pixel array or no memory is left.
RIPSampleImage* UDIIMGGetBaseImage(const BitmapContent& bitmap);
// Writes the image's colours into the bitmap's pixels, keeping their alpha;
// false when the image is not RGB or its size differs.
bool UDIIMGSetBaseImage(const RIPSampleImage* image, BitmapContent& bitmap);
// The bitmap's alpha as a mask raster (RIP_TYPE_MASK, rows bottom-up); null
// when every pixel is opaque, the pixels are incomplete or no memory is left.
RIPSampleImage* UDIIMGGetBaseAlpha(const BitmapContent& bitmap);

// A bitmap's resolution as it is sized under `onPage` (its own matrix, or
// its matrix onto the page): dots per inch across and down, 0 for a side
// without length.
struct BitmapDpi {
    double x = 0, y = 0;
};
BitmapDpi BitmapResolutionAsSized(const NodeData& data, const MATRIX& onPage);
