/*
 * Defines the setting that swaps Shift and Ctrl, starting false.
 */
#include "services/Preferences/ModifierPreferences.h"

namespace QZPrefs {
CAppPrefObject<bool> SwapShiftAndCtrl(L"Application", L"SwapShiftAndCtrl", false);
}  // namespace QZPrefs
