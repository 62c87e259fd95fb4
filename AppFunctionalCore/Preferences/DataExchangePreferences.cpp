/*
 * Defines the data-exchange preference for bitmap transformations, with true as its default.
 */
#include "AppFunctionalCore/Preferences/DataExchangePreferences.h"

namespace QZPrefs {
CAppPrefObject<bool> KeepBitmapTransformsAfterEdit(L"Bitmaps", L"KeepBitmapTransformsAfterEdit", true);
}  // namespace QZPrefs
