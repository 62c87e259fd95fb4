// The requests of the online document service: each builds its method, path,
// headers and JSON body, sends it synchronously (bounded in time and size,
// https only, certificates checked) and reads back what the callers need.
// authValue is the current authorization value: empty before sign-in, else
// the client credential, a comma and the session token.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Internet/HttpTransfer.h"

namespace CloudService {

inline constexpr const char* kDocumentType = "application/pxa";
inline constexpr const char* kThumbnailType = "image/jpeg";
inline constexpr const char* kJsonType = "application/json";

// The settings of the current environment, read afresh on each call.
std::string ServiceBaseUrl();
std::string WebAppBaseUrl();
std::string ClientCredential();
Internet::HttpOptions TransferOptions();
// The service base joined with the path ("" when no base is set).
std::string ServiceUrl(const std::string& path);
// Percent-encodes a value for a path segment or query value.
std::string EncodeComponent(const std::string& value);
// url + ("?" or "&") + key=encoded value.
std::string AppendQueryParam(const std::string& url, const std::string& key, const std::string& value);
// The decoded value of the query parameter, or empty.
std::string QueryParam(const std::string& url, const std::string& key);
// credential + "," + token.
std::string FormatAuthValue(const std::string& token);
// The text's top-level object (nesting bounded), or none.
std::optional<nlohmann::json> ParseObject(const std::string& text);
// A token fit for a header: printable, no separators that end a header.
bool IsHeaderSafe(const std::string& token);

// Online means the service's host answers (any status) within a few seconds.
bool ServiceAnswers();

// Content-Type (JSON, UTF-8), Accept (JSON), Authorization (authValue, or the
// credential alone when it is empty).
Internet::HttpHeaders StandardHeaders(const std::string& authValue);

struct FileRecord {
    std::string id, name, thumbnailUrl;
};
enum class ListOutcome { Failed, Unreadable, Listed };
struct FileList {
    ListOutcome outcome = ListOutcome::Failed;
    std::vector<FileRecord> files;
};
// Reading a list body: an array of records, entries without string "id" and
// "name" skipped; a non-array top level is an empty list.
FileList ReadFileList(const std::string& body);

struct SignInResult {
    long status = 0;
    std::string token;  // the "Authorization" answer header on status 200
};
SignInResult SignIn(const std::string& authValue, const std::string& email, std::string password);
bool ValidateSession(const std::string& authValue);
FileList ListFiles(const std::string& authValue);
std::optional<std::string> FileDownloadUrl(const std::string& authValue, const std::string& id);
std::optional<std::string> CreateFile(const std::string& authValue, const std::string& name);
struct UploadUrls {
    std::string document, thumbnail;
};
std::optional<UploadUrls> RequestUploadUrls(const std::string& authValue, const std::string& id);
bool Untrash(const std::string& authValue, const std::string& id);
bool Publish(const std::string& authValue, const std::string& id);
bool DeleteFile(const std::string& authValue, const std::string& id);
// The "link" of a share-link answer, or empty.
std::string CreateShareLink(const std::string& authValue, const std::string& id, const std::string& email);
// The page opened to share a file: the link, else the web application with
// "d" = id; "create_share" = "true" added. Empty when neither is https.
std::string SharePageUrl(const std::string& link, const std::string& id);

// PUT of a local file to an upload address; false without a request when the
// file does not exist.
bool PutFileToUrl(const std::string& url, const std::string& path, const std::string& contentType);
// GET of a transfer address into memory (thumbnails) or a file (documents).
std::optional<std::string> DownloadBytes(const std::string& url);
bool DownloadToFile(const std::string& url, const std::string& path);

// The corporate page's token exchanged: the returned "token" text ("" when
// not a string); empty optional when the answer is no object with "token".
std::optional<std::string> ExchangeCorporateToken(const std::string& pageToken);
// GET "user" with the session token ("_gvt=...") alone as authorization.
Internet::HttpResponse CorporateUser(const std::string& sessionToken);
// GET "logout" with the session token, so the server ends that session too.
long CorporateLogout(const std::string& sessionToken);
std::string CorporateSignInUrl(const std::string& language, const std::string& appName, const std::string& version);

}  // namespace CloudService
