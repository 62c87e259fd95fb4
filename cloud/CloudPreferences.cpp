#include "cloud/CloudPreferences.h"

namespace QZPrefs {
CSecretAppPrefObject<QvoString> CloudEnvironment(L"Cloud", L"Ryx", QvoString(L"PROD"));
}  // namespace QZPrefs
