/*
 * Defines the two preferences, with an empty JSON object and true as defaults.
 */
#include "AppFunctionalCore/Preferences/ObjectManagerPreferences.h"

namespace QZPrefs {
CAppPrefObject<Json::Object> FindFileList(L"FindFileList", L"List", Json::Object());
CAppPrefObject<bool> DupOffsetPrompt(L"Editing", L"DupOffsetPrompt", true);
}  // namespace QZPrefs
