// Bitmap pixels (0xRRGGBBAA, unpremultiplied) and cairo's image pixels
// (premultiplied 0xAARRGGBB in native order), each way.
#pragma once

#include <algorithm>
#include <cstdint>

inline std::uint32_t ToCairoPixel(std::uint32_t rgba) {
    const std::uint32_t a = rgba & 0xFF;
    const auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (pre(rgba >> 24) << 16) | (pre((rgba >> 16) & 0xFF) << 8) | pre((rgba >> 8) & 0xFF);
}

inline std::uint32_t FromCairoPixel(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 0) return 0;
    const auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (un((argb >> 16) & 0xFF) << 24) | (un((argb >> 8) & 0xFF) << 16) | (un(argb & 0xFF) << 8) | a;
}
