#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "LauncherRun.h"
#include "NativeDrawingFixture.h"
#include "platform/Utilities/TempHome.h"
#include "Win32/Gdi.h"
#include "Win32/GdiPng.h"

namespace {

std::string SourceFolder() { return std::string(QZ_SOURCE_DIR) + "/"; }

// The launcher on the view's example script and on native files, checked
// through the pixels of its snapshots.
class ViewLauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No New Document dialog: a start-up new document needs no answer.
        const std::string folder = home.Path() + "/config/Workspaces/Default";
        ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
        std::ofstream(folder + "/Preferences.ini") << "[New Documents Settings Dialog]\nShowDialog=0\n";
    }
    // Runs qzcore in the home folder (so that relative snapshots land there).
    std::string Launch(const std::string& arguments, int* exitCode) { return RunLauncherIn(home.Path(), arguments, exitCode); }

    TempHome home;
};

// Checks the example's snapshot: the drawing, the undone move and the zoom.
void CheckExampleSnapshot(const std::string& path, const std::string& output) {
    Snapshot shot(path);
    ASSERT_TRUE(shot.Loaded()) << output;

    // Zoom in doubles about the centre c of the view: a device point p of
    // the drawing goes to 2p - c. The first rectangle (300..420 × 200..300)
    // gives c; every other edge must agree with it.
    // Scans start past the rulers (their ticks are dark too).
    const int left = shot.FirstDarkInRow(124, 40);
    ASSERT_GT(left, 0);
    const int cx = 2 * 300 - left - 1;
    const int top = shot.FirstDarkInColumn(2 * 360 - cx, 40);
    ASSERT_GT(top, 0);
    const int cy = 2 * 200 - top - 1;
    // (c in snapshot terms: the view's centre less the rulers beside and above it.)
    EXPECT_NEAR(cx, 473, 20);
    EXPECT_NEAR(cy, 345, 30);
    auto at = [&](int x, int y) { return std::pair{2 * x - cx, 2 * y - cy}; };
    auto darkAt = [&](int x, int y) {
        auto [px, py] = at(x, y);
        return shot.DarkNear(px, py);
    };
    // The first rectangle's right and bottom edges; its inside is the page.
    EXPECT_TRUE(darkAt(420, 250));
    EXPECT_TRUE(darkAt(360, 300));
    EXPECT_EQ(shot.At(at(360, 250).first, at(360, 250).second), RGB(255, 255, 255));
    // The second rectangle is back where it was drawn...
    EXPECT_TRUE(darkAt(560, 270));
    EXPECT_TRUE(darkAt(680, 270));
    EXPECT_TRUE(darkAt(620, 220));
    // ...not where the drag had put it (620..740 × 280..380).
    EXPECT_FALSE(darkAt(740, 350));
    EXPECT_FALSE(darkAt(680, 380));
    // The ellipse (360..560 × 380..500): its leftmost and lowest points.
    EXPECT_TRUE(darkAt(360, 440));
    EXPECT_TRUE(darkAt(460, 500));
    EXPECT_FALSE(darkAt(365, 385));
    // The frame's vertical scroll bar sits at the right, beside the view.
    EXPECT_NE(shot.At(1020, 300), RGB(200, 200, 200));
}

// As its header says, in a fresh home: the example answers its own dialog.
TEST_F(ViewLauncherTest, TheExampleRunsAsWrittenAndDrawsMovesUndoesAndZooms) {
    std::filesystem::remove(home.Path() + "/config/Workspaces/Default/Preferences.ini");
    int exitCode = -1;
    const std::string output = Launch("--strict --script '" + SourceFolder() + "examples/view.qzs'", &exitCode);
    EXPECT_NE(output.find("[dialog] NewDocumentDialog -> OK"), std::string::npos) << output;
    EXPECT_EQ(output.find("qzcore:"), std::string::npos) << "no error and no warning" << output;
    ASSERT_EQ(exitCode, 0) << output;
    CheckExampleSnapshot(home.Path() + "/view.png", output);
}

// The same drawing after the start-up action made a first document and the
// saved preference asks for no dialog (the example's answer goes unused).
TEST_F(ViewLauncherTest, TheExampleDrawingAfterTheStartUpNewDocument) {
    int exitCode = -1;
    const std::string output = Launch("-MIN --strict --script '" + SourceFolder() + "examples/view.qzs'", &exitCode);
    EXPECT_EQ(output.find("[dialog] NewDocumentDialog"), std::string::npos) << "the saved preference asks for no dialog";
    ASSERT_EQ(exitCode, 0) << output;
    CheckExampleSnapshot(home.Path() + "/view.png", output);
}

TEST_F(ViewLauncherTest, ANativeFileGivenOnTheCommandLineOpensInAView) {
    const std::string drawing = home.Path() + "/box.pxa";
    // Device 100..300 across and 120..220 down: the first view shows the
    // page's corner at (16, 16).
    ASSERT_TRUE(WriteNativeDrawingWithBox(drawing, 84, 104, 200, 100, 0x2040C0));
    // Without rulers the view's client area starts at the window's corner.
    std::ofstream(home.Path() + "/open.qzs") << "WViewCommandsDS set ShowRulers 0\nsnapshot opened.png\nquit\n";
    int exitCode = -1;
    const std::string output = Launch("'" + drawing + "' --strict --script open.qzs", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    Snapshot shot(home.Path() + "/opened.png");
    ASSERT_TRUE(shot.Loaded()) << output;
    EXPECT_EQ(shot.At(200, 170), RGB(0x20, 0x40, 0xC0));
    EXPECT_TRUE(shot.Dark(100, 170));
    // The page around it, the desktop beyond the page.
    EXPECT_EQ(shot.At(400, 170), RGB(255, 255, 255));
    EXPECT_EQ(shot.At(8, 8), RGB(200, 200, 200));
}

// The wheel over the view zooms as the zoom command does; with Ctrl it
// scrolls instead.
TEST_F(ViewLauncherTest, TheWheelOverTheViewZoomsOrWithCtrlScrolls) {
    const std::string drawing = home.Path() + "/box.pxa";
    ASSERT_TRUE(WriteNativeDrawingWithBox(drawing, 84, 104, 200, 100, 0x2040C0));
    std::ofstream(home.Path() + "/wheel.qzs") << "snapshot before.png\n"
                                                 "wheel 300 200 120\nsnapshot wheel-in.png\nzoom out\n"
                                                 "zoom in\nsnapshot zoom-in.png\nzoom out\n"
                                                 "wheel 300 200 -120 ctrl\nsnapshot scrolled.png\nquit\n";
    int exitCode = -1;
    const std::string output = Launch("'" + drawing + "' --strict --script wheel.qzs", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    const std::string folder = home.Path() + "/";
    Snapshot before(folder + "before.png"), wheel(folder + "wheel-in.png"), zoom(folder + "zoom-in.png"),
        scrolled(folder + "scrolled.png");
    ASSERT_TRUE(before.Loaded() && wheel.Loaded() && zoom.Loaded() && scrolled.Loaded()) << output;
    const auto view = [](const Snapshot& shot) { return shot.Region(40, 40, 600, 400); };
    EXPECT_EQ(view(wheel), view(zoom));
    EXPECT_NE(view(wheel), view(before));
    EXPECT_NE(view(scrolled), view(before));
    EXPECT_NE(view(scrolled), view(wheel));
}

}  // namespace
