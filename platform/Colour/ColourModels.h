// The words of the colour models, with each model's component count and
// every component's range: one table for every text that names a model
// (the colour text form, the native file).
#pragma once

#include "Colour/ColorSpec.h"

struct ColourModelWord {
    CLR_MODEL model;
    const char* text;
    int count;
    int low[5], high[5];
};

inline constexpr ColourModelWord kColourModelWords[] = {
    {CLR_MODEL_NONE, "none", 0, {}, {}},
    {CLR_MODEL_CMYK, "cmyk", 4, {0, 0, 0, 0}, {100, 100, 100, 100}},
    {CLR_MODEL_CMY, "cmy", 3, {0, 0, 0}, {255, 255, 255}},
    {CLR_MODEL_RGB, "rgb", 3, {0, 0, 0}, {255, 255, 255}},
    {CLR_MODEL_HSB, "hsb", 3, {0, 0, 0}, {360, 100, 100}},
    {CLR_MODEL_HLS, "hls", 3, {0, 0, 0}, {360, 100, 100}},
    {CLR_MODEL_GREY, "grey", 1, {0}, {255}},
    {CLR_MODEL_CMYK255, "cmyk255", 4, {0, 0, 0, 0}, {255, 255, 255, 255}},
    {CLR_MODEL_LAB, "lab", 3, {0, -128, -128}, {100, 127, 127}},
    {CLR_MODEL_YIQ, "yiq", 3, {0, -152, -134}, {255, 152, 134}},
    {CLR_MODEL_REGISTRATION, "registration", 0, {}, {}},
    {CLR_MODEL_SPOT, "spot", 5, {0, 0, 0, 0, 0}, {100, 100, 100, 100, 100}},
    {CLR_MODEL_PALETTE, "palette", 5, {0, 0, 0, 0, 0}, {100, 100, 100, 100, 100}},
};
