// The views example on a drawing of three pages: rulers, a guideline from the
// ruler, zoom and scroll, and the page sorter's move, rename and undo, checked
// through the pixels of the snapshots.
#include <gtest/gtest.h>

#include <string>

#include "LauncherRun.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "NativeDrawingFixture.h"
#include "../platform/Utilities/TempHome.h"

TEST(PagesLauncherTest, RulersGuidelineAndThePageSorterAsAPersonSeesThem) {
    TempHome home;
    // The drawing the example ships with, as its header says to run it; a
    // test that still writes the same drawing keeps the shipped one honest.
    const std::string drawing = std::string(QZ_SOURCE_DIR) + "/examples/pages.pxa";
    {
        const std::string made = home.Path() + "/three.pxa";
        ASSERT_TRUE(WriteNativeDrawingWithPages(made, {0xFF0000, 0x00C000, 0x0000FF}));
        CDrawlibDoc shipped, written;
        ASSERT_EQ(WIOReadTuzmarFile(&shipped, QvoString::FromUtf8(drawing)), WIO_OK);
        ASSERT_EQ(WIOReadTuzmarFile(&written, QvoString::FromUtf8(made)), WIO_OK);
        EXPECT_EQ(shipped.GetDrawModel()->GetPageCount(), written.GetDrawModel()->GetPageCount());
    }
    int exitCode = -1;
    const std::string output = RunLauncherIn(
        home.Path(), "'" + drawing + "' --strict --script '" + QZ_SOURCE_DIR + "/examples/pages.qzs'", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;

    // The view: rulers along the top and the left, the guideline across.
    Snapshot view(home.Path() + "/pages-view.png");
    ASSERT_TRUE(view.Loaded()) << output;
    EXPECT_NE(view.At(500, 5), RGB(255, 255, 255)) << "the horizontal ruler";
    EXPECT_NE(view.At(5, 400), RGB(255, 255, 255)) << "the vertical ruler";
    EXPECT_GT(view.Count(RGB(0, 0, 255)), 900) << "a guideline across the view";

    // The sorter before and after the move: the blue page comes first. The
    // Letter pages' thumbnails show their boxes near their top-left corners.
    Snapshot sorter(home.Path() + "/pages-sorter.png"), moved(home.Path() + "/pages-moved.png");
    ASSERT_TRUE(sorter.Loaded() && moved.Loaded()) << output;
    EXPECT_EQ(sorter.At(130, 92), RGB(255, 0, 0));
    EXPECT_EQ(sorter.At(690, 92), RGB(0, 0, 255));
    EXPECT_EQ(moved.At(130, 92), RGB(0, 0, 255));
    EXPECT_EQ(moved.At(410, 92), RGB(255, 0, 0));
    EXPECT_EQ(moved.At(690, 92), RGB(0, 0xC0, 0));

    // The rename shows under the first page; undo gives the old name back.
    Snapshot renamed(home.Path() + "/pages-renamed.png"), undone(home.Path() + "/pages-undone.png");
    ASSERT_TRUE(renamed.Loaded() && undone.Loaded()) << output;
    const auto label = [](const Snapshot& shot) { return shot.Region(46, 307, 300, 329); };
    EXPECT_NE(label(renamed), label(moved));
    EXPECT_EQ(label(undone), label(moved));
    EXPECT_EQ(undone.At(130, 92), RGB(0, 0, 255)) << "the move stays";
}
