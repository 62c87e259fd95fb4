// examples/commands.qzs through the launcher: each caption names its step,
// the weld, the cut and the circle clipped by its container show in the
// snapshots, the lock rule holds and the saved drawing keeps the pasted
// objects, unlocked.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "LauncherRun.h"
#include "NativeDrawingFixture.h"
#include "../platform/Utilities/TempHome.h"

namespace fs = std::filesystem;

namespace {

TEST(CommandsLauncherTest, TheCommandsExampleGroupsShapesCutsAndPastesAsEachCaptionSays) {
    TempHome home;
    fs::create_directory_symlink(fs::path(QZ_SOURCE_DIR) / "examples", fs::path(home.Path()) / "examples");
    int exitCode = -1;
    const std::string output = RunLauncherIn(home.Path(), "--script examples/commands.qzs", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;

    EXPECT_EQ(LinesStartingWith(output, "WDocCommandsDS.UndoText = "),
              (std::vector<std::string>{"Undo Group", "Undo Group", "Undo Ungroup", "Undo Convert To Curves",
                                        "Undo Combine", "Undo Break Apart", "Undo Weld", "Undo Cut", "Undo Paste",
                                        "Undo Paste", "Undo Lock Objects", "Undo Unlock Objects", "Undo Clone",
                                        "Undo Convert Outline To Object", "Undo Place Inside Container"}));
    EXPECT_EQ(LinesStartingWith(output, "WDocCommandsDS.CutEnable = "), std::vector<std::string>{"0"});
    EXPECT_EQ(LinesStartingWith(output, "WDocCommandsDS.DeleteEnable = "), std::vector<std::string>{"1"});

    // The rectangles were drawn from (120, 120) to (260, 220) and from (200, 160)
    // to (340, 280) in the view, which lies 20 pixels in from the snapshot's
    // corner: inside their overlap run the right and bottom edges of the first
    // and the left and top edges of the second.
    const std::string folder = home.Path() + "/";
    Snapshot welded(folder + "commands-weld.png"), unwelded(folder + "commands-unwelded.png");
    Snapshot cut(folder + "commands-cut.png"), pasted(folder + "commands-paste.png");
    ASSERT_TRUE(welded.Loaded() && unwelded.Loaded() && cut.Loaded() && pasted.Loaded());
    for (const auto& [x, y] : {std::pair{280, 210}, std::pair{220, 210}, std::pair{250, 240}, std::pair{250, 180}}) {
        EXPECT_FALSE(welded.DarkNear(x, y)) << x << "," << y;
        EXPECT_TRUE(unwelded.DarkNear(x, y)) << x << "," << y;
    }
    // The welded outline still runs round the outside.
    EXPECT_TRUE(welded.DarkNear(140, 190));
    EXPECT_TRUE(welded.DarkNear(360, 260));
    // The cut takes both rectangles away; the paste brings them back.
    for (const auto& [x, y] : {std::pair{140, 190}, std::pair{360, 260}, std::pair{250, 140}}) {
        EXPECT_FALSE(cut.DarkNear(x, y)) << x << "," << y;
        EXPECT_TRUE(pasted.DarkNear(x, y)) << x << "," << y;
    }
    EXPECT_EQ(cut.Region(400, 100, 540, 300), pasted.Region(400, 100, 540, 300));  // the ellipse stays

    // The circle inside the rectangle: its left side shows, its right side
    // beyond the rectangle's edge does not.
    Snapshot inside(folder + "commands-inside.png");
    ASSERT_TRUE(inside.Loaded());
    EXPECT_TRUE(inside.DarkNear(220, 490));
    EXPECT_TRUE(inside.DarkNear(280, 490));
    EXPECT_FALSE(inside.DarkNear(318, 490));

    // The ellipse, the pasted pair and the pair pasted in the view.
    int objects = 0, locked = 0;
    ASSERT_TRUE(CountNativeDrawingObjects(folder + "commands.pxa", objects, locked));
    EXPECT_EQ(objects, 5);
    EXPECT_EQ(locked, 0);
}

}  // namespace
