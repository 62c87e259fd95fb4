#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Utilities/TempHome.h"

namespace {

struct LaunchResult {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

class LauncherTest : public ::testing::Test {
protected:
    std::string WriteScript(const std::string& text) {
        std::string path = home.Path() + "/script.qzs";
        std::ofstream(path) << text;
        return path;
    }
    LaunchResult Launch(const std::string& arguments, const std::string& input = "") {
        std::string command = "QZCORE_HOME='" + home.Path() + "' '" + QZ_LAUNCHER_PATH + "' " + arguments + " 2>&1";
        if (!input.empty()) {
            std::string inputFile = home.Path() + "/stdin.txt";
            std::ofstream(inputFile) << input;
            command += " < '" + inputFile + "'";
        }
        LaunchResult result;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return result;
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
        int status = ::pclose(pipe);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    TempHome home;
};

TEST_F(LauncherTest, StartsAndShutsDownWithoutAScript) {
    LaunchResult r = Launch("");
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST_F(LauncherTest, AnEmptyScriptEndsNormally) {
    LaunchResult r = Launch("--script '" + WriteScript("") + "' --strict");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output, "");
}

TEST_F(LauncherTest, TheScriptReadsAndWritesTheApplicationDataSource) {
    LaunchResult r = Launch("--script '" + WriteScript("# a comment\n"
                                                       "AppDS get AppTitle\n"
                                                       "AppDS get DocumentAvailable\n"
                                                       "AppDS set ShowTextFrames 0\n"
                                                       "AppDS get ShowTextFrames\n"
                                                       "tick 1000\n"
                                                       "quit\n") +
                            "' --strict");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output, "AppDS.AppTitle = QZCore\nAppDS.DocumentAvailable = 0\nAppDS.ShowTextFrames = 0\n");
}

TEST_F(LauncherTest, ErrorsArePrintedAndStrictMakesThemTheExitCode) {
    std::string script = WriteScript("NoSuchDS get X\nAppDS get AppTitle\n");
    LaunchResult lenient = Launch("--script '" + script + "'");
    EXPECT_EQ(lenient.exitCode, 0) << lenient.output;
    EXPECT_NE(lenient.output.find("line 1: unknown data source \"NoSuchDS\""), std::string::npos) << lenient.output;
    EXPECT_NE(lenient.output.find("AppDS.AppTitle = QZCore"), std::string::npos);

    LaunchResult strict = Launch("--script '" + script + "' --strict");
    EXPECT_EQ(strict.exitCode, 2) << strict.output;
}

TEST_F(LauncherTest, TheScriptCanComeFromStandardInput) {
    LaunchResult r = Launch("--script -", "AppDS get AppTitle\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output, "AppDS.AppTitle = QZCore\n");
}

TEST_F(LauncherTest, APreferenceChangedInOneRunIsReadByTheNextStart) {
    const std::string ini = home.Path() + "/config/Workspaces/Default/Preferences.ini";
    auto iniText = [&] {
        std::ifstream in(ini);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string script = WriteScript("");
    ASSERT_EQ(Launch("--script '" + script + "'").exitCode, 0);  // the first run makes the file
    // The user chose "new document" as the start-up action.
    std::ofstream(ini, std::ios::app) << "\n[WelcomeScreen]\nStartUpInitialAction=1\n";

    LaunchResult chosen = Launch("--script '" + script + "' --strict");
    EXPECT_EQ(chosen.exitCode, 0) << chosen.output;
    EXPECT_EQ(chosen.output, "[dialog] NewDocumentDialog -> Cancel\n");

    // A start from a download offer resets the action and stores the reset...
    LaunchResult offer = Launch("-DL_PARAMS=offer --script '" + script + "' --strict");
    EXPECT_EQ(offer.exitCode, 0) << offer.output;
    EXPECT_NE(iniText().find("StartUpInitialAction=0"), std::string::npos) << iniText();
    // ...which the next start reads: no new document dialog any more.
    LaunchResult next = Launch("--script '" + script + "' --strict");
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_EQ(next.output, "");
}

TEST_F(LauncherTest, TheFirstNewDocumentIsRememberedInThePreferencesFile) {
    const std::string ini = home.Path() + "/config/Workspaces/Default/Preferences.ini";
    LaunchResult r = Launch("--script '" + WriteScript("answer ok\nAppDS New\nAppDS get DocumentAvailable\n") + "' --strict");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output, "[dialog] NewDocumentDialog -> OK\nAppDS.DocumentAvailable = 1\n");
    std::ifstream in(ini);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(text.find("[CreateNewDocment]\nFirstTime=0\n"), std::string::npos) << text;
}

TEST_F(LauncherTest, AnUnansweredNewDocumentDialogCancels) {
    LaunchResult r = Launch("--script '" + WriteScript("AppDS New\nAppDS get DocumentAvailable\n") + "' --strict");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output, "[dialog] NewDocumentDialog -> Cancel\nAppDS.DocumentAvailable = 0\n");
}

}  // namespace
