/*
 * Defines one boolean preference, with true given as its default.
 */
#include "datasources/Preferences/AssetManagerPreferences.h"

namespace QZPrefs {
CAppPrefObject<bool> AssetManagerFirstOpen(L"AssetManagerOpen", L"FirstOpen", true);
}  // namespace QZPrefs
