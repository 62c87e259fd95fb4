// examples/find-wizard.qzs through the launcher: a query built inside the
// find wizard (rectangles, red uniform fills, outlines wider than 1 point)
// selects exactly the two red rectangles with 3-point outlines, and the
// same query saved and loaded again selects them again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LauncherRun.h"
#include "../platform/Utilities/TempHome.h"

namespace fs = std::filesystem;

TEST(FindWizardLauncherTest, AQueryBuiltInTheWizardFindsTheRedRectanglesOverOnePoint) {
    TempHome home;
    fs::create_directory_symlink(fs::path(QZ_SOURCE_DIR) / "examples", fs::path(home.Path()) / "examples");
    int exitCode = -1;
    const std::string output =
        RunLauncherIn(home.Path(), "examples/find-wizard.pxa --strict --script examples/find-wizard.qzs", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    // Of the seven shapes only two are red rectangles with outlines over
    // 1 point; every other pair of the three criteria matches three.
    EXPECT_EQ(LinesStartingWith(output, "SelectionInfoDatasource.NumSelected"), (std::vector<std::string>{" = 2", " = 2"}))
        << output;
    EXPECT_EQ(LinesStartingWith(output, "FindObjectsDS.SaveFindEnable"), std::vector<std::string>{" = 1"}) << output;
    EXPECT_TRUE(fs::is_regular_file(fs::path(home.Path()) / "red.fin"));
}
