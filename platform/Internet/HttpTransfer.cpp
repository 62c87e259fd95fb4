#include "Internet/HttpTransfer.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>

namespace Internet {
namespace {

void InitialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

struct Sink {
    HttpResponse* response;
    std::FILE* file;
    std::uint64_t limit;
    std::uint64_t received = 0;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    Sink& sink = *static_cast<Sink*>(user);
    const size_t bytes = size * count;
    sink.received += bytes;
    if (sink.received > sink.limit) return 0;  // ends the exchange as a write error
    if (sink.file) return std::fwrite(data, 1, bytes, sink.file);
    sink.response->body.append(data, bytes);
    return bytes;
}

size_t ReadHeader(char* data, size_t size, size_t count, void* user) {
    auto& response = *static_cast<HttpResponse*>(user);
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.rfind("HTTP/", 0) == 0) response.headers.clear();  // a new answer (after 100 Continue)
    const size_t colon = line.find(':');
    if (colon != std::string::npos) {
        size_t start = colon + 1;
        while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
        response.headers.emplace_back(line.substr(0, colon), line.substr(start));
    }
    return size * count;
}

size_t ReadFileBody(char* buffer, size_t size, size_t count, void* user) {
    return std::fread(buffer, 1, size * count, static_cast<std::FILE*>(user));
}

}  // namespace

std::string HttpResponse::Header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    return {};
}

bool IsHttpsUrl(const std::string& url) { return url.size() > 8 && strncasecmp(url.c_str(), "https://", 8) == 0; }

HttpResponse SendHttpRequest(const HttpRequest& request, const HttpOptions& options) {
    InitialiseOnce();
    HttpResponse response;
    if (!IsHttpsUrl(request.url)) {
        response.error = "not an https address";
        return response;
    }
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) {
        response.error = "no transfer handle";
        return response;
    }
    CURL* e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, options.timeoutMs);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, std::max(1L, options.stallTimeoutMs / 1000));
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options.caFile.c_str());

    std::unique_ptr<curl_slist, ListDeleter> headers;
    auto addHeader = [&headers](const std::string& line) {
        curl_slist* list = curl_slist_append(headers.get(), line.c_str());
        if (list) {
            headers.release();
            headers.reset(list);
        }
    };
    for (const auto& [name, value] : request.headers) addHeader(value.empty() ? name + ";" : name + ": " + value);
    addHeader("Expect:");  // no 100-continue round trip before a body
    bool hasAccept = false;
    for (const auto& header : request.headers) hasAccept = hasAccept || strcasecmp(header.first.c_str(), "Accept") == 0;
    if (!hasAccept) addHeader("Accept:");  // only the headers asked for

    FileHandle upload;
    if (!request.bodyFile.empty()) {
        upload.reset(std::fopen(request.bodyFile.c_str(), "rb"));
        if (!upload) {
            response.error = "the body file cannot be read";
            return response;
        }
        std::fseek(upload.get(), 0, SEEK_END);
        const long size = std::ftell(upload.get());
        std::rewind(upload.get());
        curl_easy_setopt(e, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(e, CURLOPT_READFUNCTION, ReadFileBody);
        curl_easy_setopt(e, CURLOPT_READDATA, upload.get());
        curl_easy_setopt(e, CURLOPT_INFILESIZE_LARGE, curl_off_t(size < 0 ? 0 : size));
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    } else if (!request.body.empty()) {
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    } else if (request.method == "POST" || request.method == "PUT") {
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, "");
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(0));
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    } else if (request.method != "GET") {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers.get());

    FileHandle download;
    if (!request.responseFile.empty()) {
        download.reset(std::fopen(request.responseFile.c_str(), "wb"));
        if (!download) {
            response.error = "the response file cannot be written";
            return response;
        }
    }
    Sink sink{&response, download.get(), options.maxBodyBytes};
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, ReadHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &response);

    const CURLcode result = curl_easy_perform(e);
    if (download && std::fclose(download.release()) != 0 && result == CURLE_OK) {
        response.status = 0;
        response.error = "the response file could not be completed";
        return response;
    }
    if (result != CURLE_OK) {
        response = HttpResponse{};
        response.error = sink.received > sink.limit ? "the answer is too large" : curl_easy_strerror(result);
        return response;
    }
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

}  // namespace Internet
