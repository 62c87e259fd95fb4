// Settings of the asset manager docker.
#pragma once

#include "Preferences/PrefObject.h"

namespace QZPrefs {
// "AssetManagerOpen/FirstOpen": the asset manager has not been opened yet.
extern CAppPrefObject<bool> AssetManagerFirstOpen;
}  // namespace QZPrefs
