#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/ConsoleOutput.h"
#include "Framework/WebBrowser.h"

namespace {

class WebBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        Framework::SetOutputSink([this](const QvoString& line, Framework::OutputStream) { printed.push_back(line); });
        Framework::WebBrowser::SetLauncher([this](const std::string& address) {
            launched.push_back(address);
            return true;
        });
    }
    void TearDown() override {
        Framework::WebBrowser::SetLauncher({});
        Framework::SetOutputSink(nullptr);
    }
    std::vector<QvoString> printed;
    std::vector<std::string> launched;
};

TEST_F(WebBrowserTest, OnlyWebAddressesReachTheBrowser) {
    struct Case {
        const wchar_t* address;
        bool launched;
    } cases[] = {
        {L"https://example.org/page?x=1#top", true},
        {L"HTTP://example.org", true},
        {L"http://user@example.org:8080/", true},
        {L"", false},
        {L"example.org", false},
        {L"file:///etc/passwd", false},
        {L"javascript:alert(1)", false},
        {L"ftp://example.org", false},
        {L"https://", false},
        {L"http:///path", false},
        {L"http://:80/", false},
        {L"https://example.org/a b", false},
        {L"https://example.org/\n--new-window", false},
        {L"https://example.org/\x7f", false},
        {L" https://example.org", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QvoString(c.address).ToUtf8());
        launched.clear();
        EXPECT_EQ(Framework::WebBrowser::Launch(c.address), c.launched);
        EXPECT_EQ(launched.size(), c.launched ? 1u : 0u);
        if (c.launched) {
            EXPECT_EQ(launched.front(), QvoString(c.address).ToUtf8());
        }
    }
    EXPECT_FALSE(Framework::WebBrowser::IsWebAddress(QvoString(L"https://example.org/") + QvoString(std::wstring(9000, L'a').c_str())));
}

TEST_F(WebBrowserTest, ALaunchIsShownOnTheConsole) {
    ASSERT_TRUE(Framework::WebBrowser::Launch(L"https://example.org/"));
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.back(), QvoString(L"browser: https://example.org/"));
}

}  // namespace
