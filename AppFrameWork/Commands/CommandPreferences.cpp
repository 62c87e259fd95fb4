/*
 * Defines the two stored resampling settings, with -1 and 0 as defaults.
 */
#include "AppFrameWork/Commands/CommandPreferences.h"

namespace QZPrefs {
CAppPrefObject<int> ImageResampleNoiseReduction(L"ImageResample", L"NoiseReduction", -1);
CAppPrefObject<int> ImageResampleMode(L"ImageResample", L"ResampleMode", 0);
}  // namespace QZPrefs
