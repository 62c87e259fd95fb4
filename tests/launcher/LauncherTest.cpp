/*
 * Starts the built launcher as a separate process on small scripts and judges it from outside, by
 * its exit code, its printed output, the files it leaves and the pixels of its snapshots. The
 * fixture writes a script into a temporary home, runs the launcher there and hands back the code
 * and the text together. GoogleTest builds a new fixture for each test, so launches within one
 * test share a home and its preferences, while separate tests do not. Answers to dialogs are
 * queued in the script ahead of the command that asks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "LauncherRun.h"
#include "platform/Utilities/TempHome.h"
#include "Win32/Gdi.h"
#include "Win32/GdiPng.h"

namespace {

struct LaunchResult {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

class LauncherTest : public ::testing::Test {
protected:
    // The file name is fixed, so a second call in the same test replaces the first script; tests
    // that launch the same script repeatedly keep the path instead. The temporary stream closes at
    // the end of its statement, so the text is on disk before the launcher reads it.
    std::string WriteScript(const std::string& text) {
        std::string path = home.Path() + "/script.qzs";
        std::ofstream(path) << text;
        return path;
    }
    // The pipe to the launcher only carries its output back, so input is written to a file first
    // and redirected in by the shell. With empty input nothing is redirected, and the launcher
    // inherits the test's own standard input.
    LaunchResult Launch(const std::string& arguments, const std::string& input = "") {
        std::string redirected = arguments;
        if (!input.empty()) {
            const std::string inputFile = home.Path() + "/stdin.txt";
            std::ofstream(inputFile) << input;
            redirected += " < '" + inputFile + "'";
        }
        LaunchResult result;
        result.output = RunLauncherIn(home.Path(), redirected, &result.exitCode);
        return result;
    }
    // In a new document without rulers the tool drags from (100, 100) to
    // (300, 250) and the view is snapshot to `drawn`; `empty`, when given,
    // takes the blank page first.
    LaunchResult DragShape(const std::string& tool, const std::string& drawn, const std::string& empty = "") {
        // The rulers go off before either snapshot, so that script coordinates and snapshot pixels
        // agree: a press at (100, 100) is pixel (100, 100). The blank page is taken before the
        // tool is chosen, and under --strict a failed line ends the run with a failing exit code.
        return Launch("--strict --script '" + WriteScript("answer ok\n"
                                                          "AppDS New\n"
                                                          "WViewCommandsDS set ShowRulers 0\n" +
                                                          (empty.empty() ? "" : "snapshot " + empty + "\n") +
                                                          "tool " + tool + "\n"
                                                          "mouse down 100 100\n"
                                                          "mouse move 200 180 left\n"
                                                          "mouse up 300 250\n"
                                                          "key escape\n"
                                                          "snapshot " + drawn + "\n"
                                                          "answer no\n"
                                                          "quit\n") + "'");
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
    // Both streams are captured together, so this also rules out a stray warning on standard
    // error.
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
    // The whole output is compared, so the comment, the set and the tick must print nothing; a get
    // prints its source, name and value on one line.
    EXPECT_EQ(r.output, "AppDS.AppTitle = QZCore\nAppDS.DocumentAvailable = 0\nAppDS.ShowTextFrames = 0\n");
}

TEST_F(LauncherTest, OpenAsksForTheFileAndOpensIt) {
    const std::string drawing = std::string(QZ_SOURCE_DIR) + "/examples/pages.pxa";
    // Open is run twice in one session, first with no answer queued and then with a file, so the
    // cancelled dialog is seen to leave the application without a document before the second one
    // opens it.
    LaunchResult r = Launch("--script '" + WriteScript("AppDS Open\n"
                                                       "AppDS get DocumentAvailable\n"
                                                       "answer file " + drawing + "\n"
                                                       "AppDS Open\n"
                                                       "AppDS get DocumentAvailable\n"
                                                       "quit\n") + "'");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // The dialog's line and the state after it are matched as one string across the newline, so
    // each DocumentAvailable value is tied to its own Open.
    EXPECT_NE(r.output.find("[open file] Open Drawing -> Cancel (no answer queued)\nAppDS.DocumentAvailable = 0"),
              std::string::npos) << r.output;
    EXPECT_NE(r.output.find("[open file] Open Drawing -> " + drawing + "\nAppDS.DocumentAvailable = 1"), std::string::npos)
        << r.output;
}

TEST_F(LauncherTest, ALeftoverAnswerNeverReachesALaterQuestion) {
    LaunchResult r = Launch("--script '" + WriteScript("answer ok\n"
                                                       "AppDS New\n"
                                                       "answer file victim.png\n"
                                                       "AppDS get AppTitle\n"
                                                       "saveas\n"
                                                       "answer no\n"
                                                       "quit\n") + "'");
    EXPECT_EQ(r.exitCode, 2) << "the cancelled save is a failed line" << r.output;
    EXPECT_NE(r.output.find("line 5: warning: the answer \"file victim.png\""), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("-> Cancel (no answer queued)"), std::string::npos) << "the save asked and took Cancel";
    // The launcher runs with the home as its current folder, so a save to the relative name would
    // have landed here.
    EXPECT_FALSE(std::filesystem::exists(home.Path() + "/victim.png")) << "nothing was written over";
}

TEST_F(LauncherTest, AFailedLineIsPrintedAndMakesTheExitCodeAndStrictStopsThere) {
    std::string script = WriteScript("NoSuchDS get X\nAppDS get AppTitle\n");
    LaunchResult lenient = Launch("--script '" + script + "'");
    EXPECT_EQ(lenient.exitCode, 2) << lenient.output;
    EXPECT_NE(lenient.output.find("line 1: unknown data source \"NoSuchDS\""), std::string::npos) << lenient.output;
    EXPECT_NE(lenient.output.find("AppDS.AppTitle = QZCore"), std::string::npos) << "the lines after it still run";

    LaunchResult strict = Launch("--script '" + script + "' --strict");
    // The exit code is 2 in both modes, so only the missing title tells the strict run from the
    // lenient one.
    EXPECT_EQ(strict.exitCode, 2) << strict.output;
    EXPECT_EQ(strict.output.find("AppDS.AppTitle"), std::string::npos) << "the script stopped at its failure";
}

TEST_F(LauncherTest, TheScriptCanComeFromStandardInput) {
    // The dash stands in for the script's file name, and the text reaches the launcher through the
    // redirection that Launch adds.
    LaunchResult r = Launch("--script -", "AppDS get AppTitle\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output, "AppDS.AppTitle = QZCore\n");
}

TEST_F(LauncherTest, APreferenceChangedInOneRunIsReadByTheNextStart) {
    const std::string ini = home.Path() + "/config/Workspaces/Default/Preferences.ini";
    // Reads the file anew on each call, because the launches in between may have rewritten it.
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
    // The dialog comes from the start-up action, as the script itself is empty. With no answer
    // queued it is cancelled, which does not count as a failed line, so the exit code stays 0 even
    // under --strict.
    EXPECT_EQ(chosen.output, "[dialog] NewDocumentDialog -> Cancel (no answer queued)\n");

    // A start from a download offer resets the action and stores the reset...
    LaunchResult offer = Launch("-DL_PARAMS=offer --script '" + script + "' --strict");
    EXPECT_EQ(offer.exitCode, 0) << offer.output;
    EXPECT_NE(iniText().find("StartUpInitialAction=0"), std::string::npos) << iniText();
    // ...which the next start reads: no new document dialog any more.
    LaunchResult next = Launch("--script '" + script + "' --strict");
    EXPECT_EQ(next.exitCode, 0) << next.output;
    // The script is the same empty one that brought up the dialog before, so silence here means
    // that the stored reset was read.
    EXPECT_EQ(next.output, "");
}

TEST_F(LauncherTest, TheFirstNewDocumentIsRememberedInThePreferencesFile) {
    const std::string ini = home.Path() + "/config/Workspaces/Default/Preferences.ini";
    // There is no quit: the script simply runs out after its last line, and the launcher still
    // ends with exit code 0.
    LaunchResult r = Launch("--script '" + WriteScript("answer ok\nAppDS New\nAppDS get DocumentAvailable\n") + "' --strict");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output, "[dialog] NewDocumentDialog -> OK\nAppDS.DocumentAvailable = 1\n");
    std::ifstream in(ini);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    // The header and the key are matched with their newlines, so FirstTime has to stand directly
    // below its section's name, with the value 0 and nothing after it.
    EXPECT_NE(text.find("[CreateNewDocment]\nFirstTime=0\n"), std::string::npos) << text;
}

TEST_F(LauncherTest, AnUnansweredNewDocumentDialogCancels) {
    LaunchResult r = Launch("--script '" + WriteScript("AppDS New\nAppDS get DocumentAvailable\n") + "' --strict");
    // Running out of input closes the open dialog as cancelled, and that is not an error under
    // --strict.
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // The dialog takes the line after it, in which no document exists yet.
    EXPECT_EQ(r.output,
              "[dialog] NewDocumentDialog is open: the lines up to \"answer ok\" or \"answer cancel\" act in it\n"
              "AppDS.DocumentAvailable = 0\n[dialog] NewDocumentDialog -> Cancel (the input ended)\n");
}

// The colour of one pixel of a PNG file; white when it cannot be read.
COLORREF PngPixel(const std::string& path, int x, int y) {
    // The file is loaded afresh for each pixel asked for. Since an unreadable file answers white,
    // a snapshot that was never written fails the checks that expect black.
    const Snapshot snapshot(path);
    return snapshot.Loaded() ? snapshot.At(x, y) : RGB(255, 255, 255);
}

TEST_F(LauncherTest, ARectangleDrawnWithTheMouseShowsInTheSnapshot) {
    const std::string empty = home.Path() + "/empty.png", drawn = home.Path() + "/drawn.png";
    LaunchResult r = DragShape("rectangle", drawn, empty);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // The page is white; the rectangle's outline is black, its inside still the page.
    EXPECT_EQ(PngPixel(empty, 100, 150), RGB(255, 255, 255));
    // The box runs from (100, 100) to (300, 250), so (100, 150) lies on its left edge and (200,
    // 250) on its bottom edge. The inside is tested at (150, 140), away from the centre mark at
    // (200, 175).
    EXPECT_EQ(PngPixel(drawn, 100, 150), RGB(0, 0, 0));
    EXPECT_EQ(PngPixel(drawn, 200, 250), RGB(0, 0, 0));
    EXPECT_EQ(PngPixel(drawn, 150, 140), RGB(255, 255, 255));
    // The new rectangle stays selected: its handles stand off the outline at
    // the corners and edge middles, and its centre is marked.
    for (const POINT p : {POINT{97, 97}, POINT{302, 97}, POINT{302, 252}, POINT{97, 252}, POINT{200, 97},
                          POINT{302, 175}, POINT{200, 252}, POINT{97, 175}, POINT{200, 175}})
        EXPECT_EQ(PngPixel(drawn, p.x, p.y), RGB(0, 0, 0)) << p.x << "," << p.y;
    // The same place is white on the blank page, so the black found there afterwards belongs to
    // the selection handle.
    EXPECT_EQ(PngPixel(empty, 97, 97), RGB(255, 255, 255));
}

// The view paints objects through the engine, so an ellipse shows as an
// ellipse, not as the box around it.
TEST_F(LauncherTest, AnEllipseDrawnWithTheMouseShowsAsAnEllipse) {
    const std::string drawn = home.Path() + "/ellipse.png";
    LaunchResult r = DragShape("ellipse", drawn);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // Takes any dark shade as outline, where the rectangle's test asks for pure black.
    auto dark = [](COLORREF c) { return GetRValue(c) < 128 && GetGValue(c) < 128 && GetBValue(c) < 128; };
    // The box runs from (100, 100) to (300, 250): its leftmost and lowest
    // points are on the outline; inside the box's corners, off the ellipse,
    // and inside the ellipse is the page.
    EXPECT_TRUE(dark(PngPixel(drawn, 100, 175)));
    EXPECT_TRUE(dark(PngPixel(drawn, 200, 250)));
    // The ellipse has its centre at (200, 175) and half axes of 100 and 75. For (110, 110) the sum
    // of squares is 0.81 + 0.75 = 1.56, above 1 and so outside, and (290, 240) mirrors it. For
    // (200, 150) it is 0.11, well inside and 25 pixels above the centre mark.
    EXPECT_EQ(PngPixel(drawn, 110, 110), RGB(255, 255, 255));
    EXPECT_EQ(PngPixel(drawn, 290, 240), RGB(255, 255, 255));
    EXPECT_EQ(PngPixel(drawn, 200, 150), RGB(255, 255, 255));
    // The new ellipse stays selected: the handles sit at its box's corners.
    EXPECT_EQ(PngPixel(drawn, 100, 100), RGB(0, 0, 0));
    // Both corners lie off the ellipse itself, so black here can only come from the handles.
    EXPECT_EQ(PngPixel(drawn, 300, 250), RGB(0, 0, 0));
}

TEST_F(LauncherTest, ViewVerbsReportWrongNamesAsConsoleErrors) {
    // Without --strict the script carries on past each failed line, so one run collects all five
    // messages. The first tool line stands before the document is made, because it needs a moment
    // without a view.
    LaunchResult r = Launch("--script '" + WriteScript("tool rectangle\n"
                                                       "answer ok\n"
                                                       "AppDS New\n"
                                                       "tool lasso\n"
                                                       "key nosuch\n"
                                                       "mouse press 1 2\n"
                                                       "snapshot\n"
                                                       "answer no\n"
                                                       "quit\n") + "'");
    EXPECT_NE(r.output.find("line 1: tool: there is no view"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("line 4: tool: unknown tool \"lasso\""), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("line 5: key: unknown key \"nosuch\""), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("line 6: mouse: unknown mouse action \"press\""), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("line 7: snapshot: needs one file name"), std::string::npos) << r.output;
}

}  // namespace

// A line scroll to the right moves the drawing left once its timed repaint ran.
TEST_F(LauncherTest, AScrollMovesTheDrawing) {
    const std::string before = home.Path() + "/before.png", after = home.Path() + "/after.png";
    // The wrong bar name comes after both snapshots on purpose: --strict stops the script there,
    // and by then the pictures are written.
    LaunchResult r = Launch("--strict --script '" + WriteScript("answer ok\n"
                                                                "AppDS New\n"
                                                                "WViewCommandsDS set ShowRulers 0\n"
                                                                "tool rectangle\n"
                                                                "mouse down 300 100\n"
                                                                "mouse up 500 250\n"
                                                                "key escape\n"
                                                                "snapshot " + before + "\n"
                                                                "scroll horizontal linedown\n"
                                                                "tick 2000\n"
                                                                "snapshot " + after + "\n"
                                                                "scroll sideways linedown\n"
                                                                "answer no\n"
                                                                "quit\n") + "'");
    EXPECT_NE(r.exitCode, 0) << "the wrong bar name is an error under --strict";
    EXPECT_NE(r.output.find("unknown scroll bar \"sideways\""), std::string::npos) << r.output;
    // A row clear of the selection handles, which stand off the left edge at its ends and middle.
    const int left = Snapshot(before).FirstDarkInRow(140, 0), moved = Snapshot(after).FirstDarkInRow(140, 0);
    // The outline's left edge lies where the mouse went down, at x = 300, which also shows that
    // nothing dark stands before it in this row.
    EXPECT_EQ(left, 300);
    // FirstDarkInRow answers -1 when it finds nothing, which would pass the comparison below; this
    // check rules that out.
    EXPECT_GT(moved, 0);
    EXPECT_LT(moved, left);
}

// A drag from the frame's horizontal ruler into the view makes a guideline,
// one undo step; a ruler name the verb does not know is an error.
TEST_F(LauncherTest, ADragFromTheRulerMakesAGuidelineAsOneUndoStep) {
    LaunchResult r = Launch("--script '" + WriteScript("answer ok\n"
                                                       "AppDS New\n"
                                                       "ruler horizontal down 200 10\n"
                                                       "ruler horizontal move 200 150\n"
                                                       "ruler horizontal up 200 150\n"
                                                       "undo\n"
                                                       "undo\n"
                                                       "ruler top down 1 1\n"
                                                       "answer no\n"
                                                       "quit\n") + "'");
    EXPECT_EQ(r.exitCode, 2) << "the script's failed lines make its status" << r.output;
    // The first undo takes the guideline back; nothing was done before it.
    EXPECT_NE(r.output.find("line 7: undo: nothing to undo"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("line 6: undo"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("unknown ruler \"top\""), std::string::npos) << r.output;
}
