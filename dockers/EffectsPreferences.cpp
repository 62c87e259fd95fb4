/*
 * Defines the effect dialogs' automatic preview setting, 0 by default.
 */
#include "dockers/EffectsPreferences.h"

namespace QZPrefs {
CAppPrefObject<int> EffectsDialogAutoPreviewMode(L"Effects", L"DialogAutoPreviewMode", 0);
}  // namespace QZPrefs
