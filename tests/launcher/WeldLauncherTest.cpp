// examples/weld.qzs through the launcher: weld started without a target
// takes the rectangle clicked next; the welded shape has no outline across
// the former overlap, the cursor follows Shift, and the undo gives the
// drawing back.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "LauncherRun.h"
#include "../platform/Utilities/TempHome.h"

namespace fs = std::filesystem;

namespace {

// The script's view clicks land this far from the snapshot's corner.
constexpr int kViewOffset = 20;

struct Probe {
    const char* name;
    int x, y;  // in the view
    bool before, welded;
};

TEST(WeldLauncherTest, TheClickedRectangleIsWeldedOntoTheSelectedOne) {
    TempHome home;
    fs::create_directory_symlink(fs::path(QZ_SOURCE_DIR) / "examples", fs::path(home.Path()) / "examples");
    int exitCode = -1;
    const std::string output = RunLauncherIn(home.Path(), "--strict --script examples/weld.qzs", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    const std::string dir = home.Path() + "/";
    const Snapshot before(dir + "weld-before.png"), welded(dir + "weld-welded.png"), undone(dir + "weld-undone.png");
    ASSERT_TRUE(before.Loaded() && welded.Loaded() && undone.Loaded()) << output;

    // Rectangles (100,100)-(260,220) and (180,160)-(340,280), ellipse (420,120)-(540,220).
    const Probe probes[] = {
        {"first's right edge inside the second", 260, 190, true, false},
        {"second's top edge inside the first", 220, 160, true, false},
        {"first's top edge", 150, 100, true, true},
        {"second's bottom edge", 300, 280, true, true},
        {"where the edges cross", 260, 160, true, true},
        {"the ellipse's left side", 420, 170, true, true},
        {"inside the overlap, off the centre mark", 240, 175, false, false},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(before.DarkNear(p.x + kViewOffset, p.y + kViewOffset), p.before);
        EXPECT_EQ(welded.DarkNear(p.x + kViewOffset, p.y + kViewOffset), p.welded);
        EXPECT_EQ(undone.DarkNear(p.x + kViewOffset, p.y + kViewOffset), p.before);  // both rectangles again
    }

    EXPECT_EQ(LinesStartingWith(output, "cursor = "),
              (std::vector<std::string>{"dafb4144-e0fa-2db5-4efb-59399def4bd0", "02d816f3-5b90-e1bb-4a0a-e9c0772be70c",
                                        "dafb4144-e0fa-2db5-4efb-59399def4bd0", "(default)"}));
    EXPECT_EQ(LinesStartingWith(output, "WDocCommandsDS.UndoText = "), std::vector<std::string>{"Undo Weld"});
    EXPECT_EQ(LinesStartingWith(output, "WDocCommandsDS.RedoText = "), std::vector<std::string>{"Redo Weld"});
}

}  // namespace
