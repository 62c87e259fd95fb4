// The parameter records of the bitmap colour-mode conversion and the
// resample steps (their performers: BitmapModePerformers.h).
#pragma once

#include <cstdint>
#include <vector>

#include "Raster/BitmapModes.h"
#include "Win32/Guid.h"

namespace TransactionIid {
inline constexpr GUID kBmpConvFx{0x5B0E2A61, 0x3C1D, 0x4E0A, {0x9A, 0x51, 0x6E, 0x2F, 0x11, 0x7C, 0x40, 0x01}};
inline constexpr GUID kBitmapUpdateFromLink{0x5B0E2A63, 0x3C1D, 0x4E0A, {0x9A, 0x51, 0x6E, 0x2F, 0x11, 0x7C, 0x40, 0x01}};
inline constexpr GUID kBitmapResample{0x5B0E2A62, 0x3C1D, 0x4E0A, {0x9A, 0x51, 0x6E, 0x2F, 0x11, 0x7C, 0x40, 0x01}};
}  // namespace TransactionIid

// The selected embedded bitmaps take a colour mode (BitmapModes numbers or
// conversions); only the record of the conversion is read.
struct BitmapConvertValues {
    int mode = BitmapModes::kRgb;
    BitmapModes::BlackAndWhiteRecord blackAndWhite;
    BitmapModes::PalettedRecord paletted;
    BitmapModes::DuotoneRecord duotone;
};

// The selected embedded bitmap takes the record's pixel size and resolution.
struct BitmapResampleValues {
    BitmapModes::ResampleRecord record;
};

// The one selected linked bitmap takes the pixels read from its file (its
// box kept).
struct BitmapLinkUpdateValues {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBBAA, width x height
};
