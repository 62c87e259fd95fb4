/*
 * Checks which links may be handed to the desktop. LinkOpenAddress turns a kind and a name into
 * the address to open, empty meaning refusal, and OpenLinkTarget passes that address to a launcher
 * which the test replaces with one that only records it.
 */
#include "AppFunctionalCore/Links/LinkOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFunctionalCore/Links/LinkEntries.h"
#include "Framework/WebBrowser.h"

namespace {

TEST(LinkOpener, OnlyKnownSchemesAreHandedOn) {
    struct Case {
        std::int32_t kind;
        const wchar_t* name;
        const wchar_t* address;  // empty: refused
    };
    // A web or ftp name without a scheme gets the one of its kind, but a mail name must already
    // carry mailto:. A file link must hold an absolute local path, so one that names a host is
    // refused, as are pages, anchors and symbols.
    const Case cases[] = {
        {kLinkHttp, L"www.example.org", L"http://www.example.org"},
        {kLinkHttps, L"https://a.example/x", L"https://a.example/x"},
        {kLinkFtp, L"ftp.example.org/pub", L"ftp://ftp.example.org/pub"},
        {kLinkMail, L"mailto:a@example.org", L"mailto:a@example.org"},
        {kLinkMail, L"a@example.org", L""},
        {kLinkFile, L"file:///tmp/a b.txt", L"file:///tmp/a b.txt"},
        {kLinkFile, L"file://host/share", L""},
        {kLinkFile, L"relative/path", L""},
        {kLinkPage, L"_PAGE1", L""},
        {kLinkAnchor, L"top", L""},
        {kLinkSymbol, L"/tmp/lib", L""},
    };
    for (const Case& c : cases) EXPECT_EQ(LinkOpenAddress(c.kind, c.name), c.address) << QvoString(c.name).ToUtf8();
}

TEST(LinkOpener, AScriptAddressNeverReachesTheDesktop) {
    std::vector<std::string> launched;
    Framework::WebBrowser::SetLauncher([&](const std::string& address) {
        launched.push_back(address);
        return true;
    });
    // An unknown scheme is listed as an http link: it opens as a web address or not at all.
    EXPECT_TRUE(OpenLinkTarget(kLinkHttp, L"http://a.example"));
    EXPECT_FALSE(OpenLinkTarget(kLinkHttp, L"javascript:alert(1)"));
    EXPECT_TRUE(OpenLinkTarget(kLinkMail, L"mailto:a@example.org"));
    EXPECT_FALSE(Framework::WebBrowser::OpenWithDesktop(L"javascript:alert(1)"));
    // A line break in the address is refused even though mailto is an accepted scheme.
    EXPECT_FALSE(Framework::WebBrowser::OpenWithDesktop(L"mailto:a@example.org\n--x"));
    // A file waits for the user, who says no when nobody answers.
    EXPECT_TRUE(OpenLinkTarget(kLinkFile, L"file:///tmp/a"));
    // The launcher holds a reference to the local list, so it is taken out before the list goes.
    Framework::WebBrowser::SetLauncher({});
    // The file link reported success above but is missing here, because that success only means
    // the user was asked, and nothing answered.
    EXPECT_EQ(launched, (std::vector<std::string>{"http://a.example", "mailto:a@example.org"}));
}

}  // namespace
