// Settings of the cloud document client. The service addresses, the client
// credential and the sign-in mode belong to the deployment: none has a
// built-in value, and the client does nothing useful until they are set.
#pragma once

#include "Preferences/PrefObject.h"

namespace QZPrefs {
// "Cloud/Ryx": the name of the service environment in use (hidden setting).
extern CSecretAppPrefObject<QvoString> CloudEnvironment;
// The service's REST root and the web application's share page, one per
// environment (0 trunk, 1 staging, 2 beta, 3 production); https, ending in "/".
extern CSecretAppPrefObject<QvoString> CloudServiceUrls[4];
extern CSecretAppPrefObject<QvoString> CloudWebAppUrls[4];
// "Basic <base64>": identifies the application to the service.
extern CSecretAppPrefObject<QvoString> CloudClientCredential;
// On: users sign in through their organisation's page instead of a password.
extern CSecretAppPrefObject<bool> CloudCorporateMode;
// A certificate file trusted besides the system's (a private deployment's CA).
extern CSecretAppPrefObject<QvoString> CloudCaFile;
}  // namespace QZPrefs
