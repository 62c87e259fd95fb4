// Settings of the cloud document client.
#pragma once

#include "Preferences/PrefObject.h"

namespace QZPrefs {
// "Cloud/Ryx": the name of the service environment in use (hidden setting).
extern CSecretAppPrefObject<QvoString> CloudEnvironment;
}  // namespace QZPrefs
