/*
 * Checks how PixelSnap moves a pointer to the centre or the corner of a document pixel, with
 * FakeSnapView supplying the document, the outlines, the tool and the zoom. A test sets fields of
 * the view and the flags, calls SnapAt, then reads the return value, `out` and the snapper's
 * getters. The return value is 0 for a snap, 1 for none and E_FAIL without a document. The tips
 * and the outline preview are reached through static members, so PixelSnap objects share them.
 */
#include "snapping/PixelSnap.h"

#include <gtest/gtest.h>

#include "CommonUtil/Units.h"
#include "Win32/HResult.h"
#include "snapping/FakeSnapView.h"

namespace {

constexpr int kPixel = 2540;  // internal units of one pixel at 100 dots per inch

class PixelSnapTest : public ::testing::Test {
protected:
    // The body runs after `snap` has been built on the view, so these settings count because the
    // snapper reads the view during a snap, not at construction.
    PixelSnapTest() {
        view.documentPrefs.resolutionX = view.documentPrefs.resolutionY = ResolutionFromDpi(100);
        view.documentPrefs.snapToPixels = true;
        view.defaultOutline = {0, 1, 0};  // no outline: corners
    }
    int32_t SnapAt(POINT c, RECT* hint = nullptr, const QvoString& command = {}) {
        snap.BeginSnap({}, command);
        // (-1, -1) is not a position these tests expect, so a snap that leaves `out` unwritten
        // fails the checks on it.
        out = POINT{-1, -1};
        return snap.Snap(c, hint, &flags, &out, nullptr, nullptr);
    }
    // Declared before `snap`, which takes its address: the view is then built first and destroyed
    // last.
    FakeSnapView view;
    PixelSnap snap{&view};
    // Keeps its value between SnapAt calls, so a flag set for one call still holds for the later
    // ones of the same test.
    SNAPFLAG flags;
    POINT out{};
};

}  // namespace

// In mode 0 the width in whole pixels decides: an odd one goes to the centre, an even one to the
// corner, so that the edges of a centred line fall on pixel borders. Mode 1 takes the corner
// whatever the width, and mode 4 the nearer point. Source 0 reads the default outline, 1 the
// selection's, and 2 counts as no outline.
TEST_F(PixelSnapTest, CentreOrCornerFromTheOutline) {
    struct Case {
        const char* name;
        int width;          // internal units
        int kind;           // of the outline
        int justification;  // of the selected object's outline
        bool openTool;
        uint32_t source, mode;
        POINT cursor;
        int32_t expected;
    };
    const POINT near{1000, 1000};  // nearer to the centre (1270, 1270) than to the corner (0, 0)
    // 3556 / 2540 = 1.4 rounds to 1, which is odd. (635, 635) lies 635 on each axis from both (0,
    // 0) and (1270, 1270), and the tie goes to the corner.
    const Case cases[] = {
        {"odd centred outline", 3 * kPixel, 0, 0, false, 0, 0, near, PixelSnap::kPixelCentre},
        {"even outline", 2 * kPixel, 0, 0, false, 0, 0, near, PixelSnap::kPixelCorner},
        {"1.4 pixels count as one", 3556, 0, 0, false, 0, 0, near, PixelSnap::kPixelCentre},
        {"no outline", 3 * kPixel, 1, 0, false, 0, 0, near, PixelSnap::kPixelCorner},
        {"corner mode", 3 * kPixel, 0, 0, false, 0, 1, near, PixelSnap::kPixelCorner},
        {"nearest: the centre", 2 * kPixel, 0, 0, false, 0, 4, near, PixelSnap::kPixelCentre},
        {"nearest: the corner", 3 * kPixel, 0, 0, false, 0, 4, {300, 300}, PixelSnap::kPixelCorner},
        {"nearest: midway is the corner", 3 * kPixel, 0, 0, false, 0, 4, {635, 635}, PixelSnap::kPixelCorner},
        {"selection inside outline", 3 * kPixel, 0, 1, false, 1, 0, near, PixelSnap::kPixelCorner},
        {"selection centred", 3 * kPixel, 0, 0, false, 1, 0, near, PixelSnap::kPixelCentre},
        {"no outline source", 3 * kPixel, 0, 0, false, 2, 0, near, PixelSnap::kPixelCorner},
    };
    for (const Case& c : cases) {
        // Both outlines share width and kind; the default one keeps justification 0, so the inside
        // case would give the centre if the wrong outline were read.
        view.defaultOutline = {c.width, c.kind, 0};
        view.selectionOutline = {c.width, c.kind, c.justification};
        view.hasSelection = true;
        view.openLineTool = c.openTool;
        flags.SetOutlineSource(c.source);
        flags.SetDragMode(c.mode);
        EXPECT_EQ(SnapAt(c.cursor), 0) << c.name;
        EXPECT_EQ(snap.GetResultKind(), c.expected) << c.name;
        const POINT expected = c.expected == PixelSnap::kPixelCentre ? POINT{1270, 1270} : POINT{0, 0};
        EXPECT_EQ(out.x, expected.x) << c.name;
        EXPECT_EQ(out.y, expected.y) << c.name;
        // The snapper reports four times the squared distance: from (1000, 1000) to the centre
        // that is 4 * (270 * 270 + 270 * 270) = 583200.
        const double dx = double(expected.x) - c.cursor.x, dy = double(expected.y) - c.cursor.y;
        EXPECT_DOUBLE_EQ(snap.GetSnapDistance(), 4 * (dx * dx + dy * dy)) << c.name;
    }
}

TEST_F(PixelSnapTest, AnOpenLineToolCountsAsCentred) {
    view.defaultOutline = {3 * kPixel, 0, 0};
    view.openLineTool = true;
    EXPECT_EQ(SnapAt({1000, 1000}), 0);
    EXPECT_EQ(snap.GetResultKind(), PixelSnap::kPixelCentre);
}

TEST_F(PixelSnapTest, FarPointsSnapAndNegativeOnesRoundAwayFromZero) {
    // -1300 / 2540 = -0.51 rounds to -1, and 26700 / 2540 = 10.51 rounds to 11; truncation would
    // give 0 and 10.
    EXPECT_EQ(SnapAt({-1300, 10 * kPixel + 1300}), 0);
    EXPECT_EQ(out.x, -kPixel);
    EXPECT_EQ(out.y, 11 * kPixel);
}

TEST_F(PixelSnapTest, OffSelectedOnlyAndWithoutDocument) {
    view.documentPrefs.snapToPixels = false;
    // The steps build on each other: the command snaps although the preference is off, the
    // selected-only flag stops even the command, and a missing document gives E_FAIL although that
    // flag is still set.
    EXPECT_EQ(SnapAt({1000, 1000}), 1);
    EXPECT_EQ(SnapAt({1000, 1000}, nullptr, PixelSnap::kCommandGuid), 0);
    flags.Set(SNAPFLAG::kSelectedOnly, true);
    EXPECT_EQ(SnapAt({1000, 1000}, nullptr, PixelSnap::kCommandGuid), 1);
    view.hasDocument = false;
    EXPECT_EQ(SnapAt({1000, 1000}, nullptr, PixelSnap::kCommandGuid), E_FAIL);
}

TEST_F(PixelSnapTest, AResolutionWithoutDotsUsesTheDefaultPixel) {
    view.documentPrefs.resolutionX = view.documentPrefs.resolutionY = 0;
    EXPECT_EQ(SnapAt({1000, 1000}), 0);
    // 254000 units to the inch / 300 = 846.67, which the added 0.5 and the truncation turn into
    // 847.
    const int pixel = int(UNITConvertUnitToBase(UNIT_PIXELS, 0, 1) + 0.5);
    EXPECT_EQ(out.x, pixel);  // 1000 is nearer to one 300-dpi pixel than to 0
}

TEST_F(PixelSnapTest, TheSecondRectanglesCornerLandsOnThePixel) {
    flags.SetDragMode(SNAPFLAG::kDragModeRectangles);
    // The hint points at two rectangles. The first already has its corner on (0, 0) and would
    // leave the pointer at 2000, so a result of 1000 proves that the second one was used.
    RECT rects[2] = {{0, 0, 0, 0}, {1000, 5000, 3000, 1000}};
    EXPECT_EQ(SnapAt({2000, 2000}, rects), 0);
    // (1000, 1000) goes to the corner (0, 0): the pointer moves by the same.
    EXPECT_EQ(out.x, 1000);
    EXPECT_EQ(out.y, 1000);
}

TEST_F(PixelSnapTest, ThePreviewShowsOnlyForWideOutlinesWhenZoomedIn) {
    view.defaultOutline = {3 * kPixel, 0, 0};
    view.documentPrefs.outlinePreview = true;
    view.scale = 1.0 / kPixel;  // one device pixel per document pixel: 3 wide
    EXPECT_EQ(SnapAt({1000, 1000}), 0);
    EXPECT_FALSE(snap.IsOutlinePreviewWanted());
    view.scale = 4.0 / kPixel;  // 12 device pixels wide
    EXPECT_EQ(SnapAt({1000, 1000}), 0);
    EXPECT_TRUE(snap.IsOutlinePreviewWanted());
    ASSERT_NE(PixelSnap::PeekOutlinePreview(), nullptr);
    // Being wanted is not enough to be seen: DrawFeedback also needs a surface and a view zoomed
    // to pixels, and a null surface hides a preview that was showing.
    Transient::BoundsSurface surface(Transient::Matrix{});
    view.zoomedToPixels = false;
    snap.DrawFeedback(&surface);
    EXPECT_FALSE(PixelSnap::PeekOutlinePreview()->IsVisible());
    view.zoomedToPixels = true;
    snap.DrawFeedback(&surface);
    EXPECT_TRUE(PixelSnap::PeekOutlinePreview()->IsVisible());
    snap.DrawFeedback(nullptr);
    EXPECT_FALSE(PixelSnap::PeekOutlinePreview()->IsVisible());
}

TEST_F(PixelSnapTest, ShutdownTakesTheTipsAndPreviewUntilTheNextPixelSnap) {
    EXPECT_EQ(PixelSnap::GetTipCount(), 4u);
    // The old object gets no tips back by snapping again; constructing another PixelSnap creates
    // them.
    PixelSnap::NotifyShutdown::Instance().OnAppShuttingDown();
    EXPECT_EQ(PixelSnap::GetTipCount(), 0u);
    EXPECT_EQ(PixelSnap::PeekOutlinePreview(), nullptr);
    EXPECT_EQ(SnapAt({1000, 1000}), 1);  // a candidate, but nothing to show it with
    PixelSnap again(&view);
    EXPECT_EQ(PixelSnap::GetTipCount(), 4u);
    EXPECT_NE(PixelSnap::PeekOutlinePreview(), nullptr);
}
