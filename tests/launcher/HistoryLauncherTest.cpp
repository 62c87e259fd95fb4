// examples/history.qzs through the launcher: the undo history printed by
// `get` and by `watch` holds the initial row and one row per step, greyed
// above the current one, and the jumps to the first and the last row show
// in the snapshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "LauncherRun.h"
#include "../platform/Utilities/TempHome.h"

namespace fs = std::filesystem;

namespace {

// Each row of a printed list as its index with "*" when greyed ("0", "2*").
std::vector<std::string> Rows(const std::string& list) {
    std::vector<std::string> rows;
    const std::regex row("<itemData([^>]*)>"), index("rowIndex=\"(\\d+)\""), greyed("greyed=\"true\"");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), row); it != std::sregex_iterator(); ++it) {
        const std::string attributes = (*it)[1];
        std::smatch number;
        std::regex_search(attributes, number, index);
        rows.push_back(number[1].str() + (std::regex_search(attributes, greyed) ? "*" : ""));
    }
    return rows;
}

using RowList = std::vector<std::string>;

TEST(HistoryLauncherTest, TheHistoryListsEachStepAndJumpsToTheFirstAndTheLastRow) {
    TempHome home;
    fs::create_directory_symlink(fs::path(QZ_SOURCE_DIR) / "examples", fs::path(home.Path()) / "examples");
    int exitCode = -1;
    const std::string output = RunLauncherIn(home.Path(), "--script examples/history.qzs", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;

    const std::vector<std::string> got = LinesStartingWith(output, "WUndoRedoDS.ActionsHistory = ");
    ASSERT_EQ(got.size(), 1u) << output;
    EXPECT_EQ(Rows(got[0]), (RowList{"0", "1", "2", "3"}));
    EXPECT_NE(got[0].find(">Initial state</itemData><itemData"), std::string::npos) << got[0];
    EXPECT_NE(got[0].find(">Create Rectangle</itemData><itemData"), std::string::npos) << got[0];
    EXPECT_NE(got[0].find(">Move</itemData></itemList>"), std::string::npos) << got[0];
    const std::vector<std::string> watched = LinesStartingWith(output, "[watch] WUndoRedoDS.ActionsHistory = ");
    ASSERT_GE(watched.size(), 2u) << output;
    // After the jump to row 0 every step is greyed; after the jump back none is.
    bool sawFirstRow = false;
    for (const std::string& list : watched) sawFirstRow |= Rows(list) == RowList{"0", "1*", "2*", "3*"};
    EXPECT_TRUE(sawFirstRow) << output;
    EXPECT_EQ(Rows(watched.back()), (RowList{"0", "1", "2", "3"}));

    // The rectangle was drawn from (120, 120) to (220, 200) in the view, which
    // lies 20 pixels in from the snapshot's corner, then moved 100 pixels
    // right and 80 down: its left edge at 140, then 240, from row 180, then 260.
    const std::string folder = home.Path() + "/";
    Snapshot drawn(folder + "history-drawn.png"), moved(folder + "history-moved.png");
    Snapshot again(folder + "history-moved-again.png"), first(folder + "history-first-row.png");
    Snapshot last(folder + "history-last-row.png");
    ASSERT_TRUE(drawn.Loaded() && moved.Loaded() && again.Loaded() && first.Loaded() && last.Loaded());
    EXPECT_TRUE(drawn.DarkNear(140, 180));
    EXPECT_FALSE(moved.DarkNear(140, 180));
    EXPECT_TRUE(moved.DarkNear(240, 180));
    EXPECT_TRUE(again.DarkNear(240, 260));
    EXPECT_FALSE(again.DarkNear(240, 170));
    for (const auto& [x, y] : {std::pair{140, 180}, std::pair{240, 180}, std::pair{240, 260}})
        EXPECT_FALSE(first.DarkNear(x, y)) << "row 0 is the empty page: " << x << "," << y;
    EXPECT_TRUE(last.DarkNear(240, 260));
    EXPECT_TRUE(last.DarkNear(340, 260));
    EXPECT_FALSE(last.DarkNear(140, 180));
}

}  // namespace
