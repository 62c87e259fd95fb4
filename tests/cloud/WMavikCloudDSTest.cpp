/*
 * Runs the cloud documents source through sign-in, listing, upload, sharing, download and sign-out
 * against a local peer that returns prepared answers. A sign-in leaves a token in the shared
 * session store, and listing must follow it before names can be matched to existing files or an
 * item downloaded. Uploads then run as a chain of requests whose order and failure handling are
 * read from the peer's log. Tests that compare requests clear that log after the sign-in and
 * listing, so only the action under test remains in it.
 */
#include "cloud/WMavikCloudDS.h"

#include <gtest/gtest.h>

#include "Binding/DataSourceAccess.h"
#include "Filter/BitmapCodec.h"
#include "Framework/WebBrowser.h"
#include "cloud/CloudService.h"
#include "tests/cloud/CloudSourceFixture.h"

using namespace CloudTest;
using Framework::AnswerKind;

namespace {

constexpr const char* kToken = "tok-SECRET-42";

class CloudDocuments : public CloudSourceFixture {
protected:
    void SetUp() override {
        CloudSourceFixture::SetUp();
        source.RunPostConstruct();
        // The session token arrives in a response header; the body stays an empty object.
        peer->Set("POST /api/signin", {200, "{}", {{"Authorization", kToken}}});
        peer->Set("GET /api/user", {200, "{}"});
    }
    std::string Get(const wchar_t* property) { return Binding::GetProperty(source, property).value.ToUtf8(); }
    // The setters only store the credentials; OnOkPassword sends them. A failed ASSERT here leaves
    // this helper but not the calling test.
    void SignIn() {
        source.SetUserEmail(L"ann@example.com");
        source.SetUserPassword(L"pa55-word");
        source.OnOkPassword();
        ASSERT_EQ(source.GetIsLoggedIn(), 1);
    }
    void ServeList(const std::string& body) { peer->Set("GET /api/file", {200, body}); }
    // Prepares the whole upload chain for two ids: "new", which the create request hands out, and
    // "old", which a test puts in the list to be replaced. The deletes are answered too, so a test
    // can look for them in the log.
    void ServeUpload() {
        peer->Set("POST /api/file", {201, R"({"id":"new"})"});
        // The answer names two upload addresses: url for the document and url_t for its thumbnail.
        const std::string urls = R"({"url":")" + peer->Url("/upload/doc") + R"(","url_t":")" + peer->Url("/upload/thumb") + "\"}";
        peer->Set("PUT /api/file/new/urls", {200, urls});
        peer->Set("PUT /api/file/old/urls", {200, urls});
        peer->Set("PUT /upload/doc", {200, ""});
        peer->Set("PUT /upload/thumb", {200, ""});
        peer->Set("PUT /api/file/new", {200, "{}"});
        peer->Set("PUT /api/file/old", {200, "{}"});
        peer->Set("POST /api/realtime/new/publish", {200, "{}"});
        peer->Set("POST /api/realtime/old/publish", {200, "{}"});
        peer->Set("DELETE /api/file/new", {204, ""});
        peer->Set("DELETE /api/file/old", {204, ""});
    }
    // Compares the whole "METHOD path" line, so a longer path with the same beginning does not
    // count.
    bool Logged(const std::string& line) const {
        for (const auto& logged : peer->Lines())
            if (logged == line) return true;
        return false;
    }
    WMavikCloudDS source;
};

}  // namespace

TEST_F(CloudDocuments, SignInOutcomesByStatus) {
    struct Case {
        int status;
        bool signedIn;
        bool keepsEmail;
        const char* message;
    };
    const Case cases[] = {{200, true, true, nullptr},
                          {400, false, false, "password is not correct"},
                          {500, false, false, "cannot be reached"}};
    for (const Case& c : cases) {
        // Drops the session left by the previous case; otherwise the 400 and 500 cases would start
        // out signed in.
        CloudSessionStore::Set(QvoString());
        output.clear();
        source.ClearPropertyChangeLog();
        // The token header is sent with the failing answers as well, which shows that the status
        // decides about the sign-in and not the presence of a token.
        peer->Set("POST /api/signin", {c.status, "{}", {{"Authorization", kToken}}});
        source.SetUserEmail(L"ann@example.com");
        source.SetUserPassword(L"pa55-word");
        // The password can be written through the binding but reads back as empty, even before it
        // is used.
        EXPECT_EQ(Get(L"UserPassword"), "");
        source.OnOkPassword();
        EXPECT_EQ(source.GetIsLoggedIn(), c.signedIn ? 1 : 0) << c.status;
        EXPECT_EQ(source.GetUserEmail().empty(), !c.keepsEmail) << c.status;
        if (c.signedIn) {
            EXPECT_EQ(source.GetAuthValue().ToUtf8(), std::string(kCredential) + "," + kToken);
        }
        if (c.message) {
            EXPECT_NE(output.find(c.message), std::string::npos) << output;
        }
        const auto& log = source.GetPropertyChangeLog();
        // Only the unreachable service announces CloudOnline; a refused password proves that the
        // service answered.
        EXPECT_EQ(std::count(log.begin(), log.end(), QvoString(L"CloudOnline")), c.status == 500 ? 1 : 0) << c.status;
    }
    // The password went only into the request body; the token is nowhere on disk or the console.
    EXPECT_EQ(AllFiles().find("pa55-word"), std::string::npos);
    EXPECT_EQ(AllFiles().find(kToken), std::string::npos);
    EXPECT_EQ(output.find("pa55-word"), std::string::npos);
    EXPECT_EQ(output.find(kToken), std::string::npos);
}

TEST_F(CloudDocuments, AnEmptyPasswordSendsNothingAndCancelForgetsTheSession) {
    // No password was set, so the user sees the same message as for a refused one without a
    // request being made.
    source.OnOkPassword();
    EXPECT_TRUE(peer->Log().empty());
    EXPECT_NE(output.find("password is not correct"), std::string::npos);
    SignIn();
    source.OnCancelPassword();
    EXPECT_EQ(source.GetIsLoggedIn(), 0);
}

TEST_F(CloudDocuments, ARefusedSessionIsForgottenAndTheSignInDialogShown) {
    SignIn();
    // A 401 means the service no longer accepts the session, so it is dropped and the personal
    // sign-in dialog appears in the output.
    peer->Set("GET /api/user", {401, "{}"});
    source.CheckSignedIn();
    EXPECT_EQ(source.GetIsLoggedIn(), 0);
    EXPECT_NE(output.find(std::string("[dialog] ") + QvoString(WMavikCloudDS::kPersonalSignInDialog).ToUtf8()), std::string::npos);
}

TEST_F(CloudDocuments, TheListKeepsUsableEntriesWithThumbnailsOrThePlaceholder) {
    DecodedBitmap picture;
    picture.width = picture.height = 2;
    picture.pixels.assign(4, 0xFF0000FFu);
    const QvoString jpeg = home.File("t.jpg");
    std::string error;
    ASSERT_TRUE(EncodeJpegFile(jpeg, picture, 90, error)) << error;
    std::ifstream in(jpeg.ToUtf8(), std::ios::binary);
    // A real JPEG is served, because a thumbnail is used only if its bytes decode; /thumb/bad
    // covers the other case.
    peer->Set("GET /thumb/good", {200, std::string(std::istreambuf_iterator<char>(in), {})});
    peer->Set("GET /thumb/bad", {200, "not a picture"});
    SignIn();
    // Three of five entries survive: "d" has no name and the last has a number as its id. A name
    // without an extension gets .pxa, so "one" becomes "one.pxa", while "three.vtl" keeps its own.
    ServeList("[" + std::string(R"({"id":"a","name":"one","url_t":")") + peer->Url("/thumb/good") + "\"}," +
              R"({"id":"b","name":"two.pxa","url_t":")" + peer->Url("/thumb/bad") + "\"}," +
              R"({"id":"c","name":"three.vtl"},{"id":"d"},{"id":5,"name":"x"}])");
    ASSERT_TRUE(source.RefreshFileList());
    ASSERT_EQ(source.GetCloudFilesCount(), 3u);
    const auto items = source.GetCloudFilesItems().GetChildren(L"itemData");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].GetAttribute(L"text").ToUtf8(), "one.pxa");
    // The icon is the file's id, which is also the key of its picture in the image list. An
    // undecodable or absent thumbnail gives the placeholder key instead.
    EXPECT_EQ(items[0].GetAttribute(L"icon").ToUtf8(), "a");
    EXPECT_EQ(items[1].GetAttribute(L"icon").ToUtf8(), QvoString(WMavikCloudDS::kPlaceholderIcon).ToUtf8());
    EXPECT_EQ(items[2].GetAttribute(L"text").ToUtf8(), "three.vtl");
    EXPECT_EQ(items[2].GetAttribute(L"icon").ToUtf8(), QvoString(WMavikCloudDS::kPlaceholderIcon).ToUtf8());
    EXPECT_TRUE(source.GetCloudFilesImages()->GetImage(L"a"));
    EXPECT_FALSE(source.GetCloudFilesImages()->GetImage(L"b"));
    EXPECT_EQ(source.GetDownloadButtonEnable(), 1);
}

TEST_F(CloudDocuments, FileNamesAndTheThumbnailLayout) {
    // An extension alone counts as no name: the button is off, and calling the command anyway
    // sends nothing.
    source.SetFileName(L".pxa");
    EXPECT_EQ(source.GetUploadButtonEnable(), 0);
    source.OnUploadFile();
    EXPECT_TRUE(peer->Log().empty());
    source.SetFileName(L"plan");
    EXPECT_EQ(source.GetFileName().ToUtf8(), "plan.pxa");
    EXPECT_EQ(source.GetUploadButtonEnable(), 1);
    // An empty node, as when the selection is cleared, must not wipe the name typed so far.
    source.SetCloudFilesCurrentItem(WXmlNode());
    EXPECT_EQ(source.GetFileName().ToUtf8(), "plan.pxa");
    // The order of these checks matters: the spacing is 0 until the size has been read once, then
    // becomes 162 + 30 = 192 each way.
    EXPECT_EQ(source.GetThumbnailSpacing(), CSize(0, 0));
    EXPECT_EQ(source.GetThumbnailSize(), 162);
    EXPECT_EQ(source.GetThumbnailSpacing(), CSize(192, 192));
}

TEST_F(CloudDocuments, ANewUploadCreatesUploadsBothFilesThenUntrashesAndPublishes) {
    SignIn();
    ServeList("[]");
    ServeUpload();
    ASSERT_TRUE(source.RefreshFileList());
    source.SetFileName(L"merged");
    peer->ClearLog();
    source.OnUploadFile();
    // The file entry is updated only after both uploads have succeeded, and publishing comes last,
    // so others are not told of a file whose content is still on its way.
    const std::vector<std::string> expected = {"POST /api/file", "PUT /api/file/new/urls", "PUT /upload/thumb",
                                               "PUT /upload/doc", "PUT /api/file/new", "POST /api/realtime/new/publish"};
    EXPECT_EQ(peer->Lines(), expected);
    // "PK" opens a ZIP archive and FF D8 opens a JPEG, so this also catches the two bodies being
    // swapped.
    EXPECT_EQ(peer->Uploaded("/upload/doc").substr(0, 2), "PK");
    EXPECT_EQ(peer->Uploaded("/upload/thumb").substr(0, 2), "\xFF\xD8");
    EXPECT_EQ(source.FileId().ToUtf8(), "new");
    // No temporary upload file is left behind.
    EXPECT_TRUE(std::filesystem::is_empty(tempFolder));
}

TEST_F(CloudDocuments, ReplacingAsksAndAFailedUploadNeverDeletesTheUsersFile) {
    SignIn();
    ServeList(R"([{"id":"old","name":"plan.pxa"}])");
    ServeUpload();
    ASSERT_TRUE(source.RefreshFileList());
    // "plan" becomes "plan.pxa", which matches the listed entry and so turns the upload into a
    // replacement.
    source.SetFileName(L"plan");
    peer->ClearLog();
    Answer(AnswerKind::Cancel);
    source.OnUploadFile();
    EXPECT_TRUE(peer->Log().empty());

    // Fails late in the chain, after the addresses were handed out. The id belongs to the user's
    // existing file, so cleaning up by deleting it would lose their document.
    peer->Set("PUT /upload/doc", {500, ""});
    Answer(AnswerKind::Ok);
    source.OnUploadFile();
    EXPECT_FALSE(Logged("POST /api/file"));
    EXPECT_TRUE(Logged("PUT /api/file/old/urls"));
    EXPECT_FALSE(Logged("DELETE /api/file/old"));
    EXPECT_NE(output.find("cannot be reached"), std::string::npos);

    // A file this upload created goes again when its upload fails.
    source.SetFileName(L"fresh");
    // Logged searches the whole log, so the replacement's requests must go before the new upload
    // is checked.
    peer->ClearLog();
    source.OnUploadFile();
    EXPECT_TRUE(Logged("POST /api/file"));
    EXPECT_TRUE(Logged("DELETE /api/file/new"));
    // The id is cleared along with the deleted file, so nothing later refers to it.
    EXPECT_EQ(source.FileId().ToUtf8(), "");
}

TEST_F(CloudDocuments, AFailedCreateDeletesNothing) {
    SignIn();
    ServeList("[]");
    ServeUpload();
    // Replaces the 201 answer from ServeUpload. Without a created file there is no id, and a
    // clean-up must not send a delete.
    peer->Set("POST /api/file", {500, "{}"});
    ASSERT_TRUE(source.RefreshFileList());
    source.SetFileName(L"plan");
    source.OnUploadFile();
    for (const auto& line : peer->Lines()) EXPECT_EQ(line.rfind("DELETE", 0), std::string::npos) << line;
}

TEST_F(CloudDocuments, SharingOpensTheWebApplicationWhenNoLinkComesBack) {
    std::vector<std::string> opened;
    // The launcher holds a reference to the local vector, so it must not stay installed beyond
    // this test.
    Framework::WebBrowser::SetLauncher([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    SignIn();
    ServeList("[]");
    ServeUpload();
    // The answer has a token but no link, so the share falls back to the web application, opened
    // with the uploaded file's id: "?d=new".
    peer->Set("POST /api/magiclink/create", {200, R"({"token":"t"})"});
    ASSERT_TRUE(source.RefreshFileList());
    source.SetFileName(L"plan");
    source.OnUploadAndShareFile();
    Framework::WebBrowser::SetLauncher(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], peer->Url("/web/") + "?d=new&create_share=true");
}

TEST_F(CloudDocuments, ADownloadReplacesTheLocalFileOnlyWhenComplete) {
    SignIn();
    ServeList(R"([{"id":"x","name":"a:b"}])");
    // A download takes two requests: this one yields the address from which the second fetches the
    // content.
    peer->Set("GET /api/file/x", {200, R"({"url":")" + peer->Url("/content/x") + "\"}"});
    peer->Set("GET /content/x", {200, "fresh bytes"});
    ASSERT_TRUE(source.RefreshFileList());
    const auto items = source.GetCloudFilesItems().GetChildren(L"itemData");
    source.SetCloudFilesCurrentItem(source.GetCloudFilesItems().GetFirstChild(L"itemData"));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(source.GetFileName().ToUtf8(), "a:b.pxa");
    source.OnDownloadFile();
    // The colon is kept in the shown name but percent-encoded on disk, where 3A is its character
    // code: "a:b.pxa" becomes "a%3Ab.pxa".
    const std::string local = home.path + "/Documents/Mavik Cloud/a%3Ab.pxa";
    EXPECT_EQ(source.LocalDownloadPath().ToUtf8(), local);
    std::ifstream in(local, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "fresh bytes");

    // The failing answer has a body of its own, which must not end up in the local file.
    peer->Set("GET /content/x", {500, "error page"});
    source.OnDownloadFile();
    std::ifstream again(local, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), "fresh bytes");
    EXPECT_NE(output.find("cannot be reached"), std::string::npos);
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(home.path + "/Documents/Mavik Cloud")) files += entry.is_regular_file();
    // A leftover partial download would make this 2.
    EXPECT_EQ(files, 1u);
}

TEST_F(CloudDocuments, SigningOutForgetsTheSessionAndAlwaysSaysSo) {
    // Called without a session first: the message appears even then.
    source.LogOutOfCloud();
    EXPECT_NE(output.find("signed out of the cloud"), std::string::npos);
    SignIn();
    source.LogOutOfCloud();
    EXPECT_EQ(source.GetIsLoggedIn(), 0);
}
