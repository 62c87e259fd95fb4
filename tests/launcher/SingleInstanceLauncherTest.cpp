#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "platform/Utilities/TempHome.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// Two processes of one user: the first runs on, reading its console from a
// pipe; the second is started with a drawing and hands it over.
TEST(SingleInstanceLauncherTest, ASecondLaunchHandsItsFileToTheRunningInstanceAndEnds) {
    TempHome home;
    const std::string drawing = home.Path() + "/handed.pxa";
    {
        CDrawlibDoc document;
        ASSERT_TRUE(document.OnNewDocument());
        ASSERT_EQ(WIOSaveTuzmarFile(&document, QvoString::FromUtf8(drawing)), WIO_OK);
    }
    const std::string env = "QZCORE_HOME='" + home.Path() + "' ";
    const std::string firstLog = home.Path() + "/first.log";
    FILE* first = ::popen((env + "'" + QZ_LAUNCHER_PATH + "' --script - > '" + firstLog + "' 2>&1").c_str(), "w");
    ASSERT_NE(first, nullptr);
    auto say = [&](const char* line) {
        std::fputs(line, first);
        std::fputc('\n', first);
        std::fflush(first);
    };
    say("AppDS get DocumentAvailable");
    // The first instance listens once its start-up is done.
    const std::string socket = home.Path() + "/runtime/dde.socket";
    for (int i = 0; i < 200 && ::access(socket.c_str(), F_OK) != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(::access(socket.c_str(), F_OK), 0) << ReadFile(firstLog);

    // The first instance serves the channel in its idle time: keep it busy with lines meanwhile.
    std::atomic<bool> secondEnded{false};
    std::thread feeder([&] {
        while (!secondEnded) {
            say("tick 1");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    const int second = std::system((env + "'" + QZ_LAUNCHER_PATH + "' '" + drawing + "' > /dev/null 2>&1").c_str());
    secondEnded = true;
    feeder.join();
    EXPECT_TRUE(WIFEXITED(second) && WEXITSTATUS(second) == 0);

    say("AppDS get DocumentAvailable");
    say("quit");
    const int status = ::pclose(first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string output = ReadFile(firstLog);
    // Before the hand-over no document, after it the handed drawing.
    EXPECT_NE(output.find("AppDS.DocumentAvailable = 0"), std::string::npos) << output;
    EXPECT_NE(output.find("AppDS.DocumentAvailable = 1"), std::string::npos) << output;
}

// A neighbour of the same user holds idle connections open and trickles a
// command a byte at a time; the running instance's console goes on as usual.
TEST(SingleInstanceLauncherTest, IdleAndTricklingPeersNeverHoldUpTheConsole) {
    TempHome home;
    const std::string env = "QZCORE_HOME='" + home.Path() + "' ";
    const std::string log = home.Path() + "/first.log";
    // A hang would end by the guard, with its own exit status.
    FILE* first = ::popen((env + "timeout 60 '" + QZ_LAUNCHER_PATH + "' --script - > '" + log + "' 2>&1").c_str(), "w");
    ASSERT_NE(first, nullptr);
    auto say = [&](const char* line) {
        std::fputs(line, first);
        std::fputc('\n', first);
        std::fflush(first);
    };
    say("AppDS get DocumentAvailable");
    const std::string socket = home.Path() + "/runtime/dde.socket";
    for (int i = 0; i < 200 && ::access(socket.c_str(), F_OK) != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(::access(socket.c_str(), F_OK), 0) << ReadFile(log);

    // Without waiting: the instance takes connections in only between its lines.
    auto connectTo = [&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", socket.c_str());
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        return fd;
    };
    std::atomic<bool> stop{false};
    const int fd = connectTo();
    std::thread trickle([&] {
        const char length[4] = {char(0xe8), 3, 0, 0};  // a thousand bytes announced
        ::send(fd, length, sizeof(length), MSG_NOSIGNAL);
        while (!stop) {
            ::send(fd, "x", 1, MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ::close(fd);
    });
    std::vector<int> idle;
    for (int i = 0; i < 20; ++i) idle.push_back(connectTo());
    for (int i = 0; i < 5; ++i) say("tick 1");
    say("AppDS get DocumentAvailable");
    say("quit");
    const int status = ::pclose(first);
    stop = true;
    trickle.join();
    for (int fd : idle) ::close(fd);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(log);
}
