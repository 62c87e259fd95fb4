// examples/print-merge/merge-and-cloud.qzs through the launcher, in a home
// holding a delimited file, an SQLite database behind an ODBC data source of
// the test's own and cloud settings pointing at a loopback HTTPS peer: the
// file merges to a PDF page per record, the table to a new document, which
// goes to the cloud and comes back as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>

#include "LauncherRun.h"
#include "../platform/Utilities/TempHome.h"
#include "tests/cloud/CloudPeer.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kOdbcDriver = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";
constexpr const char* kToken = "tok-SECRET-77";
constexpr const char* kPassword = "pa55-word";

// Sets an environment variable for the launcher's run; the old value comes back after.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (m_old) ::setenv(m_name, m_old->c_str(), 1);
        else ::unsetenv(m_name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file below the folder, read whole.
std::string AllFiles(const fs::path& folder) {
    std::string all;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) all += ReadFile(entry.path());
    return all;
}

bool WritePeopleDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db,
                                 "CREATE TABLE people (Name TEXT, Town TEXT, Photo BLOB);"
                                 "INSERT INTO people VALUES ('Dag', 'Lima', x'00ff'), ('Eva', 'Kyiv', NULL);",
                                 nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// The service's answers: an empty list until the document is uploaded,
// then the uploaded file, whose content the peer serves back.
void ServeCloud(CloudTest::CloudPeer& peer) {
    peer.Set("POST /api/signin", {200, "{}", {{"Authorization", kToken}}});
    peer.Set("GET /api/user", {200, "{}"});
    peer.Set("GET /api/file", CloudTest::CloudPeer::Responder([](const std::map<std::string, std::string>& uploads) {
                 return CloudTest::Answer{
                     200, uploads.count("/upload/doc") ? R"([{"id":"merged-id","name":"merged.pxa"}])" : "[]", {}, 0};
             }));
    peer.Set("POST /api/file", {201, R"({"id":"merged-id"})"});
    peer.Set("PUT /api/file/merged-id/urls",
             {200, R"({"url":")" + peer.Url("/upload/doc") + R"(","url_t":")" + peer.Url("/upload/thumb") + "\"}"});
    peer.Set("PUT /upload/doc", {200, ""});
    peer.Set("PUT /upload/thumb", {200, ""});
    peer.Set("PUT /api/file/merged-id", {200, "{}"});
    peer.Set("POST /api/realtime/merged-id/publish", {200, "{}"});
    peer.Set("GET /api/file/merged-id", {200, R"({"url":")" + peer.Url("/content/doc") + "\"}"});
}

}  // namespace

TEST(PrintMergeCloudLauncherTest, FileAndTableMergesThenACloudSaveAndOpen) {
    if (!fs::exists(kOdbcDriver)) GTEST_SKIP() << "no SQLite ODBC driver";
    TempHome home;
    const fs::path folder = home.Path();
    std::ofstream(folder / "people.csv") << "Name,Town\r\nAnn,Oslo\r\nBo,Rome\r\nCleo,Cairo\r\n";
    ASSERT_TRUE(WritePeopleDatabase((folder / "people.db").string()));
    std::ofstream(folder / "odbcinst.ini") << "[SQLite3]\nDriver = " << kOdbcDriver << "\n";
    std::ofstream(folder / "odbc.ini") << "[people]\nDriver = SQLite3\nDatabase = " << (folder / "people.db").string()
                                       << "\n";

    const CloudTest::Certificates certificates = CloudTest::MakeCertificates(folder / "certificates");
    CloudTest::CloudPeer peer(certificates);
    ServeCloud(peer);
    fs::create_directories(folder / "config/Workspaces/Default");
    std::ofstream(folder / "config/Workspaces/Default/Preferences.ini")
        << "[Cloud]\nServiceUrlProduction=" << peer.Url("/api/") << "\nWebAppUrlProduction=" << peer.Url("/web/")
        << "\nClientCredential=Basic dGVzdDp0ZXN0\nCaFile=" << certificates.caFile << "\n";

    fs::create_directories(folder / "tmp");
    const ScopedEnvironment odbcSystem("ODBCSYSINI", folder.string());
    const ScopedEnvironment odbcUser("ODBCINI", (folder / "odbc.ini").string());
    const ScopedEnvironment temporary("TMPDIR", (folder / "tmp").string());
    // No session bus: the token stays in the launcher's memory.
    const ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    int exitCode = -1;
    const std::string script = (fs::path(QZ_SOURCE_DIR) / "examples/print-merge/merge-and-cloud.qzs").string();
    const std::string output = RunLauncherIn(home.Path(), "--script '" + script + "'", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    EXPECT_EQ(output.find("qzcore:"), std::string::npos) << output;

    // The file's three records, a page each, in order.
    const std::string csv = PdfText((folder / "csv.pdf").string());
    EXPECT_TRUE(std::regex_search(csv, std::regex("Oslo\\s+Ann\\s+\f?Rome\\s+Bo\\s+\f?Cairo\\s+Cleo"))) << csv;
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\f'), 3) << csv;
    // A question asked inside the dialog was answered there, not closing it.
    EXPECT_NE(output.find("Do you want to continue? -> Yes"), std::string::npos) << output;
    // The table's two records in the new document; the blob is no field.
    const std::string merged = PdfText((folder / "merged.pdf").string());
    EXPECT_TRUE(std::regex_search(merged, std::regex("^Lima\\s+Dag\\s+\fKyiv\\s+Eva\\s+\f$"))) << merged;
    EXPECT_NE(output.find("Save changes to Merged?"), std::string::npos) << output;

    const std::vector<std::string> lines = peer.Lines();
    const std::vector<std::string> upload = {"POST /api/file", "PUT /api/file/merged-id/urls", "PUT /upload/thumb",
                                             "PUT /upload/doc", "PUT /api/file/merged-id",
                                             "POST /api/realtime/merged-id/publish"};
    EXPECT_NE(std::search(lines.begin(), lines.end(), upload.begin(), upload.end()), lines.end())
        << testing::PrintToString(lines);
    EXPECT_EQ(peer.Uploaded("/upload/doc").substr(0, 2), "PK");
    const fs::path downloaded = folder / "Documents/Mavik Cloud/merged.pxa";
    EXPECT_EQ(ReadFile(downloaded), peer.Uploaded("/upload/doc"));
    EXPECT_EQ(LinesStartingWith(output, "WDocCommandsDS.PathName = "), std::vector<std::string>{downloaded.string()}) << output;
    const Snapshot before((folder / "merged.png").string()), after((folder / "downloaded.png").string());
    ASSERT_TRUE(before.Loaded() && after.Loaded());
    // The drawing area with its rulers; the status bar differs, as the
    // merged document still has its last field selected.
    EXPECT_TRUE(before.Region(0, 0, 1006, 710) == after.Region(0, 0, 1006, 710));

    // The password went only to the peer, the token nowhere but the launcher's memory.
    EXPECT_EQ(AllFiles(folder).find(kPassword), std::string::npos);
    EXPECT_EQ(AllFiles(folder).find(kToken), std::string::npos);
    EXPECT_EQ(output.find(kPassword), std::string::npos);
    EXPECT_EQ(output.find(kToken), std::string::npos);
    EXPECT_TRUE(fs::is_empty(folder / "tmp"));
}

// Quitting while the print-merge dialog is open cancels the dialog first:
// the document it edits closes only once the dialog has returned.
TEST(PrintMergeCloudLauncherTest, QuittingInsideTheDialogClosesItBeforeTheDocument) {
    TempHome home;
    const fs::path folder = home.Path();
    std::ofstream(folder / "people.csv") << "Name,Town\nAnn,Oslo\n";
    std::ofstream(folder / "quit.qzs") << "answer ok\nAppDS New\nWDataMergeDS CreateFields\nanswer file people.csv\n"
                                          "PrintMergeDialogDS OnLoadDataFile\nPrintMergeDialogDS OnFinish\n"
                                          "WDataMergeDS InsertFieldInDoc\nWDataMergeDS EditFields\nanswer no\nquit\n";
    int exitCode = -1;
    const std::string output = RunLauncherIn(home.Path(), "--script quit.qzs", &exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    const size_t cancelled = output.find("-> Cancel (the application closes)\n");
    ASSERT_NE(cancelled, std::string::npos) << output;
    EXPECT_NE(output.find("[question] Save changes to Graphic? -> No", cancelled), std::string::npos) << output;
}
