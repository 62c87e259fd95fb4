/*
 * Drives a channel server and its client over a Unix domain socket inside one process, and checks
 * what reaches the handler and which answer word goes back. The tests pump the server themselves
 * through Poll, after Listen has succeeded. The peer is either the real client, blocking in a
 * second thread, or a hand-made one that sends chosen bytes and looks for its answer without
 * waiting. Refusals, leftover socket files, unfinished messages and timeouts are covered along
 * with the plain round trip.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <future>
#include <thread>

#include "AppFrameWork/QZApp/TempHome.h"
#include "Dde/DdeChannel.h"

using namespace QvoDde;

namespace {

// Sends from a second thread while this one serves, as two processes would.
std::optional<int> SendWhileServing(DdeChannelServer& server, const QvoString& command,
                                    const DdeChannelServer::Handler& handler) {
    // The async policy is needed: a deferred task would make wait_for report deferred and never
    // ready, so the loop below would spin forever. The lambda borrows command and server by
    // reference, which holds because get() waits for the thread's result before this function
    // returns.
    auto reply = std::async(std::launch::async, [&] { return DdeChannelClient::Send(command, server.GetPath()); });
    while (reply.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) server.Poll(handler);
    return reply.get();
}

}  // namespace

TEST(DdeChannel, ACommandReachesTheServerAndItsAnswerComesBack) {
    TempHome home;
    DdeChannelServer server;
    ASSERT_TRUE(server.Listen());
    struct stat st{};
    ASSERT_EQ(::stat(server.GetPath().ToUtf8().c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    // Masks the group and other permission bits: 0600 & 0077 is 0, while 0644 would leave 044 and
    // fail.
    EXPECT_EQ(st.st_mode & 0077, 0u);
    ASSERT_EQ(::stat(home.Path().c_str(), &st), 0);

    QvoString received;
    // The non-ASCII letter and the quotes must survive the trip unchanged, and the handler's
    // return value is what the client gets as its answer.
    std::optional<int> answer = SendWhileServing(server, L"[open(\"/d/ä.pxa\")]", [&](const QvoString& command) {
        received = command;
        return 7;
    });
    EXPECT_EQ(answer, 7);
    EXPECT_EQ(received, L"[open(\"/d/ä.pxa\")]");
}

TEST(DdeChannel, ACommandFromAnotherUserIsRefusedUnread) {
    TempHome home;
    DdeChannelServer server;
    ASSERT_TRUE(server.Listen());
    uid_t seen = 0;
    server.SetPeerCheck([&](uid_t peer) {
        seen = peer;
        return false;  // as if the peer were someone else
    });
    bool handled = false;
    std::optional<int> answer = SendWhileServing(server, L"[close]", [&](const QvoString&) {
        handled = true;
        return 1;
    });
    EXPECT_EQ(answer, kChannelRefused);
    EXPECT_FALSE(handled);
    // Both ends live in this process, so the peer's user is our own. As seen starts at 0, this
    // also shows that the check was called, unless the tests run as root.
    EXPECT_EQ(seen, ::geteuid());
}

TEST(DdeChannel, OnlyOneInstanceListensAndALeftOverSocketIsReplaced) {
    TempHome home;
    {
        DdeChannelServer first;
        ASSERT_TRUE(first.Listen());
        DdeChannelServer second;
        QvoString error;
        EXPECT_FALSE(second.Listen(&error));
        EXPECT_FALSE(error.IsEmpty());
        EXPECT_TRUE(DdeChannelClient::IsServerRunning());
    }
    // The inner block has ended, so the first server is destroyed. With nobody listening, Send
    // must give no answer at all, which is distinct from a refusal code.
    EXPECT_FALSE(DdeChannelClient::IsServerRunning());
    EXPECT_EQ(DdeChannelClient::Send(L"[close]"), std::nullopt);

    // A socket file left by an instance that crashed.
    const std::string path = DefaultChannelPath().ToUtf8();
    // bind creates the socket file and close does not remove it, so the path stays behind with no
    // listener, just as after a crash. Listen has to tell this from the live server above.
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", path.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    DdeChannelServer next;
    EXPECT_TRUE(next.Listen());
}

namespace {

// A peer of our own making: connects and sends exactly the bytes given.
class RawPeer {
public:
    // connect on a Unix stream socket succeeds once the connection is queued, so Connected() can
    // be true before the server has polled.
    explicit RawPeer(const QvoString& path) {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", path.ToUtf8().c_str());
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~RawPeer() { ::close(m_fd); }
    bool Connected() const { return m_connected; }
    // MSG_NOSIGNAL turns a write to a closed peer into an error that the assertion reports, where
    // SIGPIPE would end the test program. ASSERT_EQ returns without a value, so this has to stay a
    // void function.
    void Send(const std::string& bytes) { ASSERT_EQ(::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size())); }
    // The answer word when one has come, -100 for a closed connection, none while open.
    std::optional<int> Answer() {
        unsigned char word[4];
        // With MSG_DONTWAIT an open but silent connection gives -1, which falls through to no
        // answer, as does any other error or a word cut short.
        const ssize_t got = ::recv(m_fd, word, sizeof(word), MSG_DONTWAIT);
        // The low byte comes first: 07 00 00 00 gives 7, and ff ff ff ff gives -1. The top byte is
        // made unsigned before the shift so that it does not shift into the sign bit of an int.
        if (got == 4) return int(word[0] | word[1] << 8 | word[2] << 16 | unsigned(word[3]) << 24);
        if (got == 0) return -100;
        return std::nullopt;
    }

private:
    int m_fd = -1;
    bool m_connected = false;
};

// Puts a four-byte length, low byte first, before the text. "[close]" has 7 bytes, so it becomes
// 07 00 00 00 and the text, 11 bytes in all.
std::string Framed(const std::string& command) {
    const auto size = static_cast<std::uint32_t>(command.size());
    std::string word{char(size), char(size >> 8), char(size >> 16), char(size >> 24)};
    return word + command;
}

}  // namespace

TEST(DdeChannel, SilentAndSlowPeersNeverHoldBackAnotherCommand) {
    TempHome home;
    DdeChannelServer server;
    ASSERT_TRUE(server.Listen());
    std::vector<std::unique_ptr<RawPeer>> idle;
    for (int i = 0; i < 20; ++i) {
        idle.push_back(std::make_unique<RawPeer>(server.GetPath()));
        server.Poll(nullptr);  // taken in as they come, as the idle loop does
    }
    RawPeer slow(server.GetPath());
    slow.Send(Framed("[open(\"x\")]").substr(0, 6));  // the length and two bytes, then nothing
    for (const auto& peer : idle) ASSERT_TRUE(peer->Connected());

    std::vector<QvoString> received;
    const std::optional<int> answer = SendWhileServing(server, L"[close]", [&](const QvoString& command) {
        received.push_back(command);
        return 3;
    });
    EXPECT_EQ(answer, 3);
    EXPECT_EQ(received, std::vector<QvoString>{L"[close]"});
    // The 20 idle peers and the slow one remain; the served command's connection is no longer
    // counted.
    EXPECT_EQ(server.GetPendingCount(), 21u) << "the others still wait, none was given up on";
    EXPECT_EQ(slow.Answer(), std::nullopt);

    // The slow peer finishes later and is served then.
    slow.Send(Framed("[open(\"x\")]").substr(6));
    // received already holds "[close]", so the loop ends at the second entry. The bound of 1000
    // rounds makes a lost command fail the test and not hang it.
    for (int i = 0; i < 1000 && received.size() < 2; ++i) {
        server.Poll([&](const QvoString& command) {
            received.push_back(command);
            return 4;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(received.back(), L"[open(\"x\")]");
    EXPECT_EQ(slow.Answer(), 4);
}

TEST(DdeChannel, APeerThatDoesNotFinishInTimeIsDropped) {
    TempHome home;
    DdeChannelServer server;
    server.SetReadTimeout(std::chrono::milliseconds(20));
    ASSERT_TRUE(server.Listen());
    RawPeer slow(server.GetPath());
    slow.Send(Framed("[close]").substr(0, 5));
    server.Poll(nullptr);
    ASSERT_EQ(server.GetPendingCount(), 1u);
    // Twice the read timeout of 20 ms, so the next Poll finds the peer overdue. It gets no answer
    // word, just the closed connection that Answer reports as -100.
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    server.Poll(nullptr);
    EXPECT_EQ(server.GetPendingCount(), 0u);
    EXPECT_EQ(slow.Answer(), -100);
}

TEST(DdeChannel, MalformedMessagesAreRefusedWhole) {
    TempHome home;
    DdeChannelServer server;
    ASSERT_TRUE(server.Listen());
    // Read low byte first this is 0x00100001, or 1048577. No payload follows, so the refusal has
    // to come from the length alone. The braces keep the zero bytes, which would end a plain C
    // string.
    const std::string tooLong{'\x01', '\x00', '\x10', '\x00'};  // 1 MiB announced
    // The explicit length carries the zero byte into the message; without it the string would stop
    // after the a. Each message gets a fresh peer on the same server, which must go on serving
    // after a refusal.
    for (const std::string& message : {Framed(std::string("[open(\"a\0b\")]", 14)), Framed(""), tooLong}) {
        RawPeer peer(server.GetPath());
        peer.Send(message);
        bool handled = false;
        std::optional<int> answer;
        for (int i = 0; i < 1000 && !answer; ++i) {
            server.Poll([&](const QvoString&) { return handled = true; });
            answer = peer.Answer();
        }
        EXPECT_EQ(answer, kChannelMalformed) << message.size();
        EXPECT_FALSE(handled);
    }
}
