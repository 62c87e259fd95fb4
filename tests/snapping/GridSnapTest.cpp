/*
 * Checks the grid snap kind against a fake view: baseline lines, grid points, the corners of a
 * moved rectangle, the switches that enable it and its shared tip. The absolute kind is tested
 * beside it, and the pixel kind joins them in a check of what they have in common. A snap takes
 * two calls, BeginSnap with the pick rectangle and command, then Snap with the cursor. Snap
 * answers 0 when it took a point and 1 when it did not, and the point, kind and distance are read
 * afterwards.
 */
#include "snapping/GridSnap.h"

#include <gtest/gtest.h>

#include "DocEngine/WNodeHandle.h"
#include "TransientDraw/Surface.h"
#include "snapping/AbsoluteSnap.h"
#include "snapping/PixelSnap.h"
#include "snapping/FakeSnapView.h"

namespace {

// The half width acts as the gravity radius in these tests, and 0 gives a rectangle without width.
// Top is the larger y.
RECT PickAround(POINT c, int half) { return RECT{c.x - half, c.y + half, c.x + half, c.y - half}; }

class GridSnapKindTest : public ::testing::Test {
protected:
    GridSnapKindTest() {
        // With the page top at 1000 this puts baselines at 1000, 700, 400 and 100. Snapping to
        // them still has to be switched on by the test.
        view.documentPrefs.baselineGridSpacing = 300;
        view.page = RECT{0, 1000, 2000, 0};
    }
    int32_t SnapAt(POINT c, int half, RECT* hint = nullptr, const AnchorSnapProps& options = {},
                   const QvoString& command = {}) {
        snap.BeginSnap(PickAround(c, half), command);
        // Reset before each snap, so that a point left from an earlier call cannot pass for a new
        // result.
        out = POINT{-1, -1};
        return snap.Snap(c, hint, &flags, &out, nullptr, &options);
    }
    FakeSnapView view;
    CGridSnap snap{&view};
    SNAPFLAG flags;
    POINT out{};
};

}  // namespace

TEST_F(GridSnapKindTest, BaselineLinesFromThePageTop) {
    struct Case {
        int offset, spacing, y, half;
        int32_t answer;
        int expectedY;
    };
    // Here r is how far the cursor lies below the line above it: for y = 620, 1000 - 620 = 380,
    // less one spacing of 300, is 80. An offset of 100 puts the lines at 900, 600 and 300. Where
    // the answer is 1, the expected y of -1 is not compared.
    const Case cases[] = {
        {0, 300, 700, 500, 0, 700},   // on a line
        {0, 300, 620, 500, 0, 700},   // r = 80: down to the nearer line above
        {0, 300, 520, 500, 0, 400},   // r = 180: the line below is nearer
        {0, 300, 550, 500, 0, 700},   // midway goes up
        {100, 300, 600, 500, 0, 600}, // the first line moves down by the offset
        {0, 300, 620, 50, 1, -1},     // the line lies outside the gravity radius
        {0, 0, 620, 500, 1, -1},      // no spacing: no lines
        {0, -300, 620, 500, 1, -1},
        {0, 300, 1200, 500, 1, -1},   // above the page
    };
    view.documentPrefs.baselineGridSnap = true;
    for (const Case& c : cases) {
        view.documentPrefs.baselineGridOffset = c.offset;
        view.documentPrefs.baselineGridSpacing = c.spacing;
        EXPECT_EQ(SnapAt({40, c.y}, c.half), c.answer) << c.y;
        if (c.answer != 0) continue;
        EXPECT_EQ(out.x, 40);
        EXPECT_EQ(out.y, c.expectedY) << c.y;
        EXPECT_EQ(snap.GetResultKind(), CGridSnap::kBaseline);
        // The distance is squared and runs along y only, as x is kept: from 620 to 700 it is 80 *
        // 80 = 6400.
        EXPECT_DOUBLE_EQ(snap.GetSnapDistance(), double(c.expectedY - c.y) * (c.expectedY - c.y));
    }
}

TEST_F(GridSnapKindTest, GridPointsWithinTheGravityRadius) {
    view.prefs.prefs.SetSnapToGrid(true);
    view.gridStep = 100;
    // The nearest grid point is (100, 300), 30 away in x and 40 in y, so 50 in all: inside a
    // radius of 100 and outside the 40 used next.
    EXPECT_EQ(SnapAt({130, 260}, 100), 0);
    EXPECT_EQ(out.x, 100);
    EXPECT_EQ(out.y, 300);
    EXPECT_EQ(snap.GetResultKind(), CGridSnap::kGrid);
    EXPECT_EQ(SnapAt({130, 260}, 40), 1);  // 50 away: outside
    EXPECT_EQ(SnapAt({100, 300}, 0), 1);   // a pick without width takes nothing, not even a hit
    view.gridStep = 0;                     // a document without grid
    EXPECT_EQ(SnapAt({130, 260}, 100), 1);
}

TEST_F(GridSnapKindTest, AGridPointReplacesABaselineOnlyWhenStrictlyCloser) {
    view.prefs.prefs.SetSnapToGrid(true);
    view.documentPrefs.baselineGridSnap = true;
    view.gridStep = 100;
    // Baseline 700 is 20 away; the grid point (100, 700) is farther along x.
    EXPECT_EQ(SnapAt({130, 680}, 200), 0);
    // In squared distances the line is 400 away and the grid point 30 * 30 + 20 * 20 = 1300, so
    // the line stays.
    EXPECT_EQ(snap.GetResultKind(), CGridSnap::kBaseline);
    EXPECT_EQ(out.x, 130);
    // On a grid column: the grid point lies as close as the line and does not replace it.
    EXPECT_EQ(SnapAt({100, 680}, 200), 0);
    EXPECT_EQ(snap.GetResultKind(), CGridSnap::kBaseline);
    view.documentPrefs.baselineGridSpacing = 1000;  // line at 1000, far away
    EXPECT_EQ(SnapAt({110, 680}, 200), 0);
    EXPECT_EQ(snap.GetResultKind(), CGridSnap::kGrid);
}

TEST_F(GridSnapKindTest, HintCornersSnapAndTheHintMovesWithThePointer) {
    view.prefs.prefs.SetSnapToGrid(true);
    view.gridStep = 100;
    // The cursor is 45 from its nearest grid point; the top-left corner only 5.
    RECT hint{195, 405, 250, 350};
    // The corner (195, 405) needs a shift of +5 and -5 to reach (200, 400). The same shift is
    // applied to the cursor, giving (250, 440), and to the whole hint rectangle.
    EXPECT_EQ(SnapAt({245, 445}, 100, &hint), 0);
    EXPECT_EQ(out.x, 250);
    EXPECT_EQ(out.y, 440);
    EXPECT_EQ(hint.left, 200);
    EXPECT_EQ(hint.top, 400);
    EXPECT_EQ(hint.right, 255);
    snap.CommitFeedback();
    // The feedback marks the corner that snapped, not the moved pointer.
    EXPECT_EQ(snap.GetFeedbackPoint().x, 200);
    EXPECT_EQ(snap.GetFeedbackPoint().y, 400);

    // With width matching only the cursor itself snaps.
    RECT matched{195, 405, 250, 350};
    AnchorSnapProps options;
    options.widthMatching = true;
    // The cursor goes from (245, 445) to (200, 400), and the hint follows by the same -45, so its
    // left edge becomes 150.
    EXPECT_EQ(SnapAt({245, 445}, 100, &matched, options), 0);
    EXPECT_EQ(out.x, 200);
    EXPECT_EQ(out.y, 400);
    EXPECT_EQ(matched.left, 150);
}

TEST_F(GridSnapKindTest, SelectedOnlyTurnsItOffAndTheGridKeyTurnsItOn) {
    view.gridStep = 100;
    EXPECT_EQ(SnapAt({110, 110}, 50), 1);  // grid snapping is off
    // The command guid given to BeginSnap enables grid snapping for this snap although the
    // preference is off.
    EXPECT_EQ(SnapAt({110, 110}, 50, nullptr, {}, CGridSnap::kCommandGuid), 0);
    // The selected-only flag outranks the command, so the same call now takes nothing.
    flags.Set(SNAPFLAG::kSelectedOnly, true);
    EXPECT_EQ(SnapAt({110, 110}, 50, nullptr, {}, CGridSnap::kCommandGuid), 1);
    view.hasDocument = false;
    flags.Set(SNAPFLAG::kSelectedOnly, false);
    EXPECT_EQ(SnapAt({110, 110}, 50, nullptr, {}, CGridSnap::kCommandGuid), 1);
}

TEST_F(GridSnapKindTest, AnswersNoObjectAndHidesNothingWithoutSurface) {
    WNodeHandle* none = nullptr;
    // Null node and index pointers must be accepted, as must the null surface below.
    EXPECT_EQ(snap.GetSnappedObject(true, none, none, nullptr), 1);
    snap.DrawFeedback(nullptr);
    EXPECT_EQ(snap.GetPriority(), 1);
}

TEST(AbsoluteSnapTest, AnswersTheCursorOnlyWhileItsKeyIsHeld) {
    CAbsoluteSnap snap;
    POINT out{1, 1};
    RECT hint{1, 2, 3, 4};
    // Another kind's guid does not start this one, so the Snap that follows refuses and leaves the
    // output point untouched.
    EXPECT_FALSE(snap.BeginSnap({}, CGridSnap::kCommandGuid));
    EXPECT_EQ(snap.Snap({5, 6}, &hint, nullptr, &out, nullptr, nullptr), 1);
    EXPECT_EQ(out.x, 1);
    EXPECT_TRUE(snap.BeginSnap({}, CAbsoluteSnap::kCommandGuid));
    EXPECT_EQ(snap.Snap({5, 6}, &hint, nullptr, &out, nullptr, nullptr), 0);
    EXPECT_EQ(out.x, 5);
    EXPECT_EQ(out.y, 6);
    // The answer is the cursor itself, so there is no shift to apply and the hint stays where it
    // was.
    EXPECT_EQ(hint.left, 1);
    EXPECT_EQ(snap.GetSnapDistance(), 0.0);
    EXPECT_EQ(snap.GetPriority(), 3);
}

TEST(GridSnapTipTest, ShutdownTakesTheTipAndAFeedbackMakesItAgain) {
    FakeSnapView view;
    CGridSnap snap(&view);
    // The tip is reached without an instance, so it is shared by the class. Shutdown drops it, and
    // the next DrawFeedback on a surface makes a new one.
    CGridSnap::CGridSnapFeedBack::NotifyShutdown::Instance().OnAppShuttingDown();
    EXPECT_EQ(CGridSnap::PeekTip(), nullptr);
    Transient::BoundsSurface surface(Transient::Matrix{});
    snap.DrawFeedback(&surface);
    EXPECT_NE(CGridSnap::PeekTip(), nullptr);
    view.prefs.prefs.SetHighlightSnapNodes(false);
    // Clears the bounds of the first drawing so that the check below sees the second one alone.
    surface.ResetDrawnBounds();
    snap.DrawFeedback(&surface);
    EXPECT_TRUE(Transient::IsEmpty(surface.GetDrawnBounds()));  // no markers without highlighting
}

TEST(SnapKindsTest, NoKindOfTheseSnapsToAnObject) {
    FakeSnapView view;
    CGridSnap grid(&view);
    CAbsoluteSnap absolute;
    PixelSnap pixel(&view);
    for (ISnapTool* tool : std::initializer_list<ISnapTool*>{&grid, &absolute, &pixel}) {
        // Recognisable starting values, to show that a refusal writes to none of the three
        // outputs.
        WNodeHandle node(7), owner(8);
        uint32_t index = 9;
        EXPECT_EQ(tool->GetSnappedObject(true, &node, &owner, &index), 1);
        EXPECT_EQ(node.GetId(), 7u);
        EXPECT_EQ(owner.GetId(), 8u);
        EXPECT_EQ(index, 9u);
        std::vector<SnapCommandGuid> guids;
        tool->GetCommandGuids(guids);
        ASSERT_EQ(guids.size(), 1u);
        // Each kind registers a single command and names itself as the tool to run for it.
        EXPECT_EQ(guids[0].tool, tool);
    }
}
