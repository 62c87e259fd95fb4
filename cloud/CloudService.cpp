/*
 * Talks to the online document service over HTTP. Calls to the service's own paths take their
 * address from ServiceUrl, while uploads and downloads use addresses handed in by the caller.
 * Requests go through Send, which applies the current settings and a size cap, except for the
 * reachability probe with its own time limits. Answers are reduced to a status, a flag, a string
 * or a list, so callers see failures as values. A new document needs CreateFile first, because its
 * id is what RequestUploadUrls, Untrash and Publish work on. The functions keep no state between
 * calls; the authorization value is passed in each time.
 */
#include "cloud/CloudService.h"

#include <curl/curl.h>

#include <filesystem>
#include <memory>

#include "Utilities/Json.h"
#include "cloud/CloudEnvironment.h"
#include "cloud/CloudPreferences.h"

namespace CloudService {
namespace {

// JSON answers are small; a larger one is refused before it is parsed.
constexpr std::uint64_t kMaxJsonBytes = 4u << 20;

using Internet::HttpRequest;
using Internet::HttpResponse;

std::string Utf8(const QvoString& text) { return text.ToUtf8(); }

// Options are rebuilt for each request, so a changed certificate file setting applies from the
// next one. Callers that expect more than a JSON answer must raise maxBytes themselves.
HttpResponse Send(HttpRequest request, std::uint64_t maxBytes = kMaxJsonBytes) {
    Internet::HttpOptions options = TransferOptions();
    options.maxBodyBytes = maxBytes;
    return Internet::SendHttpRequest(request, options);
}

// Common path of the JSON calls. A null body leaves the request body unset, and an empty authValue
// makes StandardHeaders fall back to the client credential.
HttpResponse SendJson(const std::string& method, const std::string& path, const std::string& authValue,
                      const nlohmann::json* body = nullptr) {
    HttpRequest request;
    request.method = method;
    request.url = ServiceUrl(path);
    request.headers = StandardHeaders(authValue);
    if (body) request.body = body->dump();
    return Send(std::move(request));
}

// For optional members: a missing or non-string member reads as "". Use RequiredString where
// absence has to count as failure.
std::string StringMember(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) return {};
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// None for an unsuccessful status, a body that is no object, or a member that is missing or not a
// string. A present but empty string is returned as it is, so callers that need text must check
// for it.
std::optional<std::string> RequiredString(const HttpResponse& response, const char* name) {
    if (!response.IsSuccessful()) return std::nullopt;
    const auto object = ParseObject(response.body);
    if (!object) return std::nullopt;
    const auto it = object->find(name);
    if (it == object->end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Encoding keeps the id within one path segment: "a/b" gives "file/a%2Fb", not a deeper path.
std::string FilePath(const std::string& id) { return "file/" + EncodeComponent(id); }

}  // namespace

std::optional<nlohmann::json> ParseObject(const std::string& text) {
    nlohmann::json value = Json::Parse(text);
    // Unparsable text arrives as a discarded value, which has to be ruled out along with arrays
    // and plain values.
    if (value.is_discarded() || !value.is_object()) return std::nullopt;
    return value;
}

std::string ServiceBaseUrl() { return Utf8(QZPrefs::CloudServiceUrls[GetCloudEnvironmentIndex()].GetValue()); }
std::string WebAppBaseUrl() { return Utf8(QZPrefs::CloudWebAppUrls[GetCloudEnvironmentIndex()].GetValue()); }
std::string ClientCredential() { return Utf8(QZPrefs::CloudClientCredential.GetValue()); }

Internet::HttpOptions TransferOptions() {
    Internet::HttpOptions options;
    options.caFile = Utf8(QZPrefs::CloudCaFile.GetValue());
    return options;
}

// Accepts a base with or without its final slash: one ending in "/api" and the path "user" give
// "/api/user". An unset base must stay "", since a bare path would look like an address to callers
// testing for empty.
std::string ServiceUrl(const std::string& path) {
    std::string base = ServiceBaseUrl();
    if (base.empty()) return {};
    if (base.back() != '/') base += '/';
    return base + path;
}

std::string EncodeComponent(const std::string& value) {
    // curl allocates the result, so it is copied and then released with curl_free. "a b&c" becomes
    // "a%20b%26c".
    char* encoded = curl_easy_escape(nullptr, value.data(), int(value.size()));
    if (!encoded) return {};
    std::string text(encoded);
    curl_free(encoded);
    return text;
}

// Inserts the parameter before any fragment, since text after "#" is not part of the query.
// "p?a=1#top" with key "d" and value "x y" gives "p?a=1&d=x%20y#top". It also works on relative
// paths, as CreateShareLink uses it.
std::string AppendQueryParam(const std::string& url, const std::string& key, const std::string& value) {
    const size_t hash = url.find('#');
    const std::string head = url.substr(0, hash);
    const std::string tail = hash == std::string::npos ? std::string() : url.substr(hash);
    // The zero character stands for no separator, when the text already ends in "?" or "&". The
    // back() calls are reached only after a "?" was found, so head is not empty there.
    const char separator = head.find('?') == std::string::npos ? '?' : (head.back() == '?' || head.back() == '&' ? '\0' : '&');
    std::string result = head;
    if (separator) result += separator;
    return result + EncodeComponent(key) + "=" + EncodeComponent(value) + tail;
}

// Returns the first pair whose name matches and that has an "=". The name is compared as written,
// without decoding, and a missing parameter cannot be told from an empty one.
std::string QueryParam(const std::string& url, const std::string& key) {
    const size_t question = url.find('?');
    if (question == std::string::npos) return {};
    std::string query = url.substr(question + 1);
    query = query.substr(0, query.find('#'));
    size_t start = 0;
    // Each round takes the text up to the next "&". For "a=1&d=x" the pairs start at 0 and 4;
    // after the last one start is 8, past the size of 7, which ends the loop.
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(start, end - start);
        const size_t equals = pair.find('=');
        if (pair.substr(0, equals) == key && equals != std::string::npos) {
            std::string raw = pair.substr(equals + 1);
            // Plus signs must become spaces before percent-decoding, or an encoded plus would be
            // lost too: "a+b%2Bc" has to give "a b+c".
            for (char& c : raw)
                if (c == '+') c = ' ';
            int length = 0;
            char* decoded = curl_easy_unescape(nullptr, raw.data(), int(raw.size()), &length);
            if (!decoded) return {};
            // Built with the explicit length, so a decoded zero byte does not cut the value short.
            std::string value(decoded, size_t(length));
            curl_free(decoded);
            return value;
        }
        start = end + 1;
    }
    return {};
}

std::string FormatAuthValue(const std::string& token) { return ClientCredential() + "," + token; }

// Refuses control characters, among them the carriage return and line feed that would end a header
// line. An empty token passes, so callers that need one must test for it separately.
bool IsHeaderSafe(const std::string& token) {
    // The loop variable must be unsigned: as a signed char, bytes from 0x80 up would be negative
    // and be refused as control characters.
    for (unsigned char c : token)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

bool ServiceAnswers() {
    HttpRequest request;
    request.url = ServiceBaseUrl();
    Internet::HttpOptions options = TransferOptions();
    options.connectTimeoutMs = 5000;
    options.timeoutMs = 10000;
    options.maxBodyBytes = kMaxJsonBytes;
    // Status 0 stands for no answer at all. An error status such as 404 still proves that the host
    // is reachable.
    return Internet::SendHttpRequest(request, options).status != 0;
}

Internet::HttpHeaders StandardHeaders(const std::string& authValue) {
    return {{"Content-Type", std::string(kJsonType) + "; charset=UTF-8"},
            {"Accept", kJsonType},
            {"Authorization", authValue.empty() ? ClientCredential() : authValue}};
}

// Sets Unreadable or Listed, never Failed; that outcome is the default ListFiles returns when the
// request itself did not succeed.
FileList ReadFileList(const std::string& body) {
    FileList list;
    const nlohmann::json value = Json::Parse(body);
    if (value.is_discarded()) {
        list.outcome = ListOutcome::Unreadable;
        return list;
    }
    list.outcome = ListOutcome::Listed;
    if (!value.is_array()) return list;
    for (const nlohmann::json& element : value) {
        if (!element.is_object()) continue;
        const auto id = element.find("id");
        const auto name = element.find("name");
        if (id == element.end() || !id->is_string() || name == element.end() || !name->is_string()) continue;
        // The thumbnail address is optional: without "url_t" the file is still listed, with an
        // empty address.
        list.files.push_back({id->get<std::string>(), name->get<std::string>(), StringMember(element, "url_t")});
    }
    return list;
}

// Before sign-in authValue is empty, so the request carries the client credential alone. The
// session token comes back in a response header, not in the body. A 200 with a missing or unusable
// token is reported as status 0, so status 200 guarantees a usable token.
SignInResult SignIn(const std::string& authValue, const std::string& email, std::string password) {
    nlohmann::json body = {{"login", email}, {"password", std::move(password)}};
    HttpRequest request;
    request.method = "POST";
    request.url = ServiceUrl("signin");
    request.headers = StandardHeaders(authValue);
    request.body = body.dump();
    body = nullptr;  // the password lives only in the request body
    const HttpResponse response = Send(std::move(request));
    SignInResult result{response.status, {}};
    if (response.status == 200) {
        result.token = response.Header("Authorization");
        // A token that would break the header it travels in is no token.
        if (result.token.empty() || !IsHeaderSafe(result.token)) result.status = 0;
    }
    return result;
}

// Only a plain 200 counts; any other status, including 0 for no answer, reads as not valid.
bool ValidateSession(const std::string& authValue) { return SendJson("GET", "user", authValue).status == 200; }

FileList ListFiles(const std::string& authValue) {
    const HttpResponse response =
        SendJson("GET", std::string("file?type=") + kDocumentType + "&sort=+name", authValue);
    // The default FileList has the outcome Failed, which keeps a failed request apart from an
    // account with no files.
    if (!response.IsSuccessful()) return {};
    return ReadFileList(response.body);
}

std::optional<std::string> FileDownloadUrl(const std::string& authValue, const std::string& id) {
    return RequiredString(SendJson("GET", FilePath(id), authValue), "url");
}

// The record is created with its trashed flag set, and Untrash is the call that clears it. The
// returned id is never empty.
std::optional<std::string> CreateFile(const std::string& authValue, const std::string& name) {
    const nlohmann::json body = {{"name", name}, {"type", kDocumentType}, {"trashed", true}};
    auto id = RequiredString(SendJson("POST", "file", authValue, &body), "id");
    // An empty id would turn later paths into "file/", which names no single file.
    if (id && id->empty()) return std::nullopt;
    return id;
}

// Both addresses come from one answer and are returned together or not at all, so a caller never
// holds half a pair.
std::optional<UploadUrls> RequestUploadUrls(const std::string& authValue, const std::string& id) {
    const nlohmann::json body = {{"type", kDocumentType}, {"type_t", kThumbnailType}};
    const HttpResponse response = SendJson("PUT", FilePath(id) + "/urls", authValue, &body);
    const auto document = RequiredString(response, "url");
    const auto thumbnail = RequiredString(response, "url_t");
    if (!document || !thumbnail) return std::nullopt;
    return UploadUrls{*document, *thumbnail};
}

bool Untrash(const std::string& authValue, const std::string& id) {
    const nlohmann::json body = {{"trashed", false}};
    return SendJson("PUT", FilePath(id), authValue, &body).IsSuccessful();
}

bool Publish(const std::string& authValue, const std::string& id) {
    return SendJson("POST", "realtime/" + EncodeComponent(id) + "/publish", authValue).IsSuccessful();
}

bool DeleteFile(const std::string& authValue, const std::string& id) {
    return SendJson("DELETE", FilePath(id), authValue).IsSuccessful();
}

// The id travels in the query and the email in the JSON body. Failure gives "", which SharePageUrl
// treats as having no link.
std::string CreateShareLink(const std::string& authValue, const std::string& id, const std::string& email) {
    const nlohmann::json body = {{"user", email}};
    return RequiredString(SendJson("POST", AppendQueryParam("magiclink/create", "d", id), authValue, &body), "link")
        .value_or(std::string());
}

std::string SharePageUrl(const std::string& link, const std::string& id) {
    // A link that is not https is dropped, and the page is built from the web application address
    // instead.
    std::string page = Internet::IsHttpsUrl(link) ? link : std::string();
    if (page.empty()) {
        const std::string web = WebAppBaseUrl();
        if (!Internet::IsHttpsUrl(web)) return {};
        page = AppendQueryParam(web, "d", id);
    }
    return AppendQueryParam(page, "create_share", "true");
}

// Sends no Authorization header, so the session token does not reach the upload address. The
// max-age of 31536000 seconds is 365 days.
bool PutFileToUrl(const std::string& url, const std::string& path, const std::string& contentType) {
    std::error_code error;
    // The error_code overload reports a bad path as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, error)) return false;
    HttpRequest request;
    request.method = "PUT";
    request.url = url;
    request.headers = {{"Cache-Control", "public,max-age=31536000"}, {"Content-Type", contentType}};
    request.bodyFile = path;
    return Send(std::move(request)).IsSuccessful();
}

// The body is held in memory, so it is capped at 16 MiB rather than the 4 MiB used for JSON.
std::optional<std::string> DownloadBytes(const std::string& url) {
    HttpRequest request;
    request.url = url;
    HttpResponse response = Send(std::move(request), 16u << 20);
    if (!response.IsSuccessful()) return std::nullopt;
    return std::move(response.body);
}

// The body goes to a file instead of memory, which is why the cap can be sixteen times the
// transfer default.
bool DownloadToFile(const std::string& url, const std::string& path) {
    HttpRequest request;
    request.url = url;
    request.responseFile = path;
    return Send(std::move(request), TransferOptions().maxBodyBytes * 16).IsSuccessful();
}

std::optional<std::string> ExchangeCorporateToken(const std::string& pageToken) {
    const nlohmann::json body = {{"token", pageToken}};
    HttpRequest request;
    request.method = "POST";
    request.url = ServiceUrl("v1/auth/token");
    request.body = body.dump();
    // The body has to be set before this line, because Content-Length is taken from its size.
    request.headers = {{"Content-Type", kJsonType}, {"Content-Length", std::to_string(request.body.size())}};
    const HttpResponse response = Send(std::move(request));
    const auto object = ParseObject(response.body);
    if (!object || !object->contains("token")) return std::nullopt;
    std::string token = StringMember(*object, "token");
    if (!IsHeaderSafe(token)) return std::nullopt;
    return token;
}

Internet::HttpResponse CorporateUser(const std::string& sessionToken) {
    HttpRequest request;
    request.url = ServiceUrl("user");
    // StandardHeaders is not used here: it would put the client credential in place of an empty
    // token, whereas this sends the token exactly as given.
    request.headers = {{"Content-Type", kJsonType}, {"Authorization", sessionToken}};
    return Send(std::move(request));
}

// An empty token sends the request without an Authorization header. Returns the raw status, 0 when
// nothing answered.
long CorporateLogout(const std::string& sessionToken) {
    HttpRequest request;
    request.url = ServiceUrl("logout");
    if (!sessionToken.empty()) request.headers = {{"Authorization", sessionToken}};
    return Send(std::move(request)).status;
}

std::string CorporateSignInUrl(const std::string& language, const std::string& appName, const std::string& version) {
    std::string url = ServiceUrl("v1/auth/corporate");
    // Tested before any parameter is added, since AppendQueryParam would turn "" into "?lang=..."
    // and hide the missing base.
    if (url.empty()) return {};
    url = AppendQueryParam(url, "lang", language);
    url = AppendQueryParam(url, "app_name", appName);
    return AppendQueryParam(url, "app_version", version);
}

}  // namespace CloudService
