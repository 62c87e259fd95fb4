/*
 * Checks what the selection handles look like in the different box modes by reading single pixels.
 * Show obtains the box through the installed reader, which answers g_shape, and puts its marks
 * into the object manager; At then draws that manager on a clean raster and returns one colour. A
 * change to g_shape therefore takes effect with the next Show.
 */
#include <gtest/gtest.h>

#include "PickTool/TransientSelectionHandles.h"
#include "PickToolTestView.h"

namespace {

using picktool_test::PixelView;
using PickTool::SelectionBoxShape;

// The box (20, 20)-(80, 80) with its centre at (50, 50).
SelectionBoxShape g_shape;

bool ReadTestShape(CDrawlibDoc*, SelectionBoxShape& shape) {
    shape = g_shape;
    return true;
}

class SelectionHandlesTest : public ::testing::Test {
protected:
    // The shape starts from its defaults and keeps the default mode, which draws filled squares.
    // Tests that need another mode set it before calling Show.
    void SetUp() override {
        previous = PickTool::SetSelectionBoxReader(&ReadTestShape);
        g_shape = SelectionBoxShape{};
        g_shape.kind = 9;
        const int xs[8] = {20, 50, 80, 80, 80, 50, 20, 20}, ys[8] = {20, 20, 20, 50, 80, 80, 80, 50};
        for (int i = 0; i < 8; ++i) g_shape.handles[i] = {xs[i], ys[i]}, g_shape.active[i] = true;
        g_shape.centre = {50, 50};
        manager = Transient::IObjectMgr::CreateInstance(&view);
    }
    void TearDown() override {
        // Hidden while the test's reader is still installed and the manager and view are alive.
        handles.Hide();
        PickTool::SetSelectionBoxReader(previous);
    }
    // Any document: the reader answers the test's shape.
    void Show() { handles.Show(reinterpret_cast<CDrawlibDoc*>(1), &view, manager); }
    COLORREF At(int x, int y) { return view.Drawn(*manager, x, y); }

    PickTool::SelectionBoxReader previous = nullptr;
    PixelView view;
    std::shared_ptr<Transient::IObjectMgr> manager;
    PickTool::TransientSelectionHandles handles;
};

constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);

TEST_F(SelectionHandlesTest, ScaleModeShowsFilledSquaresAtCornersAndEdgesUntilHidden) {
    Show();
    EXPECT_TRUE(handles.IsShown());
    // The first three points are handle centres. (22, 78) lies two pixels off the handle at (20,
    // 80) on both axes and shows that the mark has an area.
    for (const POINT p : {POINT{20, 20}, POINT{50, 20}, POINT{80, 80}, POINT{22, 78}}) EXPECT_EQ(At(p.x, p.y), kBlack);
    EXPECT_EQ(At(35, 35), kWhite);  // inside the box: untouched
    handles.Hide();
    EXPECT_FALSE(handles.IsShown());
    EXPECT_EQ(At(20, 20), kWhite);
}

TEST_F(SelectionHandlesTest, RotateModeShowsOpenMarksAndAHandleWithoutHintIsNotDrawn) {
    g_shape.mode = 2;
    g_shape.active[1] = false;  // the top edge takes no skew
    Show();
    EXPECT_EQ(At(20, 20), kWhite) << "a rotation mark is open at the corner";
    // Four pixels right of the corner the mark is black, while its middle stays white.
    EXPECT_EQ(At(24, 20), kBlack) << "its ring";
    EXPECT_EQ(At(50, 20), kWhite) << "no skew arrow on the top edge";
    EXPECT_EQ(At(80, 50), kBlack) << "the right edge's skew arrow";
    // Six pixels straight down is on an arm of the cross. The same step taken on both axes,
    // checked next, falls between the arms and outside the ring.
    EXPECT_EQ(At(50, 56), kBlack) << "the centre mark's cross reaches out of its ring";
    EXPECT_EQ(At(56, 56), kWhite);
}

TEST_F(SelectionHandlesTest, ModeFourAndAnEmptyBoxDrawNothing) {
    g_shape.mode = 4;
    Show();
    EXPECT_EQ(At(20, 20), kWhite);
    g_shape.mode = 1, g_shape.kind = 0;
    Show();  // showing again reads the box again
    EXPECT_EQ(At(20, 20), kWhite);
    g_shape.kind = 9;
    // Drawing returns once the kind is set again, so the blank results before it left no lasting
    // state behind.
    Show();
    EXPECT_EQ(At(20, 20), kBlack);
}

}  // namespace
