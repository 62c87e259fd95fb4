#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <thread>

#include "AppFrameWork/QZApp/TempHome.h"
#include "Dde/DdeChannel.h"

using namespace QvoDde;

namespace {

// Sends from a second thread while this one serves, as two processes would.
std::optional<int> SendWhileServing(DdeChannelServer& server, const QvoString& command,
                                    const DdeChannelServer::Handler& handler) {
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
    EXPECT_EQ(st.st_mode & 0077, 0u);
    ASSERT_EQ(::stat(home.Path().c_str(), &st), 0);

    QvoString received;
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
    EXPECT_FALSE(DdeChannelClient::IsServerRunning());
    EXPECT_EQ(DdeChannelClient::Send(L"[close]"), std::nullopt);

    // A socket file left by an instance that crashed.
    const std::string path = DefaultChannelPath().ToUtf8();
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", path.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    DdeChannelServer next;
    EXPECT_TRUE(next.Listen());
}
