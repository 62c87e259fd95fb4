/*
 * Turns the caller's limits into probe options, allowing five redirects and an ftp log-in, and
 * accepts no result but Reachable.
 */
#include "AppFunctionalCore/Links/UrlReachability.h"

#include "Internet/UrlProbe.h"

bool IsUrlReachable(const QvoString& url, const UrlCheckLimits& limits) {
    Internet::ProbeOptions options;
    options.connectTimeoutMs = limits.connectTimeoutMs;
    options.timeoutMs = limits.totalTimeoutMs;
    options.maxRedirects = 5;
    options.ftpLogIn = true;
    return Internet::ProbeUrl(url.ToUtf8(), options) == Internet::ProbeResult::Reachable;
}
