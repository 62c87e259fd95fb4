// Comparing colours as the colour library compares them:
// the same model and the same values (named colours: the same name and
// tint), whatever the spare components hold.
#pragma once

#include "Colour/ColorSpec.h"

class WClrConvert {
public:
    static bool ColorsAreSame(const CLR_COLORSPEC& a, const CLR_COLORSPEC& b);
    // The colour in another model, by the models' plain formulas (through
    // RGB; CMYK values, and the CMYK of named colours, go to CMYK directly).
    // A colour without a model, or a target that is none or a named
    // colour, is given back as it is.
    static CLR_COLORSPEC ConvertColorSpec(const CLR_COLORSPEC& color, CLR_MODEL to);
};
