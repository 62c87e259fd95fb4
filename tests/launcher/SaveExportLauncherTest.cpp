/*
 * Runs the launcher twice in one temporary home and compares what the two runs produce. The first
 * plays an example script that leaves a saved drawing, a bitmap, a PDF and a view snapshot. The
 * second opens that saved drawing from the command line and exports it again, so equal pixels show
 * that saving and loading kept it. The order matters, as the second run's input is the first run's
 * output.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "LauncherRun.h"
#include "Filter/BitmapCodec.h"
#include "ToolBase/WDrawStatBar.h"
#include "platform/Utilities/TempHome.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Takes a path, not the PDF's bytes; a missing file reads as empty and so counts 0 pages.
int PdfPages(const std::string& path) {
    const std::string pdf = ReadFile(path);
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

// A failed decode is reported but does not end the test, because a fatal assertion cannot be used
// in a function that returns a value.
DecodedBitmap Png(const std::string& path) {
    DecodedBitmap image;
    std::string error;
    EXPECT_TRUE(DecodeBitmapFile(QvoString::FromUtf8(path), image, error)) << path << ": " << error;
    return image;
}

// Each test gets a fresh home, while launches within one test share it; that is how the second run
// finds the first one's drawing.
class SaveExportLauncher : public ::testing::Test {
protected:
    // Runs the launcher in the home folder, so relative names land there.
    std::string Launch(const std::string& arguments, int* exitCode) { return RunLauncherIn(home.Path(), arguments, exitCode); }
    std::string At(const std::string& name) const { return home.Path() + "/" + name; }

    TempHome home;
};

}  // namespace

TEST_F(SaveExportLauncher, ASavedDrawingReopensFromTheCommandLineAndExportsTheSame) {
    int exitCode = -1;
    std::string output =
        Launch(std::string("--strict --script '") + QZ_SOURCE_DIR + "/examples/save-export.qzs'", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    // ReadFile gives an empty string for a missing file too, so this catches both absent and empty
    // outputs.
    for (const char* name : {"save-export.pxa", "save-export.png", "save-export.pdf", "save-export-view.png"})
        ASSERT_FALSE(ReadFile(At(name)).empty()) << name << "\n" << output;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(ReadFile(At("save-export.pxa")).rfind("PK", 0), 0u) << "the native container";
    EXPECT_EQ(PdfPages(At("save-export.pdf")), 1);

    // The first run left its last shape, the ellipse, selected; a click on
    // its outline selects it again, so that both views show its handles.
    std::ofstream(At("second.qzs")) << "tool pick\n"
                                       "mouse down 160 330\n"
                                       "mouse up 160 330\n"
                                       "snapshot second-view.png\n"
                                       "answer file second.png\n"
                                       "saveas\n"
                                       "answer file second.pdf\n"
                                       "saveas\n"
                                       "quit\n";
    output = Launch("save-export.pxa --strict --script second.qzs", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;

    const DecodedBitmap first = Png(At("save-export.png")), second = Png(At("second.png"));
    EXPECT_EQ(first.width, second.width);
    EXPECT_EQ(first.height, second.height);
    EXPECT_TRUE(first.pixels == second.pixels) << "the reopened drawing exports the same pixels";
    // Two empty images would also compare equal; this rules that out.
    EXPECT_GT(first.width, 0);
    // The views above the status bar, whose cursor position and readouts
    // follow each run's own pointer.
    const DecodedBitmap view1 = Png(At("save-export-view.png")), view2 = Png(At("second-view.png"));
    // The sizes must agree before the pixels are compared, since std::equal gets no end for the
    // second range.
    ASSERT_EQ(view1.width, view2.width);
    ASSERT_EQ(view1.height, view2.height);
    // Counts the pixels of the rows above the bar. The clamp to 0 keeps a view shorter than the
    // bar from giving a negative height, which would turn into a huge size_t.
    const size_t aboveBar = size_t(std::max(0, view1.height - WDrawStatBar::kHeight)) * size_t(view1.width);
    EXPECT_TRUE(std::equal(view1.pixels.begin(), view1.pixels.begin() + aboveBar, view2.pixels.begin()))
        << "and shows the same in its view";
    EXPECT_EQ(PdfPages(At("second.pdf")), 1);
}
