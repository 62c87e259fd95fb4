// A bitmap of 32-bit premultiplied pixels in B, G, R, A byte order (the
// native 32-bit format), rows top-down. Copies share their pixels.
#pragma once

#include "Skia/SkTypes.h"

#include <cstddef>
#include <vector>

class SkBitmap {
public:
    SkBitmap() = default;

    // Allocates width × height pixels, all transparent; false for a size
    // that is negative or too large.
    bool tryAllocN32Pixels(int width, int height);
    void allocN32Pixels(int width, int height) { tryAllocN32Pixels(width, height); }
    void reset();

    int width() const { return fWidth; }
    int height() const { return fHeight; }
    size_t rowBytes() const { return size_t(fWidth) * 4; }
    bool isNull() const { return !fPixels; }
    bool empty() const { return fWidth == 0 || fHeight == 0; }
    SkIRect bounds() const { return SkIRect::MakeWH(fWidth, fHeight); }

    void* getPixels() const { return fPixels ? fPixels->data() : nullptr; }
    uint32_t* getAddr32(int x, int y) const;
    // The unpremultiplied colour at (x, y); transparent outside.
    SkColor getColor(int x, int y) const;
    void eraseColor(SkColor colour);

private:
    int fWidth = 0;
    int fHeight = 0;
    std::shared_ptr<std::vector<uint32_t>> fPixels;
};

// Packs an unpremultiplied colour into the bitmap's pixel format.
uint32_t SkPremultiplyColor(SkColor colour);
SkColor SkUnpremultiplyPixel(uint32_t pixel);
