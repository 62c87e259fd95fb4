// The welcome screen and the preference that chooses what the user sees
// first when the application starts without files.
#pragma once

#include "Strings/QvoString.h"
#include "Preferences/PrefObject.h"

namespace WelcomeScreen {

// "StartUpInitialAction": 0 welcome screen, 1 new document, 2 open a
// document, 3 the most recent file, 4 new from template.
CAppPrefObject<int>& StartUpInitialAction();

// Shows the welcome screen in the data context; `text` is handed to it
// (a download parameter or empty). Headless, it records that it was shown.
void ShowWelcomeScreen(void* dataContext, int mode, const QvoString& text);

int TimesShown();
QvoString LastShownText();

}  // namespace WelcomeScreen
