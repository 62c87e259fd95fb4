// The application's default colour model and the colours the colour docker
// starts with under it.
#pragma once

#include "Colour/ColorSpec.h"
#include "Preferences/PrefObject.h"

namespace QZPrefs {
// "Colour/DefaultColorModel": "RGB" or "CMYK" (any other text counts as RGB).
extern CAppPrefObject<QvoString> DefaultColorModel;
}  // namespace QZPrefs

// True when the default colour model is CMYK.
bool IsDefaultColorModelCmyk();
// White and black in the default colour model: the fill and outline colours
// the docker's selector starts with.
CLR_COLORSPEC DefaultDockerFillColor();
CLR_COLORSPEC DefaultDockerOutlineColor();
