#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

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
