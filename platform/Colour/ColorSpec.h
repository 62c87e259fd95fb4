// A colour: a colour model, its components and, for spot and
// palette colours, the colour's name.
#pragma once

#include <array>
#include <cstdint>

#include "Strings/QvoString.h"

// Components of each model, in this order:
//   CMYK (2): cyan, magenta, yellow, black, 0-100      CMY (3): 0-255
//   RGB (5): red, green, blue, 0-255                   HSB (6): hue 0-360, saturation, brightness 0-100
//   HLS (7): hue 0-360, lightness, saturation 0-100    grey (9): level 0-255
//   CMYK255 (17): cyan, magenta, yellow, black, 0-255  Lab (18): L 0-100, a and b -128-127
//   YIQ (11): luma 0-255, in-phase -152-152, quadrature -134-134
//   registration (20): none                            spot (25) and palette (26): the named colour's
//                                                      tint 0-100 and, as components 1-4, its CMYK
enum CLR_MODEL : int32_t {
    CLR_MODEL_NONE = 0,
    CLR_MODEL_CMYK = 2,
    CLR_MODEL_CMY = 3,
    CLR_MODEL_RGB = 5,
    CLR_MODEL_HSB = 6,
    CLR_MODEL_HLS = 7,
    CLR_MODEL_GREY = 9,
    CLR_MODEL_YIQ = 11,
    CLR_MODEL_CMYK255 = 17,
    CLR_MODEL_LAB = 18,
    CLR_MODEL_REGISTRATION = 20,
    CLR_MODEL_SPOT = 25,
    CLR_MODEL_PALETTE = 26,
};

struct CLR_COLORSPEC {
    CLR_MODEL model = CLR_MODEL_NONE;
    std::array<int32_t, 5> components{};
    QvoString name;  // spot and palette colours

    bool IsCMYK() const noexcept { return model == CLR_MODEL_CMYK || model == CLR_MODEL_CMYK255; }
    friend bool operator==(const CLR_COLORSPEC&, const CLR_COLORSPEC&) = default;
};

inline CLR_COLORSPEC MakeRgbColorSpec(uint8_t red, uint8_t green, uint8_t blue) {
    CLR_COLORSPEC clr;
    clr.model = CLR_MODEL_RGB;
    clr.components = {red, green, blue, 0, 0};
    return clr;
}

// 0xRRGGBB as an RGB colour.
inline CLR_COLORSPEC MakeRgbColorSpec(uint32_t rgb) {
    return MakeRgbColorSpec(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb));
}

inline CLR_COLORSPEC MakeCmykColorSpec(int cyan, int magenta, int yellow, int black) {
    CLR_COLORSPEC clr;
    clr.model = CLR_MODEL_CMYK;
    clr.components = {cyan, magenta, yellow, black, 0};
    return clr;
}

// 0xRRGGBB of a colour by the models' plain formulas, for callers
// without a colour context; 0 for no model. Display colours go through the
// colour context's profiles instead (ColorConverter).
uint32_t ColorToRgb(const CLR_COLORSPEC& clr);
// The same as a device colour (0x00BBGGRR), as pens and brushes take it.
inline uint32_t ColorToColorRef(const CLR_COLORSPEC& clr) {
    const uint32_t rgb = ColorToRgb(clr);
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}
