// Conversions of 8-bit colours between the colour models plug-ins use.
// RGB is the common ground; the others are computed from it and back with
// the plain formulas (no colour profiles).
#pragma once

#include <array>
#include <cstdint>

namespace PluginColourModels {

// The models, numbered as the interface's colour spaces.
enum Space : int { RGB = 0, HSB = 1, CMYK = 2, Lab = 3, Gray = 4, HSL = 5, XYZ = 6 };

// Components: RGB red, green, blue; HSB hue (0-359), saturation, brightness;
// CMYK ink amounts; Lab L, a, b on 0-255 scales (a and b offset by 128);
// gray the gray value; HSL hue, saturation, lightness; XYZ 0-255 scales.
using Components = std::array<int, 4>;

bool IsValidSpace(int space) noexcept;
// RGB of components in a space, and components of RGB in a space.
Components ToRGB(int space, const Components& components) noexcept;
Components FromRGB(int space, const Components& rgb) noexcept;
inline Components Convert(int from, int to, const Components& components) noexcept {
    return FromRGB(to, ToRGB(from, components));
}

}  // namespace PluginColourModels
