// Whether an internet address answers: an http or https address a HEAD
// request (redirects followed a few times), an ftp address a connection.
// Other schemes are never contacted, web requests never carry the
// address's own user name and password, and certificates are checked.
#pragma once

#include <string>

namespace Internet {

enum class ProbeResult { Reachable, Broken, Unsupported };

struct ProbeOptions {
    long connectTimeoutMs = 3000;
    long timeoutMs = 8000;
    long maxRedirects = 3;
    std::string caFile;  // trusted besides the system's certificates; empty: none
    // An ftp address counts only once the server accepts the log-in with the
    // address's own user name and password; otherwise they are never sent.
    bool ftpLogIn = false;
};

ProbeResult ProbeUrl(const std::string& url, const ProbeOptions& options = {});
// The address without a user name and password; empty when it is no address.
std::string StripUrlCredentials(const std::string& url);

}  // namespace Internet
