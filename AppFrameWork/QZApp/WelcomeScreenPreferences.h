// The welcome screen's setting of what the application shows first.
#pragma once

#include "Preferences/PrefObject.h"

namespace QZPrefs {
// "WelcomeScreen/StartUpInitialAction": 0 welcome screen, 1 new document
// through the dialog, 2 open dialog, 3 most recent file, 4 new from template.
extern CAppPrefObject<int> StartUpInitialAction;
}  // namespace QZPrefs
