// Where the personal sign-in's authorization value is kept: the desktop's
// secret store when a Secret Service answers on the session bus, else this
// process's memory only (it ends with the session). It never goes to the
// settings files, the registry file or a log.
#pragma once

#include "Strings/QvoString.h"

namespace CloudSessionStore {

QvoString Get();
// An empty value forgets the kept one (in the secret store too).
void Set(const QvoString& value);
// True when the last Get or Set reached a Secret Service.
bool UsesSecretService();

}  // namespace CloudSessionStore
