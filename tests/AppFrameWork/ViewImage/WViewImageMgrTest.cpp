/*
 * Checks the manager that keeps an off-screen image of a view and copies it to the window, through
 * full, interrupted, incremental and scrolled paints. Tests set the fields of a TestHost, build a
 * manager on a pointer to it, drive the manager, and then look at window pixels, the manager's
 * state or the host's record of calls. Interrupted and scrolled redraws are judged by comparing
 * the whole window with a picture that a second host painted in one go.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/ViewImage/WViewImageMgr.h"
#include "ViewImageTestHost.h"

using ViewImage::WViewImageMgr;
using ViewImageTest::AddBoxes;
using ViewImageTest::Box;
using ViewImageTest::TestHost;

namespace {

constexpr int kW = 100, kH = 80;

// Resumes an interrupted redraw until it completes.
int ResumeToCompletion(TestHost& host, WViewImageMgr& manager) {
    int resumptions = 0;
    // The cap of 100 ends the loop when a redraw never completes, so a broken manager fails the
    // test instead of hanging it.
    while (manager.WasLastRedrawInterrupted() && resumptions < 100) {
        const int requests = host.repaintRequests;
        // Resuming paints nothing by itself. It asks the host for one repaint, and the loop then
        // plays the view's part by calling Paint.
        manager.ResumeInterruptedPaint();
        EXPECT_EQ(host.repaintRequests, requests + 1);
        // Takes the first owed rectangle as the update area, so an interrupted paint must have
        // left at least one in the invalid region.
        host.update = host.info.GetInvalidRegion().front();
        manager.Paint(nullptr, false);
        ++resumptions;
    }
    // Back to the whole window, so that later paints in the same test are not confined to the last
    // owed rectangle.
    host.update = {0, 0, kW, kH};
    return resumptions;
}

// Paints the reference picture with a fresh host and manager. The host is not interruptible by
// default, so a single Paint must finish. The origin can be passed in to match a view that has
// been scrolled.
std::vector<uint32_t> UninterruptedPixels(int mode, int boxes, double originX = -10, double originY = -10) {
    TestHost host(kW, kH);
    host.mode = mode;
    host.originX = originX, host.originY = originY;
    AddBoxes(host, boxes);
    WViewImageMgr manager(&host);
    manager.Paint(nullptr, false);
    EXPECT_FALSE(manager.WasLastRedrawInterrupted());
    return host.WindowPixels();
}

TEST(WViewImageMgr, FirstPaintDrawsDesktopPageAndObjects) {
    TestHost host(kW, kH);
    host.Add(Box(20, 20, 20, 10, 0x3366cc));
    WViewImageMgr manager(&host);
    EXPECT_TRUE(manager.IsImageDirty());
    manager.Paint(nullptr, false);
    EXPECT_FALSE(manager.IsImageDirty());
    EXPECT_TRUE(manager.GetPendingRects().Empty());
    // The box spans 20 to 40 by 20 to 30, so its centre 30,25 lands on pixel 40,35.
    EXPECT_EQ(host.At(40, 35), RGB(0x33, 0x66, 0xcc));   // object centre (origin -10)
    EXPECT_EQ(host.At(12, 12), RGB(255, 255, 255));      // paper
    // The page ends at pixel 89,69 and its five-pixel shadow at 94,74, so this is the first pixel
    // diagonally beyond both.
    EXPECT_EQ(host.At(95, 75), RGB(200, 200, 200));      // desktop
}

class InterruptedRedraw : public ::testing::TestWithParam<int> {};

// The first Paint draws one slice and stops, leaving the image dirty and the timer requested.
// Forty nodes at seven a slice make five full slices and one of five nodes, so five resumptions
// follow the first paint. The result must match the uninterrupted picture exactly, which needs
// overlapping boxes to keep their order across slices.
TEST_P(InterruptedRedraw, CompletesAfterResumptionsWithTheSamePixels) {
    const int mode = GetParam();
    const std::vector<uint32_t> expected = UninterruptedPixels(mode, 40);

    TestHost host(kW, kH);
    host.mode = mode;
    host.interruptible = true;
    host.nodesPerSlice = 7;
    AddBoxes(host, 40);
    WViewImageMgr manager(&host);
    manager.SetResumeTimerWanted(true);
    manager.Paint(nullptr, false);
    ASSERT_TRUE(manager.WasLastRedrawInterrupted());
    EXPECT_TRUE(host.info.interrupted);
    EXPECT_TRUE(manager.IsImageDirty());
    EXPECT_EQ(host.timerId, ViewImage::kResumeTimerId);
    EXPECT_EQ(host.timerMs, 250);
    host.info.resumeTimerWanted = false;
    const int resumptions = ResumeToCompletion(host, manager);
    EXPECT_EQ(resumptions, 5);  // 40 nodes, 7 at a time: 6 slices
    EXPECT_FALSE(manager.IsImageDirty());
    EXPECT_EQ(host.WindowPixels(), expected);
}

// Modes 0 and 2 are left out because they do not use the off-screen image, as a later test checks.
INSTANTIATE_TEST_SUITE_P(Modes, InterruptedRedraw, ::testing::Values(1, 3, 4, 5, 6));

// The host refuses the timer, so the manager must withdraw the wish for one while the redraw
// itself stays interrupted.
TEST(WViewImageMgr, FailedTimerStartClearsTheResumeFlag) {
    TestHost host(kW, kH);
    host.interruptible = true;
    host.nodesPerSlice = 2;
    host.timerWorks = false;
    AddBoxes(host, 5);
    WViewImageMgr manager(&host);
    manager.SetResumeTimerWanted(true);
    manager.Paint(nullptr, false);
    EXPECT_TRUE(manager.WasLastRedrawInterrupted());
    EXPECT_FALSE(host.info.resumeTimerWanted);
}

// The image object exists in these modes too, but no raster is created for it. The window keeps
// the black it was created with, and nothing stays pending.
TEST(WViewImageMgr, ModesDrawnWithoutImageDrawNothingThroughIt) {
    for (int mode : {0, 2}) {
        TestHost host(kW, kH);
        host.mode = mode;
        host.Add(Box(20, 20, 20, 10, 0x3366cc));
        WViewImageMgr manager(&host);
        EXPECT_FALSE(manager.UsesOffScreenImage());
        manager.Paint(nullptr, false);
        EXPECT_EQ(manager.GetOffScreenImage()->GetRaster(), nullptr) << mode;
        EXPECT_EQ(host.At(40, 35), 0x000000u) << mode;  // the window untouched
        EXPECT_TRUE(manager.GetPendingRects().Empty());
    }
}

// With true as its second argument Paint copies the image as it stands, so the new box stays
// unseen. It appears after the image is marked dirty and painted with false.
TEST(WViewImageMgr, IncrementalPaintOnlyBlits) {
    TestHost host(kW, kH);
    WViewImageMgr manager(&host);
    manager.Paint(nullptr, false);
    host.Add(Box(20, 20, 20, 10, 0x3366cc));
    manager.Paint(nullptr, true);
    EXPECT_EQ(host.At(40, 35), RGB(255, 255, 255));
    manager.SetImageDirty(true);
    manager.Paint(nullptr, false);
    EXPECT_EQ(host.At(40, 35), RGB(0x33, 0x66, 0xcc));
}

// At 1000 units per pixel a shift of 5 units is 0.005 pixel and is ignored. The next 20 bring the
// total to 25 units, or 0.025 pixel, which counts as a change and would mark the image dirty.
TEST(WViewImageMgr, SubPixelEdgeMovesAreNoChangeButACanvasColourIs) {
    TestHost host(kW, kH);
    host.unitsPerPixel = 1000;
    host.originX = host.originY = -10000;
    WViewImageMgr manager(&host);
    EXPECT_TRUE(manager.UpdateImageAttributes(nullptr));
    manager.SetImageDirty(false);
    host.originX += 5;  // 0.005 pixel
    EXPECT_FALSE(manager.UpdateImageAttributes(nullptr));
    EXPECT_FALSE(manager.IsImageDirty());
    host.originX += 20;  // 0.025 pixel in all
    EXPECT_TRUE(manager.UpdateImageAttributes(nullptr));
    manager.SetImageDirty(false);
    host.desktop = RGB(10, 20, 30);
    EXPECT_TRUE(manager.UpdateImageAttributes(nullptr));
    EXPECT_TRUE(manager.IsImageDirty());
    // No Paint has run in this test, so the new desktop colour must have been put into the raster
    // by UpdateImageAttributes itself.
    EXPECT_EQ(RIPGetPixel(manager.GetOffScreenImage()->GetRaster(), 1, 1), RGB(10, 20, 30));
}

struct ScrollCase {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    int dx, dy;
    bool rotated;
};

class ScrolledRedraw : public ::testing::TestWithParam<ScrollCase> {};

// Scroll leaves its distance pending, and the next Paint uses it up. The host maps points without
// any rotation, so the noted matrix does not move the boxes, and the reference can come from a
// manager that was given no matrix.
TEST_P(ScrolledRedraw, ShowsWhatAFreshRedrawAtTheNewPlaceShows) {
    const ScrollCase c = GetParam();
    TestHost host(kW, kH);
    AddBoxes(host, 30);
    WViewImageMgr manager(&host);
    if (c.rotated) {
        EXPECT_TRUE(manager.NoteTransform(MATRIX::FromRecord(0, -1, 0, 1, 0, 0)));
    }
    manager.Paint(nullptr, false);
    manager.Scroll(c.dx, c.dy);
    EXPECT_EQ(manager.GetPendingScroll().x, c.dx);
    host.update = {0, 0, 0, 0};  // only the uncovered strips are owed...
    if (c.rotated) host.update = {0, 0, kW, kH};  // ...unless the image cannot shift
    manager.Paint(nullptr, false);
    EXPECT_EQ(manager.GetPendingScroll().x, 0);
    EXPECT_TRUE(manager.GetPendingRects().Empty());
    EXPECT_EQ(host.WindowPixels(), UninterruptedPixels(3, 30, host.originX, host.originY));
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrolledRedraw,
                         ::testing::Values(ScrollCase{"Right", 13, 0, false}, ScrollCase{"Left", -9, 0, false},
                                           ScrollCase{"Down", 0, 7, false}, ScrollCase{"UpLeft", -5, -11, false},
                                           ScrollCase{"Rotated", 13, 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike the rotated case above, the host offers an empty update rectangle here, so the manager
// itself must know that the whole area needs drawing again.
TEST(WViewImageMgr, RotatedViewRedrawsTheWholeAreaEvenWithoutAnUpdateRegion) {
    TestHost host(kW, kH);
    AddBoxes(host, 30);
    WViewImageMgr manager(&host);
    manager.NoteTransform(MATRIX::FromRecord(0.5, 0, 0, 0, 0.5, 0));
    manager.Paint(nullptr, false);
    manager.Scroll(10, 0);
    host.update = {0, 0, 0, 0};
    manager.Paint(nullptr, false);
    EXPECT_EQ(host.WindowPixels(), UninterruptedPixels(3, 30, host.originX, host.originY));
}

// The scroll arrives while parts of the first redraw are still owed. Those parts and the newly
// uncovered strips must both get drawn, with the image shifted or, after the matrix, redrawn.
TEST(WViewImageMgr, InterruptedRedrawScrolledBeforeItResumesEndsRight) {
    for (bool rotated : {false, true}) {
        TestHost host(kW, kH);
        host.interruptible = true;
        host.nodesPerSlice = 6;
        host.mode = 4;
        AddBoxes(host, 30);
        WViewImageMgr manager(&host);
        if (rotated) manager.NoteTransform(MATRIX::FromRecord(0, -1, 0, 1, 0, 0));
        manager.Paint(nullptr, false);
        ASSERT_TRUE(manager.WasLastRedrawInterrupted());
        manager.Scroll(7, -4);
        host.update = {0, 0, 0, 0};
        manager.Paint(nullptr, false);
        ResumeToCompletion(host, manager);
        EXPECT_TRUE(manager.GetPendingRects().Empty());
        EXPECT_EQ(host.WindowPixels(), UninterruptedPixels(4, 30, host.originX, host.originY)) << rotated;
    }
}

// True means the image plays no part, either because of the mode or because painting is blocked.
// Suppression alone still gives false.
TEST(WViewImageMgr, EraseBackgroundAnswersWhetherTheImageIsUnused) {
    TestHost host(kW, kH);
    WViewImageMgr manager(&host);
    EXPECT_FALSE(manager.EraseBackground(nullptr));
    host.mode = 2;
    EXPECT_TRUE(manager.EraseBackground(nullptr));
    host.mode = 3;
    host.info.paintBlocked = true;
    EXPECT_TRUE(manager.EraseBackground(nullptr));
    host.info.paintBlocked = false;
    manager.SetSuppressed(true);
    EXPECT_FALSE(manager.EraseBackground(nullptr));
}

// A suppressed manager and a paintDepth above zero both make Paint return early. The image must
// stay dirty, or the skipped drawing would be lost.
TEST(WViewImageMgr, SuppressedOrNestedPaintDoesNothing) {
    TestHost host(kW, kH);
    WViewImageMgr manager(&host);
    manager.SetSuppressed(true);
    manager.Paint(nullptr, false);
    EXPECT_TRUE(manager.IsImageDirty());
    manager.SetSuppressed(false);
    host.info.paintDepth = 1;
    manager.Paint(nullptr, false);
    EXPECT_TRUE(manager.IsImageDirty());
    host.info.paintDepth = 0;
    manager.Paint(nullptr, false);
    EXPECT_FALSE(manager.IsImageDirty());
}

TEST(WViewImageMgr, ValidateClientAreaWidensByThePendingScroll) {
    TestHost host(kW, kH);
    WViewImageMgr manager(&host);
    host.info.AddInvalidRegion({0, 0, kW, kH});
    manager.Scroll(10, 0);
    // The region 0 to 100 has moved to 10 to 110. Validation takes away the part up to 100, so a
    // strip ten pixels wide remains.
    EXPECT_TRUE(manager.ValidateClientArea());
    ASSERT_EQ(host.info.GetInvalidRegion().size(), 1u);
    // The region moved with the scroll; only what lies beyond the widened
    // client rectangle stays owed.
    EXPECT_EQ(host.info.GetInvalidRegion()[0].left, kW);
    EXPECT_EQ(host.info.GetInvalidRegion()[0].right, kW + 10);
}

}  // namespace

namespace {

using Events = std::vector<std::string>;

TEST(WViewImageMgrFeedback, ComesOffForTheRedrawAndBackOverTheNewPixels) {
    TestHost host(kW, kH);
    host.Add(Box(20, 20, 20, 10, 0x3366cc));
    WViewImageMgr manager(&host);
    manager.Paint(nullptr, false);
    EXPECT_EQ(host.events, (Events{"hide", "draw", "show"}));
    EXPECT_FALSE(host.info.feedbackHidden);
    // A paint that only blits puts the feedback back over the blit too.
    host.events.clear();
    manager.Paint(nullptr, true);
    EXPECT_EQ(host.events, (Events{"hide", "draw", "show"}));
}

// Five boxes at two a slice need three paints, yet the record holds a single hide: while
// feedbackHidden is set, resumed paints do not hide again, and draw and show wait for the last
// slice.
TEST(WViewImageMgrFeedback, StaysOffWhileAnInterruptedRedrawIsOwed) {
    TestHost host(kW, kH);
    host.interruptible = true;
    host.nodesPerSlice = 2;
    AddBoxes(host, 5);
    WViewImageMgr manager(&host);
    manager.Paint(nullptr, false);
    ASSERT_TRUE(manager.WasLastRedrawInterrupted());
    EXPECT_EQ(host.events, (Events{"hide"}));
    EXPECT_TRUE(host.info.feedbackHidden);
    ResumeToCompletion(host, manager);
    EXPECT_EQ(host.events, (Events{"hide", "draw", "show"}));
}

// A highlight reaches the host when the node is selected and the manager is not suppressed. Each
// condition is missing once before both hold.
TEST(WViewImageMgrFeedback, OnlyASelectedNodeIsHighlighted) {
    TestHost host(kW, kH);
    host.Add(Box(20, 20, 20, 10, 0x3366cc));
    const WNodeHandle node = host.model.GetLastChild(host.layer);
    WViewImageMgr manager(&host);
    manager.HighlightNode(node);
    EXPECT_TRUE(host.events.empty());
    host.model.Select(node);
    manager.SetSuppressed(true);
    manager.HighlightNode(node);
    EXPECT_TRUE(host.events.empty());
    manager.SetSuppressed(false);
    manager.HighlightNode(node);
    EXPECT_EQ(host.events, (Events{"highlight"}));
}

}  // namespace
