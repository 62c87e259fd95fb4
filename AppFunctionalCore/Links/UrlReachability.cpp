#include "AppFunctionalCore/Links/UrlReachability.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string>

namespace {

enum class Service { Other, Web, FileTransfer };

struct UrlHandleDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct EasyHandleDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct CurlString {
    char* text = nullptr;
    ~CurlString() { curl_free(text); }
};

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Service ServiceOf(const std::string& scheme) {
    if (scheme == "http" || scheme == "https") return Service::Web;
    if (scheme == "ftp") return Service::FileTransfer;
    return Service::Other;
}

// Discards anything a server sends back.
size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

}  // namespace

bool IsUrlReachable(const QvoString& url, const UrlCheckLimits& limits) {
    InitialiseCurlOnce();
    std::unique_ptr<CURLU, UrlHandleDeleter> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.ToUtf8().c_str(), 0) != CURLUE_OK) return false;
    CurlString scheme, host;
    if (curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme.text, 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host.text, 0) != CURLUE_OK || !*host.text)
        return false;
    const Service service = ServiceOf(scheme.text);
    if (service == Service::Other) return false;
    // Web checks go without the address's credentials: a link in a drawing
    // must not hand a password to whatever server it names.
    if (service == Service::Web) {
        curl_url_set(parsed.get(), CURLUPART_USER, nullptr, 0);
        curl_url_set(parsed.get(), CURLUPART_PASSWORD, nullptr, 0);
    }
    // The fragment never goes to a server.
    curl_url_set(parsed.get(), CURLUPART_FRAGMENT, nullptr, 0);
    CurlString target;
    if (curl_url_get(parsed.get(), CURLUPART_URL, &target.text, 0) != CURLUE_OK) return false;

    std::unique_ptr<CURL, EasyHandleDeleter> easy(curl_easy_init());
    if (!easy) return false;
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, target.text);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, DiscardBody);
    curl_easy_setopt(handle, CURLOPT_PROXY, "");
    if (service == Service::Web) {
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
        // Redirects are followed as a browser would, to web addresses only,
        // and never with credentials.
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, nullptr);
        if (curl_easy_perform(handle) != CURLE_OK) return false;
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        return status >= 200 && status <= 299;
    }
    // File transfer: the connection counts once the log-in is accepted.
    curl_easy_setopt(handle, CURLOPT_CONNECT_ONLY, 1L);
    return curl_easy_perform(handle) == CURLE_OK;
}
