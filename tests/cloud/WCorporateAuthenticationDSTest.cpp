/*
 * Drives the corporate sign-in against a local peer that returns prepared answers and logs each
 * request. Setting a browser URL with a token makes the source trade that token for a session,
 * then fetch the user with the session; the result lands in the application's record. The tests
 * judge the outcome by that record, the peer's log and the captured output. The sign-in tests pass
 * through SetBrowserURL, while the provider test fills the record directly.
 */
#include "cloud/WCorporateAuthenticationDS.h"

#include <gtest/gtest.h>

#include "cloud/WMavikCloudDS.h"
#include "tests/cloud/CloudSourceFixture.h"

using namespace CloudTest;

namespace {

class CorporateSignIn : public CloudSourceFixture {
protected:
    void SetUp() override {
        CloudSourceFixture::SetUp();
        // Set before RunPostConstruct, so that whatever the call reads already sees corporate
        // mode.
        QZPrefs::CloudCorporateMode = true;
        source.RunPostConstruct();
        peer->Set("POST /api/v1/auth/token", {200, R"({"token":"S3SSION"})"});
        peer->Set("GET /api/user", {200, R"({"name":"Ann","last_name":"Lee","email":"ann@example.com","id":"u1"})"});
        peer->Set("GET /api/logout", {200, ""});
    }
    std::string PageUrl(const std::string& token) { return peer->Url("/api/v1/auth/done?token=" + token); }
    const CorporateAuthInfo* Record() const { return app.GetCorporateAuthInfo(); }
    WCorporateAuthenticationDS source;
};

}  // namespace

TEST_F(CorporateSignIn, ATokenOnTheServiceHostSignsTheUserIn) {
    source.SetBrowserURL(QvoString::FromUtf8(PageUrl("page-tok")));
    ASSERT_TRUE(Record());
    EXPECT_EQ(Record()->token.ToUtf8(), "_gvt=S3SSION");
    EXPECT_EQ(source.GetCorporateAuthorName().ToUtf8(), "Ann Lee");
    EXPECT_EQ(source.GetIsLoggedIn(), 1);
    const auto log = peer->Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].body, R"({"token":"page-tok"})");
    // {"token":"page-tok"} is 9 + 10 + 1 = 20 bytes long.
    EXPECT_EQ(log[0].Header("Content-Length"), "20");
    EXPECT_EQ(log[1].Header("Authorization"), "_gvt=S3SSION");
    // The cloud documents source signs its requests with the corporate session.
    WMavikCloudDS cloud;
    EXPECT_EQ(cloud.GetAuthValue().ToUtf8(), std::string(kCredential) + ",_gvt=S3SSION");
}

TEST_F(CorporateSignIn, TokensElsewhereOrWhileSignedInOnlyAnnounce) {
    // The first two carry a token but not at the peer's own address; the third has the right
    // address but no token.
    const std::string urls[] = {"https://evil.example/cb?token=stolen", "http://127.0.0.1/cb?token=x",
                                peer->Url("/api/v1/auth/done")};
    for (const std::string& url : urls) {
        source.ClearPropertyChangeLog();
        source.SetBrowserURL(QvoString::FromUtf8(url));
        EXPECT_EQ(source.GetPropertyChangeLog().size(), 1u) << url;
    }
    EXPECT_TRUE(peer->Log().empty());
    EXPECT_FALSE(Record());
    EXPECT_EQ(source.GetCorporateAuthorName().ToUtf8(), "");
    EXPECT_EQ(source.GetCorporateStatusText().ToUtf8(), "");
}

TEST_F(CorporateSignIn, AFailedUserRequestLeavesNobodySignedIn) {
    struct Case {
        int status;
        const char* body;
        bool unreadableMessage;
    };
    // The token exchange succeeds in each case and only the user request goes wrong. A 500 is
    // reported as unreachable alone, while a 200 whose body is not a JSON object adds the
    // unreadable message; [1] parses but is an array.
    const Case cases[] = {{500, "{}", false}, {200, "not json", true}, {200, "[1]", true}};
    for (const Case& c : cases) {
        output.clear();
        peer->Set("GET /api/user", {c.status, c.body});
        source.SetBrowserURL(QvoString::FromUtf8(PageUrl("t")));
        EXPECT_FALSE(Record()) << c.body;
        EXPECT_NE(output.find("cannot be reached"), std::string::npos) << c.body;
        EXPECT_EQ(output.find("account cannot be read") != std::string::npos, c.unreadableMessage) << c.body;
    }
    // The JSON escapes decode to a real line break, which would end the Authorization header
    // early. Such a session must leave no record, although the user request is set to succeed
    // again.
    peer->Set("POST /api/v1/auth/token", {200, R"({"token":"a\r\nX-Injected: 1"})"});
    peer->Set("GET /api/user", {200, "{}"});
    source.SetBrowserURL(QvoString::FromUtf8(PageUrl("t")));
    EXPECT_FALSE(Record());
}

TEST_F(CorporateSignIn, TheProviderComesFromTheOauthMember) {
    struct Case {
        const char* user;
        int provider;
        const char* name;
    };
    // With both providers present, googledrive wins. A null member counts as absent, and so does
    // an oauth value that is no object. The full name is first name, space, last name, so "Bo"
    // alone gives "Bo " and a non-text name gives " ".
    const Case cases[] = {
        {R"({"oauth":{"googledrive":{},"azure_ad_oauth2":{}}})", 2, " "},
        {R"({"oauth":{"azure_ad_oauth2":1},"name":"Bo"})", 3, "Bo "},
        {R"({"oauth":{"googledrive":null,"azure_ad_oauth2":null}})", 0, " "},
        {R"({"oauth":"none","name":7})", 0, " "},
    };
    for (const Case& c : cases) {
        WCorporateAuthenticationDS::ApplyCorporateUser(nlohmann::json::parse(c.user));
        ASSERT_TRUE(Record());
        EXPECT_EQ(Record()->authType, c.provider) << c.user;
        EXPECT_EQ(Record()->fullName.ToUtf8(), c.name) << c.user;
    }
}

TEST_F(CorporateSignIn, SignOutSendsTheSessionAndKeepsTheUserWhenRefused) {
    source.SetBrowserURL(QvoString::FromUtf8(PageUrl("t")));
    ASSERT_TRUE(Record());
    peer->ClearLog();
    peer->Set("GET /api/logout", {400, ""});
    // With a user signed in, this takes the sign-out path; the refused request must leave the
    // record in place.
    source.OnLoginLogout();
    EXPECT_TRUE(Record());
    EXPECT_NE(output.find("refused to sign you out"), std::string::npos);
    peer->Set("GET /api/logout", {200, ""});
    source.CorporateLogout();
    EXPECT_FALSE(Record());
    const auto log = peer->Log();
    ASSERT_EQ(log.size(), 2u);
    // Entry 0 is the refused attempt, so entry 1 shows that the session was still there to sign
    // the second one.
    EXPECT_EQ(log[1].target, "/api/logout");
    EXPECT_EQ(log[1].Header("Authorization"), "_gvt=S3SSION");
}

TEST_F(CorporateSignIn, TheSignInPageCarriesLanguageApplicationAndVersion) {
    const std::string url = source.GetBrowserURL().ToUtf8();
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // URL begins with this prefix.
    EXPECT_EQ(url.rfind(peer->Url("/api/v1/auth/corporate?lang="), 0), 0u) << url;
    EXPECT_NE(url.find("&app_name="), std::string::npos);
    EXPECT_NE(url.find("&app_version="), std::string::npos);
}
