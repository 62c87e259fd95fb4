#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "cloud/CloudService.h"
#include "tests/cloud/CloudFixture.h"
#include "tests/platform/Internet/LoopbackPeers.h"

using namespace CloudTest;

namespace {
nlohmann::json BodyOf(const LoggedRequest& request) { return nlohmann::json::parse(request.body); }
}  // namespace

TEST_F(CloudFixture, StandardHeadersCarryTheCredentialUntilSignInThenTheSession) {
    peer->Set("GET /api/user", {200, "{}"});
    EXPECT_TRUE(CloudService::ValidateSession(""));
    EXPECT_TRUE(CloudService::ValidateSession(CloudService::FormatAuthValue("tok123")));
    const auto log = peer->Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].Header("Authorization"), kCredential);
    EXPECT_EQ(log[1].Header("Authorization"), std::string(kCredential) + ",tok123");
    for (const auto& request : log) {
        EXPECT_EQ(request.Header("Accept"), "application/json");
        EXPECT_EQ(request.Header("Content-Type"), "application/json; charset=UTF-8");
    }
}

TEST_F(CloudFixture, SignInSendsLoginAndPasswordAndReadsTheTokenByStatus) {
    struct Case {
        int status;
        long expected;
        const char* token;
    };
    const Case cases[] = {{200, 200, "session-token"}, {400, 400, ""}, {500, 500, ""}};
    for (const Case& c : cases) {
        peer->ClearLog();
        peer->Set("POST /api/signin", {c.status, "{}", {{"Authorization", "session-token"}}});
        const auto result = CloudService::SignIn("", "ann@example.com", "p\"ss");
        EXPECT_EQ(result.status, c.expected) << c.status;
        EXPECT_EQ(result.token, c.token) << c.status;
        const auto log = peer->Log();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(BodyOf(log[0]), (nlohmann::json{{"login", "ann@example.com"}, {"password", "p\"ss"}}));
        EXPECT_EQ(log[0].target, "/api/signin");
    }
}

TEST_F(CloudFixture, FileRequestsUseTheirMethodsPathsAndBodies) {
    peer->Set("GET /api/file", {200, R"([{"id":"f1","name":"a.pxa","url_t":"https://x/t"},{"id":2,"name":"skip"},{"name":"b"},{"id":"f3","name":"c"}])"});
    peer->Set("GET /api/file/f 1", {200, R"({"url":"https://x/d"})"});
    peer->Set("POST /api/file", {201, R"({"id":"new"})"});
    peer->Set("PUT /api/file/new/urls", {200, R"({"url":"https://u/d","url_t":"https://u/t"})"});
    peer->Set("PUT /api/file/new", {200, "{}"});
    peer->Set("POST /api/realtime/new/publish", {200, "{}"});
    peer->Set("DELETE /api/file/new", {204, ""});
    peer->Set("POST /api/magiclink/create", {200, R"({"link":"https://share/x","token":"t"})"});

    const auto list = CloudService::ListFiles("");
    ASSERT_EQ(list.outcome, CloudService::ListOutcome::Listed);
    ASSERT_EQ(list.files.size(), 2u);
    EXPECT_EQ(list.files[0].thumbnailUrl, "https://x/t");
    EXPECT_EQ(list.files[1].id, "f3");
    EXPECT_EQ(list.files[1].thumbnailUrl, "");
    EXPECT_EQ(CloudService::FileDownloadUrl("", "f 1"), std::optional<std::string>("https://x/d"));
    EXPECT_EQ(CloudService::CreateFile("", "m.pxa"), std::optional<std::string>("new"));
    const auto urls = CloudService::RequestUploadUrls("", "new");
    ASSERT_TRUE(urls);
    EXPECT_EQ(urls->thumbnail, "https://u/t");
    EXPECT_TRUE(CloudService::Untrash("", "new"));
    EXPECT_TRUE(CloudService::Publish("", "new"));
    EXPECT_TRUE(CloudService::DeleteFile("", "new"));
    EXPECT_EQ(CloudService::CreateShareLink("", "new", "ann@example.com"), "https://share/x");

    const auto log = peer->Log();
    ASSERT_EQ(log.size(), 8u);
    const std::vector<std::string> expected = {
        "GET /api/file?type=application/pxa&sort=+name", "GET /api/file/f 1", "POST /api/file",
        "PUT /api/file/new/urls", "PUT /api/file/new", "POST /api/realtime/new/publish",
        "DELETE /api/file/new", "POST /api/magiclink/create?d=new"};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(peer->Lines()[i], expected[i]);
    EXPECT_EQ(BodyOf(log[2]), (nlohmann::json{{"name", "m.pxa"}, {"type", "application/pxa"}, {"trashed", true}}));
    EXPECT_EQ(BodyOf(log[3]), (nlohmann::json{{"type", "application/pxa"}, {"type_t", "image/jpeg"}}));
    EXPECT_EQ(BodyOf(log[4]), (nlohmann::json{{"trashed", false}}));
    EXPECT_EQ(BodyOf(log[7]), (nlohmann::json{{"user", "ann@example.com"}}));
}

TEST_F(CloudFixture, AnswersOfTheWrongShapeFail) {
    struct Case {
        const char* body;
        bool created;
    };
    const Case cases[] = {{R"({"id":"x"})", true}, {R"({"id":7})", false}, {"[]", false},
                          {"not json", false},     {"{}", false},          {R"({"id":""})", false}};
    for (const Case& c : cases) {
        peer->Set("POST /api/file", {200, c.body});
        EXPECT_EQ(CloudService::CreateFile("", "n").has_value(), c.created) << c.body;
    }
    peer->Set("PUT /api/file/x/urls", {200, R"({"url":"https://u/d"})"});
    EXPECT_FALSE(CloudService::RequestUploadUrls("", "x"));
    peer->Set("GET /api/file", {200, R"({"files":[]})"});
    EXPECT_EQ(CloudService::ListFiles("").outcome, CloudService::ListOutcome::Listed);
    peer->Set("GET /api/file", {200, "[{"});
    EXPECT_EQ(CloudService::ListFiles("").outcome, CloudService::ListOutcome::Unreadable);
    peer->Set("GET /api/file", {503, "[]"});
    EXPECT_EQ(CloudService::ListFiles("").outcome, CloudService::ListOutcome::Failed);
}

TEST_F(CloudFixture, ContentUploadSendsTheFileWithoutAuthorization) {
    const auto path = std::filesystem::temp_directory_path() / ("qz-cloud-upload-" + std::to_string(::getpid()));
    std::ofstream(path) << "drawing bytes";
    peer->Set("PUT /upload/doc", {200, ""});
    EXPECT_TRUE(CloudService::PutFileToUrl(peer->Url("/upload/doc"), path.string(), "application/pxa"));
    EXPECT_FALSE(CloudService::PutFileToUrl(peer->Url("/upload/doc"), path.string() + ".missing", "application/pxa"));
    std::filesystem::remove(path);
    const auto log = peer->Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].body, "drawing bytes");
    EXPECT_EQ(log[0].Header("Cache-Control"), "public,max-age=31536000");
    EXPECT_EQ(log[0].Header("Content-Type"), "application/pxa");
    EXPECT_FALSE(log[0].Has("Authorization"));
    EXPECT_FALSE(log[0].Has("Accept"));
    EXPECT_EQ(CloudService::DownloadBytes(peer->Url("/content/doc")), std::optional<std::string>("drawing bytes"));
}

TEST_F(CloudFixture, AnUntrustedCertificateIsRefused) {
    CloudPeer stranger(MakeCertificates(std::filesystem::path(TestCertificates().caFile).parent_path() / "stranger", false));
    stranger.Set("GET /api/user", {200, "{}"});
    QZPrefs::CloudServiceUrls[3] = QvoString::FromUtf8(stranger.Url("/api/"));
    EXPECT_FALSE(CloudService::ValidateSession(""));
    EXPECT_TRUE(stranger.Log().empty());
}

TEST_F(CloudFixture, ASilentServerIsTimedOut) {
    const int silent = InternetTest::LoopbackSocket(true);
    Internet::HttpOptions options;
    options.connectTimeoutMs = 300;
    options.timeoutMs = 600;
    Internet::HttpRequest request;
    request.url = "https://127.0.0.1:" + std::to_string(InternetTest::PortOf(silent)) + "/api/user";
    const auto response = Internet::SendHttpRequest(request, options);
    ::close(silent);
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
    // An answer larger than the bound is refused, not kept.
    peer->Set("GET /big", {200, std::string(5000, 'x')});
    request.url = peer->Url("/big");
    options = CloudService::TransferOptions();
    options.maxBodyBytes = 4096;
    EXPECT_EQ(Internet::SendHttpRequest(request, options).status, 0);
}

TEST_F(CloudFixture, PlainHttpAddressesAreNeverContacted) {
    EXPECT_FALSE(CloudService::DownloadBytes("http://127.0.0.1:1/x"));
    EXPECT_FALSE(CloudService::PutFileToUrl("file:///etc/passwd", "/etc/hostname", "text/plain"));
}

TEST(CloudServiceUrls, SharePageFallsBackToTheWebApplication) {
    QZPrefs::CloudWebAppUrls[3] = QvoString(L"https://web.example/app/");
    EXPECT_EQ(CloudService::SharePageUrl("https://s.example/l?k=1", "id 1"), "https://s.example/l?k=1&create_share=true");
    EXPECT_EQ(CloudService::SharePageUrl("", "id 1"), "https://web.example/app/?d=id%201&create_share=true");
    EXPECT_EQ(CloudService::SharePageUrl("javascript:alert(1)", "x"), "https://web.example/app/?d=x&create_share=true");
    QZPrefs::CloudWebAppUrls[3] = QvoString();
    EXPECT_EQ(CloudService::SharePageUrl("", "x"), "");
    EXPECT_EQ(CloudService::QueryParam("https://h/p?a=1&token=t%2Bk&b", "token"), "t+k");
    EXPECT_EQ(CloudService::QueryParam("https://h/p?tokenx=1", "token"), "");
}
