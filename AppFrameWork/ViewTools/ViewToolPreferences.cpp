/*
 * Defines the cross-hair cursor's preference object, constructed with false.
 */
#include "AppFrameWork/ViewTools/ViewToolPreferences.h"

namespace QZPrefs::ViewTools {
CAppPrefObject<bool> CrossHairCursor(L"Display", L"CrossHairCursor", false);
}  // namespace QZPrefs::ViewTools
