#include "Internet/UrlProbe.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/Internet/LoopbackPeers.h"

namespace {

using InternetTest::LoopbackServer;
using InternetTest::LoopbackSocket;
using InternetTest::PortOf;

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
