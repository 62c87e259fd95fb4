// Settings of the document commands.
#pragma once

#include "Preferences/PrefObject.h"

namespace QZPrefs {
// "ImageResample/NoiseReduction" and "ImageResample/ResampleMode".
extern CAppPrefObject<int> ImageResampleNoiseReduction;
extern CAppPrefObject<int> ImageResampleMode;
}  // namespace QZPrefs
