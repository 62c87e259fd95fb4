// Comparing colours as the colour library compares them:
// the same model and the same values (named colours: the same name and
// tint), whatever the spare components hold.
#pragma once

#include "Colour/ColorSpec.h"

class WClrConvert {
public:
    static bool ColorsAreSame(const CLR_COLORSPEC& a, const CLR_COLORSPEC& b);
};
