// Settings read when documents are made and opened.
#pragma once

#include "Preferences/PrefObject.h"

namespace QZPrefs {
// "New Documents Settings Dialog/UseDefaultPresetOnLaunch".
extern CAppPrefObject<bool> UseDefaultPresetOnLaunch;
// "QZDoc Pref Settings/KeepDesktopObjectsOnLayer".
extern CAppPrefObject<int> KeepDesktopObjectsOnLayer;
// "Styles/RepairStylesOnOpen".
extern CAppPrefObject<int> RepairStylesOnOpen;
}  // namespace QZPrefs
