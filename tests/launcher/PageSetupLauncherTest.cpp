// The page-setup example on a drawing of one box: the page turned landscape,
// A5 chosen from the paper types, three copies of the box an inch apart,
// checked through the pixels of the snapshots.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "LauncherRun.h"
#include "NativeDrawingFixture.h"
#include "../platform/Utilities/TempHome.h"

namespace {

constexpr COLORREF kPaper = RGB(255, 255, 255), kRed = RGB(255, 0, 0);

// The runs of a colour along a row: where each starts and how long it is.
std::vector<std::pair<int, int>> Runs(const Snapshot& shot, int y, COLORREF colour) {
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < 1024; ++x) {
        if (shot.At(x, y) != colour) continue;
        if (runs.empty() || runs.back().first + runs.back().second != x) runs.push_back({x, 0});
        ++runs.back().second;
    }
    return runs;
}

int Longest(const std::vector<std::pair<int, int>>& runs) {
    int longest = 0;
    for (const auto& run : runs) longest = std::max(longest, run.second);
    return longest;
}

}  // namespace

TEST(PageSetupLauncherTest, LandscapeThenA5ThenFourBoxesAnInchApart) {
    TempHome home;
    // The shipped drawing is the fixture's box, as a test still writes it.
    const std::string drawing = std::string(QZ_SOURCE_DIR) + "/examples/page-setup.pxa";
    const std::string made = home.Path() + "/box.pxa";
    ASSERT_TRUE(WriteNativeDrawingWithBox(made, 160, 250, 48, 48, 0xFF0000));
    int shippedObjects = 0, madeObjects = 0, locked = 0;
    ASSERT_TRUE(CountNativeDrawingObjects(drawing, shippedObjects, locked));
    ASSERT_TRUE(CountNativeDrawingObjects(made, madeObjects, locked));
    EXPECT_EQ(shippedObjects, madeObjects);

    int exitCode = -1;
    const std::string output = RunLauncherIn(
        home.Path(), "'" + drawing + "' --strict --script '" + QZ_SOURCE_DIR + "/examples/page-setup.qzs'", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    EXPECT_NE(output.find("text=\"A5\""), std::string::npos) << "the paper types are listed";

    // A row through the box: the paper's width and the boxes on it.
    constexpr int kRow = 298;  // clear of the selection handles
    Snapshot landscape(home.Path() + "/page-setup-landscape.png");
    Snapshot a5(home.Path() + "/page-setup-a5.png");
    Snapshot copies(home.Path() + "/page-setup-copies.png");
    ASSERT_TRUE(landscape.Loaded() && a5.Loaded() && copies.Loaded()) << output;
    // Landscape Letter is 11 inches across: wider than the view shows.
    EXPECT_GT(Longest(Runs(landscape, 500, kPaper)), 900);
    EXPECT_EQ(Runs(landscape, kRow, kRed).size(), 1u);
    // A5 upright: 148 mm across (559 pixels at 100 %), the box on it still.
    const int a5Width = Runs(a5, 500, kPaper).front().second;
    EXPECT_NEAR(a5Width, 559, 3);
    ASSERT_EQ(Runs(a5, kRow, kRed).size(), 1u);
    // Four boxes, each an inch (96 pixels) right of the one before.
    const auto boxes = Runs(copies, kRow, kRed);
    ASSERT_EQ(boxes.size(), 4u) << output;
    EXPECT_EQ(boxes[0].first, Runs(a5, kRow, kRed)[0].first);
    for (size_t i = 1; i < boxes.size(); ++i) EXPECT_NEAR(boxes[i].first - boxes[i - 1].first, 96, 1) << i;
}

// A page dialog that the script's lines fill: "set" and its own OK command;
// one answered by a queued answer runs its bound command.
TEST(PageSetupLauncherTest, TheLinesAfterAPageDialogFillItUntilItsOk) {
    TempHome home;
    std::ofstream(home.Path() + "/dialogs.qzs") << "answer ok\n"
                                                   "AppDS New\n"
                                                   "WPageDataSource OnAppendPage\n"
                                                   "WPageDataSource OnAppendPage\n"
                                                   "WPageDataSource OnGoToPage\n"
                                                   "WPageDataSource set GoToPage 3\n"
                                                   "WPageDataSource OnGoToPageOk\n"
                                                   "answer ok\n"
                                                   "WPageDataSource OnPageDuplicate\n"
                                                   "answer cancel\n"
                                                   "WPageDataSource OnGoToPage\n"
                                                   "WPageDataSource get GoToPage\n"
                                                   "WPageDataSource get GoToPageMax\n"
                                                   "answer no\n"
                                                   "quit\n";
    int exitCode = -1;
    const std::string output = RunLauncherIn(home.Path(), "--strict --script dialogs.qzs", &exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    EXPECT_NE(output.find("[dialog] GoToPageDialog is open"), std::string::npos) << output;
    EXPECT_NE(output.find("[dialog] GoToPageDialog -> OK"), std::string::npos) << output;
    // The duplicate of page 3 came after it, and the dialog opened again on page 3.
    EXPECT_NE(output.find("WPageDataSource.GoToPage = 3"), std::string::npos) << output;
    EXPECT_NE(output.find("WPageDataSource.GoToPageMax = 4"), std::string::npos) << output;
}
