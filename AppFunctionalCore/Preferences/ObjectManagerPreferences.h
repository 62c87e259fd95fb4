// Settings of the object manager and object duplication.
#pragma once

#include "Preferences/PrefObject.h"
#include "Utilities/Json.h"

namespace QZPrefs {
// "FindFileList/List": the object manager's file list, a JSON object.
extern CAppPrefObject<Json::Object> FindFileList;
// "Editing/DupOffsetPrompt".
extern CAppPrefObject<bool> DupOffsetPrompt;
}  // namespace QZPrefs
