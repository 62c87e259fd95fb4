// Settings of the view's pointer feedback.
#pragma once

#include "Preferences/PrefObject.h"

namespace QZPrefs::ViewTools {
// The cross-hair cursor in place of the pointer over the views.
extern CAppPrefObject<bool> CrossHairCursor;
}  // namespace QZPrefs::ViewTools
