// examples/find-replace.qzs through the launcher: the red fills of the
// current page are found and turned cyan in one step, and the search saved
// as a criteria file finds them again only once the step is undone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FindReplaceFixture.h"
#include "LauncherRun.h"
#include "../platform/Utilities/TempHome.h"

namespace fs = std::filesystem;

TEST(FindReplaceLauncherTest, RedFillsTurnCyanAndTheSavedSearchFindsThemAfterTheUndo) {
    TempHome home;
    fs::create_directory_symlink(fs::path(QZ_SOURCE_DIR) / "examples", fs::path(home.Path()) / "examples");
    const std::string drawing = home.Path() + "/fixture.pxa";
    ASSERT_TRUE(WriteFindReplaceDrawing(drawing));
    int exitCode = -1;
    const std::string output = RunLauncherIn(home.Path(), "'" + drawing + "' --script examples/find-replace.qzs", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    EXPECT_EQ(LinesStartingWith(output, "SelectionInfoDatasource.NumSelected"),
              (std::vector<std::string>{" = 3", " = 0", " = 3"}))
        << output;

    // Rectangles in tree order (three red, the blue one, page 2's), then the ellipse's outline.
    EXPECT_EQ(FindReplaceDrawingColours(home.Path() + "/find-replace-replaced.pxa"),
              (std::vector<std::uint32_t>{0x00FFFF, 0x00FFFF, 0x00FFFF, 0x0000FF, 0xFF0000, 0xFF0000}));
    EXPECT_EQ(FindReplaceDrawingColours(home.Path() + "/find-replace-undone.pxa"),
              (std::vector<std::uint32_t>{0xFF0000, 0xFF0000, 0xFF0000, 0x0000FF, 0xFF0000, 0xFF0000}));

    std::ifstream file(home.Path() + "/red.fin", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 60u);
    EXPECT_EQ(bytes.substr(0, 20), std::string("FRW MAVIK DRAW\0\0\0\0\0\0", 20));
    EXPECT_EQ(bytes[20], 22);
    EXPECT_EQ(bytes.substr(28, 16), std::string("SRCHTOOL_RLS\0\0\0\0", 16));
    EXPECT_EQ(bytes.substr(bytes.size() - 16), std::string(16, '\0'));
}
