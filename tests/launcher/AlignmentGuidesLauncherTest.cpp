// examples/alignment-guides.qzs through the launcher: a rectangle dragged
// by its top edge to 3 pixels below another's top lands level with it,
// and while the button is down the view shows the guide joining the tops.
#include <gtest/gtest.h>

#include <string>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "LauncherRun.h"
#include "platform/Utilities/TempHome.h"

namespace {

bool White(COLORREF c) { return GetRValue(c) > 250 && GetGValue(c) > 250 && GetBValue(c) > 250; }

TEST(AlignmentGuidesLauncherTest, ADragSnapsLevelWithANeighboursTopAndShowsTheGuide) {
    TempHome home;
    int exitCode = -1;
    const std::string output = RunLauncherIn(
        home.Path(), std::string("--strict --script '") + QZ_SOURCE_DIR + "/examples/alignment-guides.qzs'", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;

    CDrawlibDoc drawing;
    ASSERT_EQ(WIOReadTuzmarFile(&drawing, QvoString::FromUtf8(home.Path() + "/alignment-guides.pxa")), WIO_OK) << output;
    const CDrawModel& model = *drawing.GetDrawModel();
    const std::vector<WNodeHandle> shapes = model.GetChildren(model.GetActiveLayer());
    ASSERT_EQ(shapes.size(), 2u) << output;
    const std::optional<Math::Rect> first = ObjectDrawnBounds(model, shapes[0]);
    const std::optional<Math::Rect> second = ObjectDrawnBounds(model, shapes[1]);
    ASSERT_TRUE(first && second);
    EXPECT_DOUBLE_EQ(second->top, first->top) << "the moved rectangle lies level with the first";
    EXPECT_GT(second->left, first->right);

    Snapshot dragged(home.Path() + "/alignment-guides-dragged.png");
    ASSERT_TRUE(dragged.Loaded());
    // Both tops lie on view row 160, 20 pixels of rulers in; the guide runs
    // from the first's right side (300) to where the drag has got to (490).
    auto inked = [&](int y) {
        int count = 0;
        for (int x = 340; x < 500; ++x) count += !White(dragged.At(x, y));
        return count;
    };
    EXPECT_GT(inked(180), 40) << "the dashed guide along the tops";
    EXPECT_EQ(inked(170), 0) << "nothing above it";
    EXPECT_EQ(inked(190), 0) << "nothing below it";
}

}  // namespace
