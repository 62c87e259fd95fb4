// The application's dynamic-guide switches, beside the engine's snapping
// preferences in the store's section "Snapping": the angle and distance
// tips, guides along segments, tick marks and their spacing.
#pragma once

#include "Preferences/PrefObject.h"

namespace AppPrefs {
extern CAppPrefObject<bool> PrefDynamicGuideAngleTip;
extern CAppPrefObject<bool> PrefDynamicGuideDistanceTip;
extern CAppPrefObject<bool> PrefExtendAlongSegment;
extern CAppPrefObject<bool> PrefDynamicTicks;
// Internal units between two ticks along a guide.
extern CAppPrefObject<double> PrefTickSpacing;
}  // namespace AppPrefs
