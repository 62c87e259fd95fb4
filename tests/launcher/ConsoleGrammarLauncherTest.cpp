// The console's grammar as a script meets it: quoted verb arguments, a
// data-bound dialog that takes the following lines, dockers, held keys,
// waiting for a value, and clicks that only select. One row per script:
// its status, a fragment its output must hold and one it must not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "LauncherRun.h"
#include "../platform/Utilities/TempHome.h"

namespace {

// The item GUID that both docker show and docker hide name, so the rows and the second test show
// and hide the same docker.
constexpr const char* kLens = "799476ff-2b80-43cb-b51a-a31ac9141618";

// One script run and what it must end with. The last two fields have defaults, so a row may stop
// after its unexpected fragment.
struct Row {
    const char* what;
    std::string script;
    int status;
    std::string expected;    // in the output
    std::string unexpected;  // not in the output (empty: no check)
    // Tested by its first character, so no check is written as "" and never as a null pointer.
    const char* file = "";   // a file the run must leave in its folder
    // Joined straight to "--script", so a value that is not empty has to end with its own space.
    std::string before;      // command-line words before the script
};

// Quoted so that a source directory with a space in its path stays one argument; the closing space
// parts it from "--script".
const std::string kShippedDrawing = "'" + std::string(QZ_SOURCE_DIR) + "/examples/pages.pxa' ";

// The OK is given before the command that opens the dialog. Rows about the dialog itself leave
// this prefix out and answer after AppDS New, so that the lines between reach the dialog.
const std::string kNewDocument = "answer ok\nAppDS New\ntool pick\n";

TEST(ConsoleGrammarLauncherTest, ScriptsRunAsTheGrammarSays) {
    // An expected fragment with line breaks is searched for as one string, so it also fixes the
    // order of those lines and lets nothing be printed between them. Line numbers in messages
    // count from the script's first line: docker show is 1, docker hide is 2, and the mouse
    // command that fails is 3.
    const Row rows[] = {
        {"a quoted file name", kNewDocument + "snapshot \"my file.png\"\nanswer no\nquit\n", 0, "", "qzcore:",
         "my file.png"},
        {"a dialog takes the lines up to its answer",
         "AppDS New\nNewDocumentDialog set Title \"Two words\"\nNewDocumentDialog get Title\nanswer ok\n"
         "AppDS get DocumentAvailable\nanswer no\nquit\n",
         0, "NewDocumentDialog.Title = Two words\n[dialog] NewDocumentDialog -> OK\nAppDS.DocumentAvailable = 1",
         "qzcore:"},
        {"a dialog closed by its own command", "AppDS New\nNewDocumentDialog OnOK\nAppDS get DocumentAvailable\nanswer no\nquit\n",
         0, "[dialog] NewDocumentDialog -> OK\nAppDS.DocumentAvailable = 1", "qzcore:"},
        {"a dialog opened in a dialog closes first",
         "AppDS New\nNewDocumentDialog OnAddPreset\nanswer ok\nanswer cancel\nAppDS get DocumentAvailable\nquit\n", 0,
         "[dialog] 36a7a6ee-4887-41ee-b3d7-8cf89ba72d07 -> OK\n[dialog] NewDocumentDialog -> Cancel\n"
         "AppDS.DocumentAvailable = 0",
         "qzcore:"},
        {"a dialog cancelled", "AppDS New\nanswer cancel\nAppDS get DocumentAvailable\nquit\n", 0,
         "[dialog] NewDocumentDialog -> Cancel\nAppDS.DocumentAvailable = 0", "qzcore:"},
        {"a docker shown, clicked and hidden",
         kNewDocument + "docker show " + kLens + "\ndocker mouse down 20 40\ndocker mouse up 20 40\ndocker hide " +
             kLens + "\nanswer no\nquit\n",
         0, "", "qzcore:"},
        {"an unknown docker", "docker show 00000000-0000-0000-0000-000000000001\nquit\n", 2,
         "no docker has the item GUID", ""},
        {"the mouse without a docker", std::string("docker show ") + kLens + "\ndocker hide " + kLens +
                                           "\ndocker mouse down 1 1\nquit\n",
         2, "line 3: docker: no docker is shown", ""},
        {"a key held and let go", kNewDocument + "key hold shift\nmouse down 300 300\nmouse up 300 300\n"
                                                 "key release shift\nkey z ctrl\nanswer no\nquit\n",
         0, "", "qzcore:"},
        {"a key let go that is not held", kNewDocument + "key release shift\nanswer no\nquit\n", 2,
         "the key \"shift\" is not held", ""},
        {"a wait that reads its value", kNewDocument + "wait AppDS DocumentAvailable 1 100\nanswer no\nquit\n", 0, "",
         "qzcore:"},
        {"a wait that times out", "wait AppDS DocumentAvailable 1 50\nquit\n", 2,
         "wait: AppDS.DocumentAvailable is \"0\", not \"1\", after 50 ms", ""},
        {"clicks that only select ask nothing at quit",
         "tool pick\nmouse down 300 300\nmouse up 300 300\nmouse down 10 10\nmouse up 10 10\nquit\n", 0, "",
         "[question]", "", kShippedDrawing},
        {"clicks that only select take no undo step",
         kNewDocument + "mouse down 300 300\nmouse up 300 300\nundo\nquit\n", 2, "undo: nothing to undo", ""},
    };
    // Each row gets a fresh home, so a file left by one run cannot satisfy another row's file
    // check.
    for (const Row& row : rows) {
        TempHome home;
        // The stream is a temporary: it is closed and flushed at the end of this statement, before
        // the launcher reads the script.
        std::ofstream(home.Path() + "/grammar.qzs") << row.script;
        int status = -1;
        const std::string output = RunLauncherIn(home.Path(), row.before + "--script grammar.qzs", &status);
        // These checks do not stop the loop, so one failing row still lets the later ones run; the
        // row's text tells which one failed.
        EXPECT_EQ(status, row.status) << row.what << "\n" << output;
        // An empty expected fragment is found at position 0, so such rows pass here without a
        // special case.
        EXPECT_NE(output.find(row.expected), std::string::npos) << row.what << "\n" << output;
        // The guard is needed because an empty string is found in every output and would fail this
        // check.
        if (!row.unexpected.empty())
            EXPECT_EQ(output.find(row.unexpected), std::string::npos) << row.what << "\n" << output;
        if (*row.file) EXPECT_TRUE(std::filesystem::exists(home.Path() + "/" + row.file)) << row.what;
    }
}

}  // namespace

namespace {

// Takes two snapshots in one run, with the docker shown and after it is hidden, and compares the
// same places in both.
TEST(ConsoleGrammarLauncherTest, AShownDockerStandsBesideTheViewUntilHidden) {
    TempHome home;
    // The clock is moved on by a tick between each docker command and its snapshot.
    std::ofstream(home.Path() + "/docker.qzs") << kNewDocument << "docker show " << kLens
                                               << "\ntick 1000\nsnapshot shown.png\ndocker hide " << kLens
                                               << "\ntick 1000\nsnapshot hidden.png\nanswer no\nquit\n";
    int status = -1;
    const std::string output = RunLauncherIn(home.Path(), "--strict --script docker.qzs", &status);
    ASSERT_EQ(status, 0) << output;
    Snapshot shown(home.Path() + "/shown.png"), hidden(home.Path() + "/hidden.png");
    // Both pictures must have loaded before their pixels are compared.
    ASSERT_TRUE(shown.Loaded() && hidden.Loaded()) << output;
    // The docker's caption bar at the window's right edge; the view's
    // vertical scroll bar moved left of the docker, and back when it hides.
    EXPECT_EQ(shown.At(1000, 8), RGB(64, 96, 160));
    // The same pixel must lose the colour, which ties it to the docker and not to the window
    // around it.
    EXPECT_NE(hidden.At(1000, 8), RGB(64, 96, 160));
    // A strip 24 pixels wide and 300 high. Only a difference is asked for, so the check does not
    // depend on how the scroll bar is drawn.
    EXPECT_NE(shown.Region(760, 100, 784, 400), hidden.Region(760, 100, 784, 400));
}

}  // namespace
