#include "Internet/UrlProbe.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace {

// A loopback web server answering a few paths; it notes whether any
// request carried credentials.
class LoopbackServer {
public:
    LoopbackServer() {
        m_server.Get("/ok", [](const httplib::Request&, httplib::Response& response) { response.set_content("ok", "text/plain"); });
        m_server.Get("/missing", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
        m_server.Get("/moved", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/ok"); });
        m_server.Get("/loop", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/loop"); });
        m_server.Get("/nohead", [](const httplib::Request& request, httplib::Response& response) {
            if (request.method == "HEAD") response.status = 405;
            else response.set_content("body", "text/plain");
        });
        m_server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
            if (request.has_header("Authorization")) m_sawCredentials = true;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        m_server.stop();
        m_thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    int Port() const { return m_port; }
    bool SawCredentials() const { return m_sawCredentials; }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_sawCredentials{false};
};

// A loopback socket: listening but never answering, or bound and closed.
int LoopbackSocket(bool listening) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    if (listening) ::listen(socket, 4);
    return socket;
}
int PortOf(int socket) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

Internet::ProbeOptions Quick() {
    Internet::ProbeOptions options;
    options.connectTimeoutMs = 500;
    options.timeoutMs = 500;
    return options;
}

TEST(UrlProbe, AnswersOfAWebServer) {
    LoopbackServer server;
    using Internet::ProbeResult;
    const std::pair<std::string, ProbeResult> cases[] = {
        {"/ok", ProbeResult::Reachable},      {"/missing", ProbeResult::Broken}, {"/moved", ProbeResult::Reachable},
        {"/loop", ProbeResult::Broken},       {"/nohead", ProbeResult::Reachable},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(Internet::ProbeUrl(server.Url(path), Quick()), expected) << path;
    const std::string withCredentials = "http://user:secret@127.0.0.1:" + std::to_string(server.Port()) + "/ok";
    EXPECT_EQ(Internet::ProbeUrl(withCredentials, Quick()), ProbeResult::Reachable);
    EXPECT_FALSE(server.SawCredentials());
}

TEST(UrlProbe, PeersThatDoNotAnswerAreBroken) {
    const int closed = LoopbackSocket(false);
    const int closedPort = PortOf(closed);
    ::close(closed);
    const int silent = LoopbackSocket(true);
    for (int port : {closedPort, PortOf(silent)})
        EXPECT_EQ(Internet::ProbeUrl("http://127.0.0.1:" + std::to_string(port) + "/", Quick()), Internet::ProbeResult::Broken)
            << port;
    EXPECT_EQ(Internet::ProbeUrl("ftp://127.0.0.1:" + std::to_string(PortOf(silent)) + "/", Quick()),
              Internet::ProbeResult::Broken);
    ::close(silent);
}

TEST(UrlProbe, OnlyWebAndFtpAddressesAreContacted) {
    for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "mailto:a@example.org", "not an address", ""})
        EXPECT_EQ(Internet::ProbeUrl(url, Quick()), Internet::ProbeResult::Unsupported) << url;
    EXPECT_EQ(Internet::StripUrlCredentials("ftp://user:pw@host.example/dir"), "ftp://host.example/dir");
    EXPECT_EQ(Internet::StripUrlCredentials("no address"), "");
}

}  // namespace
