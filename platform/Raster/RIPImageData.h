// The raster behind a RIPImage handle; for the Raster sources only.
#pragma once

#include "Raster/RIPImage.h"
#include "Skia/SkTypes.h"

#include <optional>

struct RIPImage {
    SkBitmap pixels;  // top row first
    int resolutionX = 0;
    int resolutionY = 0;
    int type = 0;
    std::optional<RIPRect> clip;
};

namespace RIPDetail {
inline SkColor ToSkColor(COLORREF c) { return SkColorSetRGB(GetRValue(c), GetGValue(c), GetBValue(c)); }
// The part of the rectangle that may be drawn: inside the raster and the clip.
RIPRect Drawable(const RIPImage& image, const RIPRect& rect);
}  // namespace RIPDetail
