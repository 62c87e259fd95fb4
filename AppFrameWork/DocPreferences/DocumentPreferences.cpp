/*
 * Gives each document setting its single definition, tying it to a section, a key and a default
 * value.
 */
#include "AppFrameWork/DocPreferences/DocumentPreferences.h"

namespace QZPrefs {
CAppPrefObject<bool> UseDefaultPresetOnLaunch(L"New Documents Settings Dialog", L"UseDefaultPresetOnLaunch", true);
CAppPrefObject<int> KeepDesktopObjectsOnLayer(L"QZDoc Pref Settings", L"KeepDesktopObjectsOnLayer", 1);
CAppPrefObject<int> RepairStylesOnOpen(L"Styles", L"RepairStylesOnOpen", 0);
}  // namespace QZPrefs
