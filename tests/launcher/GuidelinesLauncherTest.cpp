// examples/guidelines.qzs through the launcher: the docker lists both
// guidelines by kind, the row picked in its list is selected when its timer
// runs, and the move keeps the horizontal guideline horizontal, as one step.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LauncherRun.h"
#include "NativeDrawingFixture.h"
#include "../platform/Utilities/TempHome.h"

namespace fs = std::filesystem;

namespace {

TEST(GuidelinesLauncherTest, ARowPickedInTheListMovesWithoutTurning) {
    TempHome home;
    fs::create_directory_symlink(fs::path(QZ_SOURCE_DIR) / "examples", fs::path(home.Path()) / "examples");
    int exitCode = -1;
    const std::string output = RunLauncherIn(home.Path(), "--script examples/guidelines.qzs", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    const std::vector<std::string> lists = LinesStartingWith(output, "GuidelineDS.GuidelineItems = ");
    ASSERT_EQ(lists.size(), 2u) << output;
    const auto horizontalRow = [](const std::string& list) {
        const size_t kind = list.find("<itemData text=\"Horizontal\">");
        const size_t next = list.find("<itemData text=\"Vertical\">");
        return kind == std::string::npos ? std::string() : list.substr(kind, next - kind);
    };
    EXPECT_NE(horizontalRow(lists[0]).find("text=\"1 inches\""), std::string::npos) << lists[0];
    EXPECT_NE(lists[0].find("30°"), std::string::npos) << lists[0];
    EXPECT_NE(horizontalRow(lists[1]).find("text=\"2 inches\""), std::string::npos) << lists[1];
    EXPECT_EQ(LinesStartingWith(output, "WDocCommandsDS.UndoText = "), std::vector<std::string>{"Undo Modify Guideline"});
}

}  // namespace
