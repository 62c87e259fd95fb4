/*
 * Defines the start-up action preference, created with 0, the welcome screen.
 */
#include "AppFrameWork/QZApp/WelcomeScreenPreferences.h"

namespace QZPrefs {
CAppPrefObject<int> StartUpInitialAction(L"WelcomeScreen", L"StartUpInitialAction", 0);
}  // namespace QZPrefs
