/*
 * Rewrites pixels in place to look like grey, two-level, paletted or duotone output. Each pixel is
 * converted on its own and repacked with its old alpha. The palette conversion treats the channels
 * separately, while the others start from the grey level.
 */
#include "Raster/BitmapModes.h"

#include <algorithm>
#include <cmath>

namespace BitmapModes {

namespace {

int Channel(std::uint32_t pixel, int shift) { return int((pixel >> shift) & 0xFF); }

// Only the low byte of alphaOf is used, so callers can pass the whole old pixel.
std::uint32_t Pixel(int r, int g, int b, std::uint32_t alphaOf) {
    return (std::uint32_t(r) << 24) | (std::uint32_t(g) << 16) | (std::uint32_t(b) << 8) | (alphaOf & 0xFF);
}

}  // namespace

int GreyLevel(std::uint32_t pixel) {
    // The weights add up to 1 and the 0.5 rounds to nearest: pure red gives 76.245 + 0.5, cut to
    // 76.
    return int(0.299 * Channel(pixel, 24) + 0.587 * Channel(pixel, 16) + 0.114 * Channel(pixel, 8) + 0.5);
}

void ToGrey(Pixels& pixels) {
    for (std::uint32_t& p : pixels) {
        const int level = GreyLevel(p);
        p = Pixel(level, level, level, p);
    }
}

void ToBlackAndWhite(Pixels& pixels, int threshold) {
    for (std::uint32_t& p : pixels) {
        // A threshold of 0 or less turns everything white, one above 255 everything black.
        const int level = GreyLevel(p) >= threshold ? 255 : 0;
        p = Pixel(level, level, level, p);
    }
}

void ToPaletted(Pixels& pixels, int colours) {
    if (colours <= 0 || colours > 256) colours = 256;
    // Looks for the largest cube within the palette: 256 colours give 6 levels, as 216 fits and
    // 343 does not. Starting at 2 keeps the divisor levels - 1 above zero.
    int levels = 2;
    while ((levels + 1) * (levels + 1) * (levels + 1) <= colours) ++levels;
    const auto quantise = [levels](int v) {
        // With 6 levels, 100 becomes step 2 (1.96 rounded) and returns as 102.
        const int step = int(std::lround(v * (levels - 1) / 255.0));
        return int(std::lround(step * 255.0 / (levels - 1)));
    };
    for (std::uint32_t& p : pixels)
        p = Pixel(quantise(Channel(p, 24)), quantise(Channel(p, 16)), quantise(Channel(p, 8)), p);
}

void ToDuotone(Pixels& pixels, const DuotoneRecord& duotone) {
    for (std::uint32_t& p : pixels) {
        const double dark = 1.0 - GreyLevel(p) / 255.0;
        int rgb[3];
        for (int i = 0; i < 3; ++i) {
            const int shift = 16 - 8 * i;
            // Each ink takes away what it does not reflect, the second at half strength.
            const double ink1 = ((duotone.ink1 >> shift) & 0xFF) / 255.0, ink2 = ((duotone.ink2 >> shift) & 0xFF) / 255.0;
            // White has dark 0 and stays white. At dark 1, a channel with ink1 full and ink2 zero
            // reflects 1 × 0.5, stored as 128.
            const double reflected = (1.0 - dark * (1.0 - ink1)) * (1.0 - 0.5 * dark * (1.0 - ink2));
            rgb[i] = std::clamp(int(std::lround(reflected * 255.0)), 0, 255);
        }
        p = Pixel(rgb[0], rgb[1], rgb[2], p);
    }
}

}  // namespace BitmapModes
