// Bitmap colour modes: their numbers, the settings records the bitmap
// dialogs and the conversion steps exchange, and the conversions of 32-bit
// pixels (0xRRGGBBAA) that keep the appearance of a mode. Alpha is kept.
#pragma once

#include <cstdint>
#include <vector>

namespace BitmapModes {

// Colour modes a bitmap is kept in.
inline constexpr int kRgb = 1, kCmyk = 3, kGrey = 5, kBlackWhite = 6, kPaletted = 10, kLab = 11;
// Conversions that take settings: paletted, duotone, black and white.
inline constexpr int kToPaletted = 74, kToDuotone = 130, kToBlackWhite = 131;

// The black-and-white settings (40 bytes, as the dialog exchanges them).
struct BlackAndWhiteRecord {
    std::int32_t method = 1, dither = 1, screenAngle = 45, screenType = 2;
    std::int32_t threshold = 128;  // grey levels at or above it turn white
    std::int32_t intensity = 100;
    std::int32_t documentPreference = 0;
    std::int32_t padding = 0;
    double resolution = 0;  // dots per inch as sized on the page
};
static_assert(sizeof(BlackAndWhiteRecord) == 40);

// The paletted settings: how many colours the palette holds (0: 256).
struct PalettedRecord {
    int colours = 0;
};

// A duotone: two inks (0xRRGGBB) printed over white, the second at half
// strength.
struct DuotoneRecord {
    std::uint32_t ink1 = 0x000000, ink2 = 0x808080;
};

// The resample settings (eleven 32-bit fields, as the dialog exchanges them).
struct ResampleRecord {
    std::int32_t width = 0, height = 0;  // pixels
    std::int32_t dpiX = 0, dpiY = 0;
    std::int32_t documentPreference = 0;
    std::int32_t bitsPerPlane = 0;
    std::int32_t maintainRatio = 0, antiAlias = 0;
    std::int32_t mode = 0;            // 0 good, 1 best, 2 fast
    std::int32_t noiseReduction = 0;  // -1 to 3
    std::int32_t reserved = 0;
};
static_assert(sizeof(ResampleRecord) == 44);

using Pixels = std::vector<std::uint32_t>;

// The grey level of a pixel (0 to 255).
int GreyLevel(std::uint32_t pixel);
void ToGrey(Pixels& pixels);
void ToBlackAndWhite(Pixels& pixels, int threshold);
// Each channel on an even scale with as many levels as the palette allows.
void ToPaletted(Pixels& pixels, int colours);
void ToDuotone(Pixels& pixels, const DuotoneRecord& duotone);

}  // namespace BitmapModes
