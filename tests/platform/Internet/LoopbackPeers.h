// Loopback peers for the tests of address checks: a web server answering a
// few paths (counting requests and noting credentials), and sockets that
// listen without answering or are closed.
#pragma once

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace InternetTest {

// A loopback web server answering a few paths; it counts the requests
// and notes whether any carried credentials.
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
            ++m_requests;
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
    int Requests() const { return m_requests; }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_sawCredentials{false};
    std::atomic<int> m_requests{0};
};

// A loopback socket: listening but never answering, or bound and closed.
inline int LoopbackSocket(bool listening) {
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
inline int PortOf(int socket) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

}  // namespace InternetTest
