// Comparing colours as the colour library compares them:
// the same model and the same values (named colours: the same name and
// tint), whatever the spare components hold.
#pragma once

#include "Colour/ColorSpec.h"

class WClrConvert {
public:
    static bool ColorsAreSame(const CLR_COLORSPEC& a, const CLR_COLORSPEC& b);
    // The colour in another model by the models' plain formulas (through
    // RGB, except between the two CMYK forms); unchanged in its own model
    // and for targets without components (none, registration, named).
    static CLR_COLORSPEC ConvertColorSpec(const CLR_COLORSPEC& colour, CLR_MODEL model);
};
