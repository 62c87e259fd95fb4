#include "Skia/SkBitmap.h"

#include <limits>

bool SkBitmap::tryAllocN32Pixels(int width, int height) {
    reset();
    if (width < 0 || height < 0 || (width > 0 && height > std::numeric_limits<int>::max() / 4 / width))
        return false;
    fPixels = std::make_shared<std::vector<uint32_t>>(size_t(width) * size_t(height), 0u);
    fWidth = width;
    fHeight = height;
    return true;
}

void SkBitmap::reset() {
    fPixels.reset();
    fWidth = fHeight = 0;
}

uint32_t* SkBitmap::getAddr32(int x, int y) const {
    if (!fPixels || x < 0 || y < 0 || x >= fWidth || y >= fHeight) return nullptr;
    return fPixels->data() + size_t(y) * size_t(fWidth) + size_t(x);
}

SkColor SkBitmap::getColor(int x, int y) const {
    const uint32_t* p = getAddr32(x, y);
    return p ? SkUnpremultiplyPixel(*p) : SK_ColorTRANSPARENT;
}

void SkBitmap::eraseColor(SkColor colour) {
    if (fPixels) std::fill(fPixels->begin(), fPixels->end(), SkPremultiplyColor(colour));
}

uint32_t SkPremultiplyColor(SkColor c) {
    const unsigned a = SkColorGetA(c);
    auto mul = [a](unsigned v) { return (v * a + 127) / 255; };
    return (a << 24) | (mul(SkColorGetR(c)) << 16) | (mul(SkColorGetG(c)) << 8) | mul(SkColorGetB(c));
}

SkColor SkUnpremultiplyPixel(uint32_t p) {
    const unsigned a = p >> 24;
    if (a == 0) return SK_ColorTRANSPARENT;
    auto un = [a](unsigned v) { return std::min(255u, (v * 255 + a / 2) / a); };
    return SkColorSetARGB(a, un((p >> 16) & 0xFF), un((p >> 8) & 0xFF), un(p & 0xFF));
}
