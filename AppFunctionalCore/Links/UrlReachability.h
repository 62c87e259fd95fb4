// Tells whether a link's address answers, for the link checker's worker
// thread. Nothing is downloaded: a web address gets a HEAD request whose
// status is read, a file-transfer address only a log-in. Every call uses
// its own connection objects, so several may run at once.
#pragma once

#include "Strings/QvoString.h"

// How long a check may wait. A silent server must not hold the checker's
// thread, so both limits always apply.
struct UrlCheckLimits {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 20000;
};

// True when an http or https address answers 200 to 299, or an ftp address
// accepts the log-in with the address's user name and password. False for
// an address that does not parse, any other service, a refused or silent
// server. Web requests never carry the address's user name or password.
bool IsUrlReachable(const QvoString& url, const UrlCheckLimits& limits = {});
