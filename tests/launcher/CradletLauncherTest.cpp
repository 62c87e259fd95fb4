// examples/cradlet.qzs through the launcher: the contents are stretched to
// their frame and the lock switched, each one step, the counts read, and an
// asset list imports its one picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LauncherRun.h"
#include "../platform/Utilities/TempHome.h"

namespace fs = std::filesystem;

TEST(CradletLauncherTest, ContentsAreStretchedToTheirFrameAndTheLockSwitchedInOneStepEach) {
    TempHome home;
    fs::create_directory_symlink(fs::path(QZ_SOURCE_DIR) / "examples", fs::path(home.Path()) / "examples");
    int exitCode = -1;
    const std::string output = RunLauncherIn(home.Path(), "--script examples/cradlet.qzs", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    for (const char* line :
         {"WCradletDataSource.ContentsToFrameEnabled = 1\n", "WDocCommandsDS.UndoText = Undo Position Contents\n",
          "WCradletDataSource.LockContentsCheck = 1\nWCradletDataSource.LockContentsCheck = 0\n",
          "WDocCommandsDS.UndoText = Undo Lock Contents\n", "DrawingInfoDS.NumObjects = 3\n",
          "WTextFormatterDS.ActiveDocUsesOldFormatter = 0\nDrawingInfoDS.NumObjects = 4\n"})
        EXPECT_NE(output.find(line), std::string::npos) << line << output;

    // The circle's left edge ran through (200, 470) in the view (20 pixels in
    // from the snapshot's corner); stretched, it runs along the frame's.
    const std::string folder = home.Path() + "/";
    Snapshot placed(folder + "cradlet-placed.png"), stretched(folder + "cradlet-stretched.png");
    ASSERT_TRUE(placed.Loaded() && stretched.Loaded());
    EXPECT_TRUE(placed.DarkNear(220, 490));
    EXPECT_FALSE(stretched.DarkNear(220, 490));
}
