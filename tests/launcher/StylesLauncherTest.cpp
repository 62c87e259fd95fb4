// examples/styles.qzs through the launcher: the rectangle shows its style's
// fill and its parent's outline, changes with the style and changes back
// on undo.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LauncherRun.h"
#include "platform/Utilities/TempHome.h"

namespace fs = std::filesystem;

TEST(StylesLauncherTest, ARectangleFollowsItsStyleThroughAChangeAndItsUndo) {
    TempHome home;
    fs::create_directory_symlink(fs::path(QZ_SOURCE_DIR) / "examples", fs::path(home.Path()) / "examples");
    int exitCode = -1;
    const std::string output = RunLauncherIn(home.Path(), "--script examples/styles.qzs", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    EXPECT_NE(output.find("Brand < Outlined: fill.Fill_Color=00FF00"), std::string::npos) << output;

    // The rectangle runs from (120, 120) to (260, 220) in the view, which
    // lies 20 pixels in from the snapshot's corner.
    const std::string folder = home.Path() + "/";
    Snapshot green(folder + "styles-green.png"), red(folder + "styles-red.png"), undone(folder + "styles-undone.png");
    ASSERT_TRUE(green.Loaded() && red.Loaded() && undone.Loaded());
    EXPECT_EQ(green.At(170, 215), RGB(0, 255, 0));
    EXPECT_EQ(red.At(170, 215), RGB(255, 0, 0));
    EXPECT_TRUE(green.DarkNear(140, 190)) << "the outline inherited from the parent";
    EXPECT_EQ(undone.Region(100, 100, 320, 280), green.Region(100, 100, 320, 280));
}
