// examples/snapping.qzs through the launcher: "none" and "all" switch every
// mode, and a put of gravity snapping toggles it whatever it carries.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LauncherRun.h"
#include "../platform/Utilities/TempHome.h"

namespace fs = std::filesystem;

TEST(SnappingLauncherTest, NoneAndAllSwitchEveryModeAndGravityToggles) {
    TempHome home;
    fs::create_directory_symlink(fs::path(QZ_SOURCE_DIR) / "examples", fs::path(home.Path()) / "examples");
    int exitCode = -1;
    const std::string output = RunLauncherIn(home.Path(), "--script examples/snapping.qzs", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    for (const char* line :
         {"WAppDataSource.IsNoneSnapEnabled = 0\nWAppDataSource.SnapToObjects = 0\n",
          "WAppDataSource.IsAllSnapEnabled = 0\nWAppDataSource.SnapToGrid = 1\n",
          "WAppDataSource.GravitySnap = 1\nWAppDataSource.GravitySnap = 0\n"})  // on by default
        EXPECT_NE(output.find(line), std::string::npos) << line << output;
}
