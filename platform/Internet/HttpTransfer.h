// One synchronous HTTPS exchange: method, address, headers and a body (bytes
// or a local file) out; status, headers and a bounded body (kept in memory or
// written to a file) back. Certificates and host names are always checked,
// only https is spoken, redirects are not followed and every exchange has
// time-outs, so a silent server cannot hold the caller for ever.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Internet {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpOptions {
    long connectTimeoutMs = 10000;
    // The whole exchange; and a transfer slower than 1 byte/s for this long ends it.
    long timeoutMs = 120000;
    long stallTimeoutMs = 30000;
    std::uint64_t maxBodyBytes = 64ull << 20;
    std::string caFile;  // trusted besides the system's certificates; empty: none
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;      // sent when not empty (and no bodyFile)
    std::string bodyFile;  // a local file sent as the body, with its size as Content-Length
    std::string responseFile;  // when set, the body goes to this file instead of memory
};

struct HttpResponse {
    long status = 0;  // 0: no answer (refused, timed out, bad certificate, body too large...)
    HttpHeaders headers;
    std::string body;
    std::string error;  // why the exchange failed; empty when an answer came

    bool IsSuccessful() const { return status >= 200 && status < 300; }
    // The first header of that name (case ignored), or empty.
    std::string Header(const std::string& name) const;
};

// True for an absolute https address (scheme case ignored).
bool IsHttpsUrl(const std::string& url);

HttpResponse SendHttpRequest(const HttpRequest& request, const HttpOptions& options = {});

}  // namespace Internet
