// examples/snapping-guides.qzs through the launcher, with its preferences:
// the second rectangle starts exactly on the first's corner and ends on the
// grid, the drag shows the alignment guide with its label and the dynamic
// guide with its angle tip, and the guideline moved in the docker comes
// back on undo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "LauncherRun.h"
#include "NativeDrawingFixture.h"
#include "SnapshotImage.h"
#include "../platform/Utilities/TempHome.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kDynamicGuideColour = 0x6699FF;
constexpr std::uint32_t kAlignmentGuideColour = 0xDFD7FB;
constexpr std::uint32_t kGuidelineColour = 0x0000FF;
// The document grid's default: four lines to the inch.
constexpr double kGridStep = 254000.0 / 4;

// The ink of tip texts: neither the page's white nor a guide's colour.
bool Ink(std::uint32_t rgb) { return rgb != 0xFFFFFF && rgb != kDynamicGuideColour && ((rgb >> 16) & 0xFF) < 160; }

// The rows where a long run of the colour crosses the image.
std::vector<int> RowsOf(const Image& image, std::uint32_t colour, int minimumRun) {
    std::vector<int> rows;
    for (int y = 0; y < image.height; ++y) {
        int count = 0;
        for (int x = 0; x < image.width; ++x) count += image.At(x, y) == colour;
        if (count >= minimumRun) rows.push_back(y);
    }
    return rows;
}

// The columns where a long run of the colour crosses the rows given.
std::vector<int> ColumnsOf(const Image& image, std::uint32_t colour, int fromX, int toX, int fromY, int toY, int minimumRun) {
    std::vector<int> columns;
    for (int x = fromX; x < toX; ++x) {
        int count = 0;
        for (int y = fromY; y < toY; ++y) count += image.At(x, y) == colour;
        if (count >= minimumRun) columns.push_back(x);
    }
    return columns;
}

int CountNear(const Image& image, int cx, int cy, int radius, bool (*match)(std::uint32_t)) {
    int count = 0;
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x) count += match(image.At(x, y));
    return count;
}

bool OnGrid(double value) { return std::fabs(value / kGridStep - std::round(value / kGridStep)) < 1e-9; }

class SnappingGuidesLauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string workspace = home.Path() + "/config/Workspaces/Default";
        fs::create_directories(workspace);
        fs::copy_file(fs::path(QZ_SOURCE_DIR) / "examples/snapping-guides/Preferences.ini", workspace + "/Preferences.ini");
        fs::create_directory_symlink(fs::path(QZ_SOURCE_DIR) / "examples", fs::path(home.Path()) / "examples");
        int exitCode = -1;
        output = RunLauncherIn(home.Path(), "--strict --script examples/snapping-guides.qzs", &exitCode);
        ASSERT_EQ(exitCode, 0) << output;
    }
    Image Load(const char* name) { return Image::Load(home.Path() + "/" + name); }

    TempHome home;
    std::string output;
};

TEST_F(SnappingGuidesLauncherTest, TheSecondRectangleStartsOnTheCornerAndEndsOnTheGrid) {
    const auto boxes = NativeDrawingRectangles(home.Path() + "/snapping-guides.pxa");
    ASSERT_EQ(boxes.size(), 2u) << output;
    const auto& first = boxes[0];
    const auto& second = boxes[1];
    // The first's bottom-right corner is the second's top-left.
    EXPECT_EQ(second[0], first[2]);
    EXPECT_EQ(second[3], first[1]);
    EXPECT_TRUE(OnGrid(second[2]) && OnGrid(second[1])) << second[2] << ", " << second[1] << " first " << first[0] << " " << first[1] << " " << first[2] << " " << first[3];
}

TEST_F(SnappingGuidesLauncherTest, TheDragShowsTheAlignmentGuideWithItsLabel) {
    const Image aligned = Load("snapping-aligned.png");
    ASSERT_TRUE(aligned.Loaded()) << output;
    // The pointer (view 380, 201; 20 pixels of rulers in) lies level with the
    // first's top, spanning a box as high as the first: the guide runs along
    // the tops, the height dimension beside the first's right side (300).
    const std::vector<int> rows = RowsOf(aligned, kAlignmentGuideColour, 20);
    ASSERT_FALSE(rows.empty()) << "the guide along the tops";
    EXPECT_NEAR(rows.front(), 221, 3);
    const std::vector<int> columns = ColumnsOf(aligned, kAlignmentGuideColour, 320, 345, rows.front(), rows.front() + 110, 40);
    EXPECT_FALSE(columns.empty()) << "the height dimension";
    // Its label stands beside the pointer.
    int text = 0;
    for (int x = 405; x < 600; x += 2) text += CountNear(aligned, x, rows.front() + 14, 6, Ink) > 0;
    EXPECT_GT(text, 40) << "the label's text";
}

TEST_F(SnappingGuidesLauncherTest, TheDragShowsTheDynamicGuideWithItsAngleTip) {
    const Image aligned = Load("snapping-aligned.png"), guide = Load("snapping-guide.png");
    ASSERT_TRUE(aligned.Loaded() && guide.Loaded()) << output;
    const std::vector<int> rows = RowsOf(guide, kDynamicGuideColour, guide.width / 3);
    ASSERT_FALSE(rows.empty()) << "the dynamic guide runs across the view";
    // Its angle tip sits below and right of the corner the guide leaves
    // from (the script's corner, 300 pixels into the view).
    int text = 0;
    for (int x = 310; x < 370; ++x) text += CountNear(guide, x, rows[0] + 12, 5, Ink) > 0;
    EXPECT_GT(text, 5) << "the angle tip's text";
}

TEST_F(SnappingGuidesLauncherTest, TheGuidelineMovesAndComesBackOnUndo) {
    const Image moved = Load("snapping-moved.png"), back = Load("snapping-back.png");
    ASSERT_TRUE(moved.Loaded() && back.Loaded()) << output;
    // Moved to 150 units above the page's foot, out of the view; back where
    // the ruler dropped it, 150 pixels into the view.
    const std::vector<int> movedRows = RowsOf(moved, kGuidelineColour, 200), backRows = RowsOf(back, kGuidelineColour, 200);
    ASSERT_EQ(backRows.size(), 1u) << "the guideline is back";
    EXPECT_NEAR(backRows[0], 150, 30);
    EXPECT_EQ(std::count(movedRows.begin(), movedRows.end(), backRows[0]), 0) << "and was away";
}

}  // namespace
