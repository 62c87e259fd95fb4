// examples/object-snap.qzs through the launcher: a rectangle pressed near
// another's corner starts exactly on that corner, and while the button is
// down the view shows the snap marker there with the tip naming the node.
#include <gtest/gtest.h>

#include <string>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "LauncherRun.h"
#include "platform/Utilities/TempHome.h"

namespace {

// The snap marker's blue.
bool Blue(COLORREF c) { return GetBValue(c) > 200 && GetRValue(c) < 60 && GetGValue(c) < 140; }

TEST(ObjectSnapLauncherTest, APressNearACornerStartsOnItWithTheTipShown) {
    TempHome home;
    int exitCode = -1;
    const std::string output =
        RunLauncherIn(home.Path(), std::string("--strict --script '") + QZ_SOURCE_DIR + "/examples/object-snap.qzs'",
                      &exitCode);
    ASSERT_EQ(exitCode, 0) << output;

    CDrawlibDoc drawing;
    ASSERT_EQ(WIOReadTuzmarFile(&drawing, QvoString::FromUtf8(home.Path() + "/object-snap.pxa")), WIO_OK) << output;
    const CDrawModel& model = *drawing.GetDrawModel();
    const std::vector<WNodeHandle> shapes = model.GetChildren(model.GetActiveLayer());
    ASSERT_EQ(shapes.size(), 2u) << output;
    const std::optional<Math::Rect> first = ObjectDrawnBounds(model, shapes[0]);
    const std::optional<Math::Rect> second = ObjectDrawnBounds(model, shapes[1]);
    ASSERT_TRUE(first && second);
    // The second starts at the first's bottom-right corner (y grows upwards).
    EXPECT_DOUBLE_EQ(second->left, first->right);
    EXPECT_DOUBLE_EQ(second->top, first->bottom);

    Snapshot pressed(home.Path() + "/object-snap-pressed.png");
    ASSERT_TRUE(pressed.Loaded());
    // The corner lies at view pixel (340, 280), 20 pixels of rulers in.
    int blue = 0;
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -6; dx <= 6; ++dx) blue += Blue(pressed.At(360 + dx, 300 + dy));
    EXPECT_GT(blue, 8) << "the marker round the corner";
    // The tip's text, in the marker's blue, below and right of it.
    int tip = 0;
    for (int y = 306; y < 330; ++y)
        for (int x = 366; x < 420; ++x) tip += Blue(pressed.At(x, y));
    EXPECT_GT(tip, 10) << "the tip";
}

}  // namespace
