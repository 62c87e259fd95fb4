// The object manager example on its two-page drawing: the docker's tree
// renames a layer and drags an object onto another layer; a field is
// defined and the grid fills it for two objects chosen in the tree and
// prints the sheet; the tree hides and locks a layer. Each step shows in
// the rows (and the tree's steps in the docker's part of the snapshots),
// and undoing them all gives back the first rows and pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "LauncherRun.h"
#include "NativeDrawingFixture.h"
#include "../platform/Utilities/TempHome.h"

namespace fs = std::filesystem;

namespace {

// Each "Rows" print, its lines up to the blank line that ends it.
std::vector<std::vector<std::string>> RowPrints(const std::string& output) {
    std::vector<std::vector<std::string>> prints;
    std::istringstream lines(output);
    const std::string prefix = "ObjectManagerDS.Rows = ";
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(prefix, 0) == 0) {
            prints.push_back({line.substr(prefix.size())});
            inside = true;
        } else if (inside && !line.empty()) {
            prints.back().push_back(line);
        } else {
            inside = false;
        }
    }
    return prints;
}

bool Has(const std::vector<std::string>& rows, const std::string& row) {
    for (const std::string& r : rows)
        if (r == row) return true;
    return false;
}

// The grid's cell prints ("grid cell <row> <column> = <text>"), in order.
std::vector<std::string> CellPrints(const std::string& output) {
    std::vector<std::string> cells;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("grid cell ", 0) == 0) cells.push_back(line);
    return cells;
}

TEST(ObjectManagerLauncherTest, TreeAndGridStepsShowAndUndoToTheFirstState) {
    TempHome home;
    fs::create_directory_symlink(fs::path(QZ_SOURCE_DIR) / "examples", fs::path(home.Path()) / "examples");
    ASSERT_TRUE(WriteObjectManagerDrawing(home.Path() + "/drawing.pxa"));
    int exitCode = -1;
    const std::string output = RunLauncherIn(home.Path(), "drawing.pxa --script examples/object-manager.qzs", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    const auto prints = RowPrints(output);
    ASSERT_GE(prints.size(), 15u) << output;

    // 0 the drawing; 1 renamed; 2 "Box" dragged onto "Text"; 3 "Box" and the
    // ellipse selected in the tree; 4 after the grid; 5 hidden; 6 locked.
    EXPECT_TRUE(Has(prints[0], "2\tNotes\tV+ L- P+ >"));
    EXPECT_TRUE(Has(prints[0], "3\tBox\tV+ L- S"));
    EXPECT_TRUE(Has(prints[1], "2\tText\tV+ L- P+ >"));
    EXPECT_FALSE(Has(prints[1], "2\tNotes\tV+ L- P+ >"));
    EXPECT_TRUE(Has(prints[1], "3\tBox\tV+ L-"));
    EXPECT_FALSE(Has(prints[2], "3\tBox\tV+ L-"));
    EXPECT_TRUE(Has(prints[2], "2\tLayer 1\tV+ L- P+ v"));
    EXPECT_TRUE(Has(prints[3], "3\tBox\tV+ L- S"));
    EXPECT_TRUE(Has(prints[3], "3\tEllipse\tV+ L- S"));
    EXPECT_TRUE(Has(prints[5], "2\tLayer 1\tV- L- P+ v"));
    EXPECT_TRUE(Has(prints[6], "2\tLayer 1\tV- L+ P+ v"));
    // Undone: 7 the lock, 8 the hide, 9 and 10 the values, 11 and 12 the
    // field's name and the field (the rows stay as the grid left them), 13
    // the drag (its own selection comes back), 14 the rename.
    EXPECT_EQ(prints[7], prints[5]);
    for (int step = 8; step <= 12; ++step) EXPECT_EQ(prints[step], prints[4]) << "print " << step;
    EXPECT_TRUE(Has(prints[13], "2\tText\tV+ L- P+ >"));
    EXPECT_TRUE(Has(prints[13], "3\tBox\tV+ L- S"));
    EXPECT_EQ(prints[14], prints[0]);

    // Typed, then each value undone in turn.
    const std::vector<std::string> cells = CellPrints(output);
    const std::vector<std::string> expected = {"grid cell 1 1 = 12.5", "grid cell 2 1 = 7", "grid cell 1 1 = 12.5",
                                               "grid cell 2 1 = ", "grid cell 1 1 = ", "grid cell 2 1 = "};
    EXPECT_EQ(cells, expected) << output;
    const std::string sheet = PdfText(home.Path() + "/sheet.pdf");
    for (const char* text : {"Price", "12.5", "7"}) EXPECT_NE(sheet.find(text), std::string::npos) << text << " in:\n" << sheet;

    // The docker stands along the window's right edge, 240 pixels wide;
    // snapshot n shows print n, and from the grid on print n + 1.
    std::vector<std::string> regions;
    for (int step = 0; step <= 13; ++step) {
        Snapshot snapshot(home.Path() + "/om-" + std::to_string(step) + ".png");
        ASSERT_TRUE(snapshot.Loaded()) << step;
        regions.push_back(snapshot.Region(784, 20, 1024, 200));
    }
    // (Compared as booleans: a region's text is long.) Every tree step
    // changes the docker's pixels, each undo of one gives them back.
    for (int step : {1, 2, 4, 5}) EXPECT_TRUE(regions[step] != regions[step - 1]) << "step " << step;
    EXPECT_TRUE(regions[6] == regions[4]);
    EXPECT_TRUE(regions[7] == regions[3]);
    EXPECT_TRUE(regions[11] == regions[3]) << "the values and the field leave the tree as it was";
    EXPECT_TRUE(regions[12] != regions[11]);
    EXPECT_TRUE(regions[13] == regions[0]);
}

// While a caption is edited the keys go to the docker: Escape drops the
// edit and gives the focus back (to no window here), so what is typed next
// reaches no caption.
TEST(ObjectManagerLauncherTest, KeysGoToTheCaptionBeingEdited) {
    TempHome home;
    ASSERT_TRUE(WriteObjectManagerDrawing(home.Path() + "/drawing.pxa"));
    std::ofstream(home.Path() + "/edit.qzs") << "ObjectManagerDS set View All\n"
                                                "docker show 7c3e2a51-9d44-4b0f-8e6a-1f5b3c9d2e70\n"
                                                "docker mouse down 60 70\ndocker mouse up 60 70\n"
                                                "docker mouse down 60 70\ndocker mouse up 60 70\n"
                                                "key escape\n"
                                                "type X\n"
                                                "ObjectManagerDS get Rows\n"
                                                "answer no\nquit\n";
    int exitCode = -1;
    const std::string output = RunLauncherIn(home.Path(), "drawing.pxa --script edit.qzs", &exitCode);
    EXPECT_NE(output.find("type: no window has the keyboard focus"), std::string::npos) << output;
    const auto prints = RowPrints(output);
    ASSERT_EQ(prints.size(), 1u) << output;
    EXPECT_TRUE(Has(prints[0], "2\tNotes\tV+ L- P+ S >")) << output;
}

}  // namespace
