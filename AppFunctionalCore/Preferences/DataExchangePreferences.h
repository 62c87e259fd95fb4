// Settings of data exchange with other programs.
#pragma once

#include "Preferences/PrefObject.h"

namespace QZPrefs {
// "Bitmaps/KeepBitmapTransformsAfterEdit": keep a bitmap's transformation
// when it comes back from an external editor.
extern CAppPrefObject<bool> KeepBitmapTransformsAfterEdit;
}  // namespace QZPrefs
