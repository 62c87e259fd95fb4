/*
 * Defines the outline setting, constructed with true as its last argument.
 */
#include "AppFunctionalCore/PickDisplay/PickDisplayPreferences.h"

namespace QZPrefs::PickDisplay {
CAppPrefObject<bool> DottedSelectionOutline(L"Display", L"DottedSelectionOutline", true);
}  // namespace QZPrefs::PickDisplay
