// Link checks against servers on the loopback address only.
#include "AppFunctionalCore/Links/UrlReachability.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

namespace {

QvoString Wide(const std::string& text) { return QvoString::FromUtf8(text); }

// A listening loopback socket; its port is free to reuse once closed.
struct LoopbackListener {
    int fd = -1;
    int port = 0;
    LoopbackListener() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd, 4);
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~LoopbackListener() { Close(); }
    void Close() {
        if (fd >= 0) {
            ::shutdown(fd, SHUT_RDWR);  // wakes a thread blocked in accept
            ::close(fd);
        }
        fd = -1;
    }
};

class UrlReachabilityWeb : public ::testing::Test {
protected:
    void SetUp() override {
        for (int status : {200, 204, 404, 500})
            server.Get("/status/" + std::to_string(status), [status](const httplib::Request&, httplib::Response& r) {
                r.status = status;
            });
        server.Get("/moved", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/status/200"); });
        server.Get("/credentials", [this](const httplib::Request& request, httplib::Response& r) {
            sawAuthorization = request.has_header("Authorization");
            sawHead = request.method == "HEAD";
            r.status = 200;
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        for (int i = 0; i < 500 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    void TearDown() override {
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<bool> sawAuthorization{false}, sawHead{false};
};

TEST_F(UrlReachabilityWeb, AnswersFollowTheStatusCode) {
    const struct {
        const char* path;
        bool reachable;
    } cases[] = {
        {"/status/200", true}, {"/status/204", true},     {"/status/404", false},
        {"/status/500", false}, {"/moved", true},          {"/nowhere", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsUrlReachable(Wide(Url(c.path))), c.reachable) << c.path;
}

TEST_F(UrlReachabilityWeb, SendsAHeadRequestWithoutTheAddressCredentials) {
    EXPECT_TRUE(IsUrlReachable(Wide("http://user:secret@127.0.0.1:" + std::to_string(port) + "/credentials")));
    EXPECT_TRUE(sawHead);
    EXPECT_FALSE(sawAuthorization);
}

TEST(UrlReachability, OtherServicesAndBrokenAddressesAreNotReachable) {
    for (const char* url : {"mailto:someone@example.com", "not a url", "", "file:///etc/hostname", "http://"})
        EXPECT_FALSE(IsUrlReachable(Wide(url))) << url;
}

TEST(UrlReachability, RefusedPortIsNotReachable) {
    LoopbackListener closed;
    const int port = closed.port;
    closed.Close();
    EXPECT_FALSE(IsUrlReachable(Wide("http://127.0.0.1:" + std::to_string(port) + "/")));
}

TEST(UrlReachability, SilentServerTimesOut) {
    // The kernel accepts the connection; nothing ever answers.
    LoopbackListener silent;
    const UrlCheckLimits limits{200, 300};
    EXPECT_FALSE(IsUrlReachable(Wide("http://127.0.0.1:" + std::to_string(silent.port) + "/"), limits));
    EXPECT_FALSE(IsUrlReachable(Wide("ftp://127.0.0.1:" + std::to_string(silent.port) + "/"), limits));
}

// Speaks just enough of the file-transfer protocol for one log-in.
class FtpResponder {
public:
    explicit FtpResponder(std::string password) : m_password(std::move(password)) {
        m_thread = std::thread([this] { Serve(); });
    }
    ~FtpResponder() {
        m_listener.Close();
        m_thread.join();
    }
    int Port() const { return m_listener.port; }
    std::string Url(const std::string& credentials) const {
        return "ftp://" + credentials + "127.0.0.1:" + std::to_string(Port()) + "/";
    }

private:
    void Serve() {
        const int client = ::accept(m_listener.fd, nullptr, nullptr);
        if (client < 0) return;
        timeval limit{2, 0};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        Send(client, "220 ready");
        std::string buffer;
        char chunk[256];
        for (ssize_t got; (got = ::recv(client, chunk, sizeof chunk, 0)) > 0;) {
            buffer.append(chunk, size_t(got));
            for (size_t end; (end = buffer.find("\r\n")) != std::string::npos; buffer.erase(0, end + 2)) {
                const std::string line = buffer.substr(0, end);
                if (line.rfind("USER", 0) == 0) Send(client, "331 password please");
                else if (line.rfind("PASS", 0) == 0)
                    Send(client, line == "PASS " + m_password ? "230 logged in" : "530 wrong password");
                else if (line.rfind("PWD", 0) == 0) Send(client, "257 \"/\"");
                else if (line.rfind("QUIT", 0) == 0) Send(client, "221 bye");
                else Send(client, "200 ok");
            }
        }
        ::close(client);
    }
    static void Send(int client, const std::string& line) {
        const std::string text = line + "\r\n";
        (void)::send(client, text.data(), text.size(), MSG_NOSIGNAL);
    }

    std::string m_password;
    LoopbackListener m_listener;
    std::thread m_thread;
};

TEST(UrlReachability, FileTransferNeedsAnAcceptedLogIn) {
    {
        FtpResponder responder("secret");
        EXPECT_TRUE(IsUrlReachable(Wide(responder.Url("user:secret@"))));
    }
    {
        FtpResponder responder("secret");
        EXPECT_FALSE(IsUrlReachable(Wide(responder.Url("user:wrong@"))));
    }
}

}  // namespace
