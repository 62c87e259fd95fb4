// Settings of the effect dialogs.
#pragma once

#include "Preferences/PrefObject.h"

namespace QZPrefs {
// "Effects/DialogAutoPreviewMode".
extern CAppPrefObject<int> EffectsDialogAutoPreviewMode;
}  // namespace QZPrefs
