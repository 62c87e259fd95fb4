// What a console run ends with: its status and what it says, for unsaved
// work at the end of the input, files that do not open, and the recovery
// of kept work at the next start (also after the process was killed).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "LauncherRun.h"
#include "platform/Utilities/TempHome.h"

namespace {

namespace fs = std::filesystem;

// A new document with one rectangle drawn.
const std::string kDrawRectangle =
    "answer ok\n"
    "AppDS New\n"
    "tool rectangle\n"
    "mouse down 100 100\n"
    "mouse move 200 180 left\n"
    "mouse up 300 250\n";

struct Row {
    const char* name;
    std::string arguments;  // "{script}" stands for the row's script file
    std::string script;
    int status;
    const char* fragment;  // printed somewhere; "" for none wanted
    const char* absent;    // never printed; "" for no such check
};

class ConsoleBehaviourLauncherTest : public ::testing::Test {
protected:
    // Each run's own home holds a folder, a text file and a damaged drawing.
    static void Prepare(const TempHome& home) {
        const std::string at = home.Path() + "/";
        fs::create_directory(at + "fold");
        std::ofstream(at + "text.txt") << "plain text\n";
        // A drawing cut in half: it begins as a drawing's container but its directory is gone.
        CDrawlibDoc document;
        ASSERT_TRUE(document.OnNewDocument());
        ASSERT_EQ(WIOSaveTuzmarFile(&document, QvoString::FromUtf8(at + "damaged.pxa")), WIO_OK);
        fs::resize_file(at + "damaged.pxa", fs::file_size(at + "damaged.pxa") / 2);
    }
    void SetUp() override { Prepare(home); }
    std::string At(const std::string& name) const { return home.Path() + "/" + name; }
    static std::string RunIn(const TempHome& in, const std::string& script, const std::string& arguments, int* status) {
        std::ofstream(in.Path() + "/script.qzs") << script;
        std::string line = arguments;
        if (size_t at = line.find("{script}"); at != std::string::npos) line.replace(at, 8, "script.qzs");
        return RunLauncherIn(in.Path(), line, status);
    }
    std::string Run(const std::string& script, const std::string& arguments, int* status) {
        return RunIn(home, script, arguments, status);
    }
    static std::vector<std::string> BackupsIn(const TempHome& in) {
        std::vector<std::string> names;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(in.Path() + "/data/Backup", ignored))
            names.push_back(entry.path().string());
        return names;
    }
    std::vector<std::string> Backups() const { return BackupsIn(home); }

    TempHome home;
};

}  // namespace

TEST_F(ConsoleBehaviourLauncherTest, EachRunEndsWithItsStatusAndSaysWhy) {
    const Row rows[] = {
        {"unsaved work at the end of the input", "--script {script}", kDrawRectangle, 3,
         "they are kept in the backup file ", ""},
        {"a quit whose save question is cancelled", "--script {script}", kDrawRectangle + "quit\n", 3,
         "AUTOBACKUP_OF_", ""},
        {"a drag the input leaves half done changes nothing", "--script {script}",
         "answer ok\nAppDS New\ntool rectangle\nmouse down 100 100\nmouse move 300 250 left\n", 0, "",
         "unsaved"},
        {"a missing file on the command line", "missing.pxa", "", 2,
         "\"missing.pxa\" could not be opened: the file does not exist", ""},
        {"a folder on the command line", "fold", "", 2, "\"fold\" could not be opened: it is a folder", ""},
        {"a file that is not a drawing on the command line", "text.txt", "", 2,
         "\"text.txt\" could not be opened: it is not a drawing of this program", ""},
        {"a damaged drawing on the command line", "damaged.pxa", "", 2,
         "\"damaged.pxa\" could not be opened: it is damaged: ", ""},
        {"a script that is a folder", "--script fold", "", 2, "the script \"fold\" is a folder", ""},
        {"a script that is missing", "--script gone.qzs", "", 2, "cannot read the script \"gone.qzs\"", ""},
        {"a damaged drawing opened keeps the active document", "--script {script}",
         "answer ok\nAppDS New\nanswer file damaged.pxa\nAppDS Open\nAppDS get DocumentAvailable\n", 0,
         "could not be opened: it is damaged: ", "DocumentAvailable = 0"},
        {"a damaged drawing dropped is reported", "--script {script}",
         "answer ok\nAppDS New\ndrop 400 300 damaged.pxa\nAppDS get DocumentAvailable\n", 2,
         "\"damaged.pxa\" could not be opened: it is damaged: ", "DocumentAvailable = 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempHome rowHome;
        Prepare(rowHome);
        int status = -1;
        const std::string output = RunIn(rowHome, row.script, row.arguments, &status);
        EXPECT_EQ(status, row.status) << output;
        if (*row.fragment) {
            EXPECT_NE(output.find(row.fragment), std::string::npos) << output;
        }
        if (*row.absent) {
            EXPECT_EQ(output.find(row.absent), std::string::npos) << output;
        }
        if (row.status == 3) {
            // The file the message names is there.
            const std::vector<std::string> backups = BackupsIn(rowHome);
            ASSERT_EQ(backups.size(), 1u) << output;
            EXPECT_NE(output.find(backups[0]), std::string::npos) << output;
        }
    }
}

// Kept work waits until a script answers for it: cancelled it stays, Yes
// opens it as unsaved work (kept again at the end), No deletes it.
TEST_F(ConsoleBehaviourLauncherTest, KeptWorkIsOfferedUntilAScriptRecoversOrRefusesIt) {
    int status = -1;
    std::string output = Run(kDrawRectangle, "--script {script}", &status);
    ASSERT_EQ(status, 3) << output;
    ASSERT_EQ(Backups().size(), 1u);
    const std::string backup = Backups()[0];

    output = Run("answer cancel\nrecover\n", "--script {script}", &status);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("-> Cancel"), std::string::npos) << output;
    ASSERT_TRUE(fs::exists(backup)) << "cancelled, and again at the exit";

    output = Run("answer yes\nrecover\nAppDS get DocumentAvailable\n", "--script {script}", &status);
    EXPECT_EQ(status, 3) << output;
    EXPECT_NE(output.find("AppDS.DocumentAvailable = 1"), std::string::npos) << output;
    EXPECT_NE(output.find("kept in the backup file " + backup), std::string::npos) << output;

    output = Run("answer no\nrecover\n", "--script {script}", &status);
    EXPECT_EQ(status, 0) << output;
    EXPECT_FALSE(fs::exists(backup)) << output;
    output = Run("recover\n", "--script {script}", &status);
    EXPECT_EQ(status, 2) << "nothing waits any more\n" << output;
}

// Killed after a backup and a later change: the next start recovers the
// backed-up drawing, not the lost change, and the backup stays until the
// recovered drawing is saved.
TEST_F(ConsoleBehaviourLauncherTest, AKilledRunsBackupIsRecoveredAsItWasBackedUp) {
    int input[2];
    ASSERT_EQ(::pipe(input), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(input[0], 0);
        ::close(input[0]);
        ::close(input[1]);
        if (::chdir(home.Path().c_str()) != 0) ::_exit(126);
        const std::string out = At("killed.log");
        std::freopen(out.c_str(), "w", stdout);
        std::freopen(out.c_str(), "a", stderr);
        ::execl(QZ_LAUNCHER_PATH, QZ_LAUNCHER_PATH, "--script", "-", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(input[0]);
    auto say = [&](const std::string& lines) { ASSERT_EQ(::write(input[1], lines.data(), lines.size()), ssize_t(lines.size())); };
    auto waitFor = [&](const std::string& name) {
        for (int i = 0; i < 500 && !fs::exists(At(name)); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return fs::exists(At(name));
    };
    // The backup interval (20 minutes) passes on the console's clock.
    say(kDrawRectangle + "tick 1200000\nsnapshot backed.png\n");
    ASSERT_TRUE(waitFor("backed.png"));
    say("mouse down 400 300\nmouse move 450 350 left\nmouse up 500 400\nsnapshot changed.png\n");
    ASSERT_TRUE(waitFor("changed.png"));
    ASSERT_EQ(Backups().size(), 1u);
    const std::string backup = Backups()[0];
    ::kill(child, SIGKILL);
    int killed = 0;
    ::waitpid(child, &killed, 0);
    ::close(input[1]);
    ASSERT_TRUE(WIFSIGNALED(killed));

    CDrawlibDoc backedUp;
    ASSERT_EQ(WIOReadTuzmarFile(&backedUp, QvoString::FromUtf8(backup)), WIO_OK);
    int status = -1;
    std::string output =
        Run("answer yes\nrecover\nanswer file recovered.pxa\nsaveas\nquit\n", "--script {script}", &status);
    EXPECT_EQ(status, 0) << output;
    CDrawlibDoc recovered;
    ASSERT_EQ(WIOReadTuzmarFile(&recovered, QvoString::FromUtf8(At("recovered.pxa"))), WIO_OK) << output;
    EXPECT_EQ(DocumentToCanonicalXml(&recovered), DocumentToCanonicalXml(&backedUp));
    EXPECT_EQ(DocumentToCanonicalXml(&recovered).find("<rectangle", DocumentToCanonicalXml(&recovered).find("<rectangle") + 1),
              std::string::npos)
        << "one rectangle: the change after the backup is lost with the process";
    // Saved and closed: the backup has done its work.
    EXPECT_FALSE(fs::exists(backup)) << output;
}
