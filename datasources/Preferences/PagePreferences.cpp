/*
 * Defines one preference, held as an int and defaulting to 1.
 */
#include "datasources/Preferences/PagePreferences.h"

namespace QZPrefs::Page {
CAppPrefObject<int> ApplyToCurrentPage(L"Page", L"ApplyToCurrentPage", 1);
}  // namespace QZPrefs::Page
