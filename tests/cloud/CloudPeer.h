// The cloud tests' peer: an HTTPS server on 127.0.0.1 with a certificate
// signed by a CA the test makes, answering the service's requests from a
// table the test fills, keeping uploaded bodies and logging every request.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <thread>
#include <vector>

namespace CloudTest {

// A CA and a server certificate for 127.0.0.1 made with the openssl command
// in the folder; with trusted off, the server's certificate is self-signed
// (no CA the client trusts signed it).
struct Certificates {
    std::string caFile, certFile, keyFile;
};
inline Certificates MakeCertificates(const std::filesystem::path& folder, bool signedByCa = true) {
    std::filesystem::create_directories(folder);
    const std::string d = folder.string();
    const std::string quiet = " >/dev/null 2>&1";
    std::system(("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=TestCA -keyout " + d +
                 "/ca.key -out " + d + "/ca.pem" + quiet).c_str());
    std::system(("openssl req -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -keyout " + d + "/server.key -out " + d +
                 "/server.csr" + quiet).c_str());
    {
        std::FILE* ext = std::fopen((d + "/ext.cnf").c_str(), "w");
        std::fputs("subjectAltName=IP:127.0.0.1\n", ext);
        std::fclose(ext);
    }
    if (signedByCa)
        std::system(("openssl x509 -req -in " + d + "/server.csr -CA " + d + "/ca.pem -CAkey " + d +
                     "/ca.key -CAcreateserial -days 2 -extfile " + d + "/ext.cnf -out " + d + "/server.pem" + quiet)
                        .c_str());
    else
        std::system(("openssl x509 -req -in " + d + "/server.csr -signkey " + d + "/server.key -days 2 -extfile " + d +
                     "/ext.cnf -out " + d + "/server.pem" + quiet).c_str());
    return {d + "/ca.pem", d + "/server.pem", d + "/server.key"};
}

struct LoggedRequest {
    std::string method, target, body;
    httplib::Headers headers;
    std::string Header(const std::string& name) const {
        const auto it = headers.find(name);
        return it == headers.end() ? std::string() : it->second;
    }
    bool Has(const std::string& name) const { return headers.count(name) != 0; }
};

struct Answer {
    Answer() = default;
    Answer(int status, std::string body, httplib::Headers headers = {}, int delayMs = 0)
        : status(status), body(std::move(body)), headers(std::move(headers)), delayMs(delayMs) {}
    int status = 200;
    std::string body;
    httplib::Headers headers;
    int delayMs = 0;  // held back this long before answering
};

class CloudPeer {
public:
    explicit CloudPeer(const Certificates& certificates)
        : m_server(certificates.certFile.c_str(), certificates.keyFile.c_str()) {
        m_server.set_keep_alive_max_count(1);
        auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            std::string target = request.path;
            if (!request.params.empty()) {
                const size_t q = request.target.find('?');
                if (q != std::string::npos) target += request.target.substr(q);
            }
            Answer answer;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_log.push_back({request.method, target, request.body, request.headers});
                const auto it = m_answers.find(request.method + " " + request.path);
                const auto responder = m_responders.find(request.method + " " + request.path);
                if (responder != m_responders.end()) answer = responder->second(m_uploads);
                else if (it == m_answers.end()) answer.status = 404;
                else answer = it->second;
                if (request.method == "PUT" && request.path.rfind("/upload/", 0) == 0) m_uploads[request.path] = request.body;
                // "/content/<name>" serves what was put to "/upload/<name>".
                if (request.method == "GET" && request.path.rfind("/content/", 0) == 0) {
                    const auto upload = m_uploads.find("/upload/" + request.path.substr(9));
                    if (upload != m_uploads.end()) answer = {200, upload->second, {}, 0};
                }
            }
            if (answer.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
            response.status = answer.status;
            for (const auto& [name, value] : answer.headers) response.set_header(name, value);
            response.set_content(answer.body, "application/json");
        };
        m_server.Get(".*", handler);
        m_server.Post(".*", handler);
        m_server.Put(".*", handler);
        m_server.Delete(".*", handler);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~CloudPeer() {
        m_server.stop();
        m_thread.join();
    }
    std::string Url(const std::string& path = "/") const { return "https://127.0.0.1:" + std::to_string(m_port) + path; }

    // "METHOD /path" (no query) -> the answer given to it.
    void Set(const std::string& route, Answer answer) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers[route] = std::move(answer);
    }
    // An answer made at each request from what was uploaded so far.
    using Responder = std::function<Answer(const std::map<std::string, std::string>& uploads)>;
    void Set(const std::string& route, Responder responder) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_responders[route] = std::move(responder);
    }
    void Remove(const std::string& route) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers.erase(route);
        m_responders.erase(route);
    }
    std::vector<LoggedRequest> Log() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_log;
    }
    void ClearLog() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_log.clear();
    }
    // The "METHOD target" lines of the log, in order.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& entry : Log()) lines.push_back(entry.method + " " + entry.target);
        return lines;
    }
    std::string Uploaded(const std::string& path) const {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_uploads.find(path);
        return it == m_uploads.end() ? std::string() : it->second;
    }

private:
    httplib::SSLServer m_server;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<LoggedRequest> m_log;
    std::map<std::string, Answer> m_answers;
    std::map<std::string, Responder> m_responders;
    std::map<std::string, std::string> m_uploads;
};

}  // namespace CloudTest
