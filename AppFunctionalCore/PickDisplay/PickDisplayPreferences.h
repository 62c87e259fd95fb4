// Settings of the selection's display over the views.
#pragma once

#include "Preferences/PrefObject.h"

namespace QZPrefs::PickDisplay {
// The dotted outline around the objects the pointer highlights.
extern CAppPrefObject<bool> DottedSelectionOutline;
}  // namespace QZPrefs::PickDisplay
