// Whether Shift and Ctrl trade their meanings for the commands that ask
// which modifier is down.
#pragma once

#include "Preferences/PrefObject.h"

namespace QZPrefs {
// "Application/SwapShiftAndCtrl".
extern CAppPrefObject<bool> SwapShiftAndCtrl;
}  // namespace QZPrefs
