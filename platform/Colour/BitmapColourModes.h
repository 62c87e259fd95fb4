// The appearance of 32-bit pixels (0xRRGGBBAA) kept in CMYK or Lab: each
// colour is taken into the mode and shown again through the colour
// context's profiles (Little CMS). Alpha is kept.
#pragma once

#include <cstdint>
#include <vector>

#include "Colour/ColorContext.h"

namespace BitmapColourModes {

void ShowAsCmyk(std::vector<std::uint32_t>& pixels, const ColorContext& context);
void ShowAsLab(std::vector<std::uint32_t>& pixels, const ColorContext& context);

}  // namespace BitmapColourModes
