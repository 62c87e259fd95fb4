/*
 * Checks how snap requests travel from a tool to a snapping manager and how the answer is shown. A
 * fake view hands out a manager that shifts each point by a fixed offset and records what it was
 * asked, so the tests can see both the rounded request and the result carried back to the caller.
 * The scope test follows flags onto the manager's stack and off again when the scope ends. The tip
 * test draws once to measure the extent and once to real pixels, because bounds alone do not show
 * that text left any ink.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ToolBase/CSnapTip.h"
#include "ToolBase/CSnapUtils.h"
#include "ToolBase/IDrawViewComponent.h"
#include "TransientDraw/Surface.h"
#include "platform/TransientDraw/FakeTransientView.h"

namespace {

// Moves every point by (+10, -10) and records the flags and the last request.
class ShiftingManager : public ISnappingManager {
public:
    void RegisterSnapTool(ISnapTool*) override {}
    int32_t GetSnappedObject(bool, WNodeHandle*, WNodeHandle*, uint32_t*) override { return 1; }
    // Both shorter forms end in SnapPointEx, so a request is recorded and shifted in the same way
    // whichever entry point the caller uses.
    int32_t SnapPoint(POINT c, RECT* h, POINT* s) override { return SnapPointEx(c, 0, 0, s, nullptr, nullptr, h); }
    int32_t SnapPointNoHint(POINT c, int32_t, int32_t, POINT* s) override {
        return SnapPointEx(c, 0, 0, s, nullptr, nullptr, nullptr);
    }
    int32_t SnapPointEx(POINT cursor, int32_t, int32_t, POINT* snapped, const POINT* reference, const AnchorSnapProps*,
                        const RECT*) override {
        // Recorded before the early return, so a refused request can be inspected too.
        lastCursor = cursor;
        // The reference is copied rather than its pointer kept, since the caller's point may be
        // gone by the time a test looks. An absent reference becomes nullopt.
        lastReference = reference ? std::optional<POINT>(*reference) : std::nullopt;
        // A nonzero result means that nothing snapped, and `snapped` is then left unwritten. A
        // caller must therefore test the result before it reads the point.
        if (!snaps) return 1;
        *snapped = {cursor.x + 10, cursor.y - 10};
        return 0;
    }
    QvoString& GetSnapDescription(QvoString& text) override { return text; }
    void PushState(const SNAPFLAG& flags) override { stack.push_back(flags); }
    // Returns the depth before the pop, so popping an empty stack gives 0 and changes nothing.
    size_t PopState() override {
        const size_t count = stack.size();
        if (!stack.empty()) stack.pop_back();
        return count;
    }
    void ClearFeedback() override {}
    SNAPFLAG* GetTopState(SNAPFLAG* flags) override { return flags; }
    bool AddDirectionalPoint(POINT, POINT) override { return false; }
    bool GetSnappedPoint(POINT*) override { return false; }

    bool snaps = true;
    POINT lastCursor{};
    std::optional<POINT> lastReference;
    std::vector<SNAPFLAG> stack;
};

struct SnappingView : IDrawViewComponent {
    uint32_t GetViewNumber() const override { return 1; }
    IDrawStateMachine* GetDrawStateMachine() override { return nullptr; }
    ISnappingManager* GetSnappingManager() override { return &manager; }
    ShiftingManager manager;
};

}  // namespace

TEST(CSnapUtilsTest, RoundsTheRequestAndMovesPointAndHintTogether) {
    SnappingView view;
    // The halves make the rounding direction visible: truncation would send -2 and 7 to the
    // manager instead of -3 and 8.
    DocumentPoint point{-2.5, 7.5};
    RECT hint{0, 10, 20, 0};
    const DocumentPoint reference{1.5, -1.5};
    ASSERT_TRUE(CSnapUtils::SnapPoint(&view, point, &hint, &reference));
    EXPECT_EQ(view.manager.lastCursor.x, -3);  // halves away from zero
    EXPECT_EQ(view.manager.lastCursor.y, 8);
    EXPECT_EQ(view.manager.lastReference->x, 2);
    EXPECT_EQ(view.manager.lastReference->y, -2);
    // The shift applies to the rounded cursor: -3 + 10 = 7 and 8 - 10 = -2. Starting from the
    // unrounded point would give 7.5 and -2.5.
    EXPECT_DOUBLE_EQ(point.x, 7);
    EXPECT_DOUBLE_EQ(point.y, -2);
    // The hint takes the same shift as the point, so left goes from 0 to 10 and top from 10 to 0.
    EXPECT_EQ(hint.left, 10);
    EXPECT_EQ(hint.top, 0);

    view.manager.snaps = false;
    // The fractions show that a failed snap leaves the caller's point as it was, without even the
    // rounding done for the request.
    DocumentPoint still{-2.5, 7.25};
    EXPECT_FALSE(CSnapUtils::SnapPoint(&view, still));
    EXPECT_DOUBLE_EQ(still.x, -2.5);
    EXPECT_DOUBLE_EQ(still.y, 7.25);
    DocumentPoint none{1, 1};
    EXPECT_FALSE(CSnapUtils::SnapPoint(nullptr, none));
}

TEST(CSnapUtilsTest, TheScopePushesAndPopsTheFlags) {
    SnappingView view;
    SNAPFLAG flags;
    flags.SetDragMode(4);
    {
        // The inner block ends the scope's life before the test does, so the pop can be observed
        // on a view that still exists.
        CSnapStateScope scope(&view, flags);
        ASSERT_EQ(view.manager.stack.size(), 1u);
        EXPECT_EQ(view.manager.stack.back().DragMode(), 4u);
    }
    EXPECT_TRUE(view.manager.stack.empty());
    // This scope lives to the end of the test, so its destructor has to cope with the missing view
    // as well as its constructor.
    CSnapStateScope nothing(nullptr, flags);  // no view: nothing happens
}

TEST(CSnapTipTest, TheTipTextShowsBesideTheMarkerOnlyWhenAsked) {
    CSnapTip tip;
    tip.SetData(L"Grid", L"1c726e6a-0551-4389-460f-6a6dd60b0c5a");
    Transient::BoundsSurface bounds(Transient::Matrix{});
    tip.DrawPointFeedback(&bounds, {50, 50});
    const RECT marker = bounds.GetDrawnBounds();
    EXPECT_LE(marker.left, 50 - CSnapTip::kMarkerHalfSize);
    EXPECT_GE(marker.right, 50 + CSnapTip::kMarkerHalfSize);
    // The bound of 60 leaves no room for a label: with the option set, the drawing reaches beyond
    // 65.
    EXPECT_LT(marker.right, 60);

    tip.SetOption(true, 1);
    // Without the reset the marker drawn earlier would still count, and the checks below would not
    // measure the second drawing alone.
    bounds.ResetDrawnBounds();
    tip.DrawPointFeedback(&bounds, {50, 50});
    EXPECT_GT(bounds.GetDrawnBounds().right, 65);  // the text after the marker
    EXPECT_GT(bounds.GetDrawnBounds().bottom, 60);

    FakeTransientView view(120, 100);
    Transient::RasterSurface pixels(view.pixels, view.matrix);
    ASSERT_TRUE(pixels.IsValid());
    tip.DrawPointFeedback(&pixels, {50, 50});
    // Drawing is ended before any pixel is read back through the view.
    pixels.EndDrawing();
    bool inked = false;
    const RECT text = bounds.GetDrawnBounds();
    // The scan starts one pixel beyond the marker's lower right corner, so the marker's own ink
    // cannot satisfy the check. It stops at the extent measured above and at the first pixel that
    // is not white.
    for (int y = 50 + CSnapTip::kMarkerHalfSize + 1; y < text.bottom && !inked; ++y)
        for (int x = 50 + CSnapTip::kMarkerHalfSize + 1; x < text.right && !inked; ++x)
            inked = view.At(x, y) != RGB(255, 255, 255);
    EXPECT_TRUE(inked);
    tip.DrawPointFeedback(nullptr, {50, 50});  // nothing to draw on
}
