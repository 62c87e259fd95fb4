#include "Internet/UrlProbe.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace Internet {
namespace {

void InitialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;

std::string Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return {};
    std::string value(text);
    curl_free(text);
    return value;
}

// Bodies are never wanted: the first byte ends the transfer.
size_t RefuseBody(char*, size_t, size_t, void*) { return 0; }

void SetCommonOptions(CURL* easy, const std::string& url, const ProbeOptions& options) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options.timeoutMs);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, RefuseBody);
}

// The final status of a request; 0 when no answer came.
long Request(const std::string& url, const ProbeOptions& options, bool head) {
    EasyHandle easy(curl_easy_init());
    if (!easy) return 0;
    SetCommonOptions(easy.get(), url, options);
    curl_easy_setopt(easy.get(), CURLOPT_NOBODY, head ? 1L : 0L);
    const CURLcode result = curl_easy_perform(easy.get());
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // A refused body still carried its status line.
    if (result != CURLE_OK && result != CURLE_WRITE_ERROR) return 0;
    return status;
}

}  // namespace

std::string StripUrlCredentials(const std::string& url) {
    InitialiseOnce();
    UrlHandle handle(curl_url());
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    curl_url_set(handle.get(), CURLUPART_USER, nullptr, 0);
    curl_url_set(handle.get(), CURLUPART_PASSWORD, nullptr, 0);
    curl_url_set(handle.get(), CURLUPART_OPTIONS, nullptr, 0);
    return Part(handle.get(), CURLUPART_URL);
}

ProbeResult ProbeUrl(const std::string& url, const ProbeOptions& options) {
    InitialiseOnce();
    UrlHandle handle(curl_url());
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return ProbeResult::Unsupported;
    const std::string scheme = Part(handle.get(), CURLUPART_SCHEME);
    const std::string clean = StripUrlCredentials(url);
    if (scheme == "ftp") {
        EasyHandle easy(curl_easy_init());
        if (!easy) return ProbeResult::Broken;
        SetCommonOptions(easy.get(), options.ftpLogIn ? url : clean, options);
        curl_easy_setopt(easy.get(), CURLOPT_CONNECT_ONLY, 1L);
        return curl_easy_perform(easy.get()) == CURLE_OK ? ProbeResult::Reachable : ProbeResult::Broken;
    }
    if (scheme != "http" && scheme != "https") return ProbeResult::Unsupported;
    long status = Request(clean, options, true);
    // Some servers refuse HEAD but answer GET: ask again before calling the link broken.
    if (status == 405 || status == 501) status = Request(clean, options, false);
    return status >= 200 && status < 400 ? ProbeResult::Reachable : ProbeResult::Broken;
}

}  // namespace Internet
