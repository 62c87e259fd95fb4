/*
 * Checks how the drawing and picking tools work with a snapping manager. The fake manager rounds
 * to a grid and keeps the last request, so a test sees both what a tool asked for and what it made
 * of the answer. Shapes snap the pointer itself, and their moves refer back to the snapped press;
 * a moved object snaps by its box, without a reference. Flags pushed for a gesture must be popped
 * when it ends, which the depth counter shows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <tuple>

#include "ToolBase/ISnappingManager.h"
#include "Tools/PickState.h"
#include "Tools/ShapeDrawState.h"
#include "ToolTestSupport.h"

namespace {

// Snaps to multiples of `step`: the hint's left/bottom corner when a hint is
// carried without reference point, else the point itself. Records the
// requests and the flag stack.
class FakeSnappingManager : public ISnappingManager {
public:
    void RegisterSnapTool(ISnapTool*) override {}
    int32_t GetSnappedObject(bool, WNodeHandle*, WNodeHandle*, uint32_t*) override { return 1; }
    int32_t SnapPoint(POINT cursor, RECT* hint, POINT* snapped) override {
        return SnapPointEx(cursor, 0, 0, snapped, nullptr, nullptr, hint);
    }
    int32_t SnapPointNoHint(POINT cursor, int32_t, int32_t, POINT* snapped) override {
        return SnapPointEx(cursor, 0, 0, snapped, nullptr, nullptr, nullptr);
    }
    int32_t SnapPointEx(POINT cursor, int32_t, int32_t, POINT* snapped, const POINT* reference,
                        const AnchorSnapProps* options, const RECT* hint) override {
        ++requests;
        lastReference = reference ? std::optional<POINT>(*reference) : std::nullopt;
        lastHint = hint ? std::optional<RECT>(*hint) : std::nullopt;
        // Missing options are replaced by defaults, so values from an earlier request cannot pass
        // for those of this one.
        lastOptions = options ? *options : AnchorSnapProps{};
        // With a hint but no reference, the box's corner is put on the grid and the cursor moves
        // by the same amount. A hint left at 74 with the cursor at 104 rounds to 50, so the cursor
        // is answered as 104 - 24 = 80.
        const POINT anchor = hint && !reference ? POINT{hint->left, hint->bottom} : cursor;
        const POINT onGrid{Round(anchor.x), Round(anchor.y)};
        *snapped = {cursor.x + onGrid.x - anchor.x, cursor.y + onGrid.y - anchor.y};
        return 0;
    }
    QvoString& GetSnapDescription(QvoString& text) override { return text; }
    void PushState(const SNAPFLAG& flags) override {
        ++depth;
        lastPushed = flags;
    }
    // Unlike a stack, the counter goes below zero on a pop too many, so a final depth of 0 means
    // that pushes and pops balanced.
    size_t PopState() override { return size_t(depth-- + 1); }
    void ClearFeedback() override { ++clears; }
    SNAPFLAG* GetTopState(SNAPFLAG* flags) override { return flags; }
    bool AddDirectionalPoint(POINT, POINT) override { return false; }
    bool GetSnappedPoint(POINT*) override { return false; }

    // The division is done in double, so the value goes to the nearest multiple and not the next
    // lower one: with a step of 50, 24 gives 0 and 28 gives 50. The step must not be 0.
    LONG Round(LONG v) const { return LONG(std::lround(double(v) / step) * step); }

    int step = 50;
    int requests = 0, depth = 0, clears = 0;
    std::optional<POINT> lastReference;
    std::optional<RECT> lastHint;
    AnchorSnapProps lastOptions;
    SNAPFLAG lastPushed;
};

struct SnappingToolView : tools_test::FakeToolView {
    ISnappingManager* GetSnappingManager() override { return &snapping; }
    FakeSnappingManager snapping;
};

class ToolSnappingTest : public ::testing::Test, protected tools_test::ToolFixture {
protected:
    // Both views show the same document, so objects made through the snapping view appear in the
    // fixture's model and helpers.
    ToolSnappingTest() { snappingView.document = &document; }
    bool SendTo(IDrawState& state, uint32_t message, int x, int y, uint64_t wParam = 0) {
        // Packs the pixel position into the message as a window would. The key message passes 0, 0
        // and carries its key in wParam.
        return state.OnMessage({&snappingView, message, wParam, MAKELPARAM(x, y)});
    }
    void DragIn(IDrawState& state, int x0, int y0, int x1, int y1) {
        SendTo(state, WM_LBUTTONDOWN, x0, y0, MK_LBUTTON);
        SendTo(state, WM_MOUSEMOVE, x1, y1, MK_LBUTTON);
        SendTo(state, WM_LBUTTONUP, x1, y1);
    }
    SnappingToolView snappingView;
};

}  // namespace

TEST_F(ToolSnappingTest, ShapesSpanTheSnappedPressAndRelease) {
    for (bool ellipse : {false, true}) {
        CRectangleState rectangle;
        CEllipseState oval;
        // The two tool classes need the cast to meet as their common base; the conditional could
        // not combine them otherwise.
        IDrawState& state = ellipse ? static_cast<IDrawState&>(oval) : rectangle;
        DragIn(state, 12, 14, 61, 87);  // document (24, 28) to (122, 174)
        const auto objects = Objects();
        ASSERT_FALSE(objects.empty());
        // The last object is the one just drawn, as the rectangle from the first round is still
        // there in the second.
        const NodeData* data = model->GetData(objects.back());
        // The press at (24, 28) snaps to (0, 50) and the release at (122, 174) to (100, 150),
        // leaving a box of 100 by 100.
        EXPECT_DOUBLE_EQ(data->geometry.x, 0);
        EXPECT_DOUBLE_EQ(data->geometry.y, 50);
        EXPECT_DOUBLE_EQ(data->geometry.w, 100);
        EXPECT_DOUBLE_EQ(data->geometry.h, 100);
        // Press, move and release; moves refer to the snapped press, and
        // the box spans from it to the pointer, its size free to match.
        EXPECT_GE(snappingView.snapping.requests, 3);
        ASSERT_TRUE(snappingView.snapping.lastReference);
        EXPECT_EQ(snappingView.snapping.lastReference->x, 0);
        EXPECT_EQ(snappingView.snapping.lastReference->y, 50);
        ASSERT_TRUE(snappingView.snapping.lastHint);
        const RECT& spanned = *snappingView.snapping.lastHint;
        // The hint reaches from the snapped press at (0, 50) to the raw pointer at (122, 174). The
        // tool must not feed an already snapped position back into the request.
        EXPECT_EQ(std::tuple(spanned.left, spanned.top, spanned.right, spanned.bottom), std::tuple(0, 174, 122, 50));
        EXPECT_TRUE(snappingView.snapping.lastOptions.widthMatching && snappingView.snapping.lastOptions.heightMatching);
        EXPECT_FALSE(snappingView.snapping.lastOptions.angleMatching);
        EXPECT_EQ(snappingView.snapping.depth, 0);  // the flags pushed at the press are gone
        EXPECT_TRUE(snappingView.snapping.lastPushed.Has(SNAPFLAG::kDynamicGuides)) << "the drag leaves guides";
        EXPECT_TRUE(snappingView.snapping.lastPushed.Has(SNAPFLAG::kIntelligentSpacing)) << "and may space evenly";
        EXPECT_TRUE(snappingView.snapping.lastPushed.Has(SNAPFLAG::kShowFeedback));
        EXPECT_GE(snappingView.snapping.clears, 1);
    }
}

TEST_F(ToolSnappingTest, AMovedObjectsBoxSnapsWithThePointer) {
    const WNodeHandle box = AddRectangle(30, 40, 100, 120);
    CPickState pick;
    // Grab at document (60, 60) and let go at (104, 64).
    DragIn(pick, 30, 30, 52, 32);
    ASSERT_TRUE(snappingView.snapping.lastHint);
    // A move has no reference point: the box aligns as a whole.
    EXPECT_FALSE(snappingView.snapping.lastReference);
    // The hint is the object's box carried by the raw pointer motion.
    EXPECT_EQ(snappingView.snapping.lastHint->left, 30 + 44);
    EXPECT_EQ(snappingView.snapping.lastHint->bottom, 40 + 4);
    // Its bottom-left corner landed on the grid.
    EXPECT_EQ(model->GetData(box)->matrix, MATRIX::Translation(20, 10));
    EXPECT_EQ(snappingView.snapping.depth, 0);
}

TEST_F(ToolSnappingTest, AMoveCarriesTheGrabbedObjectOrTheSelection) {
    const WNodeHandle first = AddRectangle(30, 40, 100, 120);
    const WNodeHandle second = AddRectangle(300, 40, 100, 120);
    CPickState pick;
    using Nodes = std::vector<WNodeHandle>;
    SendTo(pick, WM_LBUTTONDOWN, 30, 30, MK_LBUTTON);
    EXPECT_EQ(pick.GetObjectsInDrag(), Nodes{}) << "a press is no drag yet";
    SendTo(pick, WM_MOUSEMOVE, 52, 32, MK_LBUTTON);
    EXPECT_EQ(pick.GetObjectsInDrag(), Nodes{first}) << "the grabbed object, unselected";
    SendTo(pick, WM_LBUTTONUP, 52, 32);
    EXPECT_EQ(pick.GetObjectsInDrag(), Nodes{});
    // Selected directly in the model, so the next press grabs an object that already belongs to
    // the selection.
    model->ReplaceSelection({first, second});
    // Document (350, 60) lies in the second rectangle. Grabbing either selected object has to
    // carry both.
    SendTo(pick, WM_LBUTTONDOWN, 175, 30, MK_LBUTTON);
    SendTo(pick, WM_MOUSEMOVE, 190, 40, MK_LBUTTON);
    EXPECT_EQ(pick.GetObjectsInDrag(), (Nodes{first, second})) << "the selection";
    // Escape comes before the release, so the list must be emptied by the cancellation itself.
    SendTo(pick, WM_KEYDOWN, 0, 0, VK_ESCAPE);
    EXPECT_EQ(pick.GetObjectsInDrag(), Nodes{}) << "an abandoned drag carries nothing";
}

TEST_F(ToolSnappingTest, WithoutAManagerNothingSnaps) {
    CRectangleState state;
    // Uses the fixture's plain view and not the snapping one. The corners stay at 24 and 122, so
    // the width is 98 where snapping gave 100.
    Drag(state, 12, 14, 61, 87);
    const NodeData* data = model->GetData(Objects().at(0));
    EXPECT_DOUBLE_EQ(data->geometry.x, 24);
    EXPECT_DOUBLE_EQ(data->geometry.w, 98);
}
