// The colour changes of tint lenses, pixel by pixel: what a lens of each
// tint mode makes of an RGB colour (0xRRGGBB) seen through it. The rate is
// in tenths of a percent (0 to 1000; brighten takes -1000 to 1000, the heat
// map's rate turns its palette); the colours are RGB too.
#pragma once

#include <cstdint>

struct TINT {
    int mode = 255;  // 255: no tint, colours pass unchanged
    int rate = 0;
    std::uint32_t color1 = 0, color2 = 0xFFFFFF;
};

void TNTSetTint(TINT& tint, std::uint32_t color1, int rate, int mode, std::uint32_t color2);
void TNTClearTint(TINT& tint);
std::uint32_t TNTApplyTintToRGB(const TINT& tint, std::uint32_t rgb);
