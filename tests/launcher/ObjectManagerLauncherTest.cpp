// The object manager example on its two-page drawing: the docker's tree
// renames a layer, drags an object onto another layer and hides and locks a
// layer; each step shows in the rows and in the docker's part of the
// snapshots, and undoing them all gives back the first rows and pixels.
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

TEST(ObjectManagerLauncherTest, TreeStepsShowAndUndoToTheFirstState) {
    TempHome home;
    fs::create_directory_symlink(fs::path(QZ_SOURCE_DIR) / "examples", fs::path(home.Path()) / "examples");
    ASSERT_TRUE(WriteObjectManagerDrawing(home.Path() + "/drawing.pxa"));
    int exitCode = -1;
    const std::string output = RunLauncherIn(home.Path(), "drawing.pxa --script examples/object-manager.qzs", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    const auto prints = RowPrints(output);
    ASSERT_GE(prints.size(), 9u) << output;

    // 0 the drawing; 1 renamed; 2 "Box" dragged onto "Text"; 3 hidden; 4 locked.
    EXPECT_TRUE(Has(prints[0], "2\tNotes\tV+ L- P+ >"));
    EXPECT_TRUE(Has(prints[0], "3\tBox\tV+ L- S"));
    EXPECT_TRUE(Has(prints[1], "2\tText\tV+ L- P+ >"));
    EXPECT_FALSE(Has(prints[1], "2\tNotes\tV+ L- P+ >"));
    EXPECT_TRUE(Has(prints[1], "3\tBox\tV+ L-"));
    EXPECT_FALSE(Has(prints[2], "3\tBox\tV+ L-"));
    EXPECT_TRUE(Has(prints[2], "2\tLayer 1\tV+ L- P+ v"));
    EXPECT_TRUE(Has(prints[3], "2\tLayer 1\tV- L- P+ v"));
    EXPECT_TRUE(Has(prints[4], "2\tLayer 1\tV- L+ P+ v"));
    // Each undo gives back the step before; the selection is the drag's
    // own until the drag is undone, and the first one after it.
    for (int undo = 1; undo <= 2; ++undo) EXPECT_EQ(prints[4 + undo], prints[4 - undo]) << "undo " << undo;
    EXPECT_TRUE(Has(prints[7], "2\tText\tV+ L- P+ >"));
    EXPECT_TRUE(Has(prints[7], "3\tBox\tV+ L- S"));
    EXPECT_EQ(prints[8], prints[0]);

    // The docker stands along the window's right edge, 240 pixels wide.
    std::vector<std::string> regions;
    for (int step = 0; step <= 8; ++step) {
        Snapshot snapshot(home.Path() + "/om-" + std::to_string(step) + ".png");
        ASSERT_TRUE(snapshot.Loaded()) << step;
        regions.push_back(snapshot.Region(784, 20, 1024, 200));
    }
    // (Compared as booleans: a region's text is long.)
    for (int step = 1; step <= 8; ++step) EXPECT_TRUE(regions[step] != regions[step - 1]) << "step " << step;
    for (int undo = 1; undo <= 2; ++undo) EXPECT_TRUE(regions[4 + undo] == regions[4 - undo]) << "undo " << undo;
    EXPECT_TRUE(regions[8] == regions[0]);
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
