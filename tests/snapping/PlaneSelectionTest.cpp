/*
 * Drives CStatePlaneSelection with mouse and key messages through a real draw state machine and
 * checks what it hands to its callback. Start pushes the state with a pointer to `params`, Send
 * and Drag play the pointer in device pixels, and the callback appends to `results`. In three-line
 * mode three drags give three lines; otherwise one drag sets an edge and the next release picks a
 * plane by the pointer's direction from the edge's end. A separate test covers the limits of those
 * directions.
 */
#include "snapping/CStatePlaneSelection.h"

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "StateMachine/States/DrawStateFactories.h"
#include "ToolBase/IDrawStateMachine.h"
#include "ToolBase/StateFactoryRegistry.h"
#include "Tools/ToolStateIds.h"
#include "Tools/ToolStateRegistration.h"
#include "TransientDraw/Polyline.h"
#include "TransientDraw/Text.h"
#include "Win32/Messages.h"

namespace {

class PlaneSelection : public ActiveViewTest {
protected:
    // The order matters: the factories must be registered before the machine can create a state by
    // its id, and the pick state is entered first so that a state remains underneath when the
    // plane selection ends.
    void SetUp() override {
        ActiveViewTest::SetUp();
        StateFactoryRegistry::Instance().Clear();
        ASSERT_TRUE(RegisterToolStates());
        RegisterDrawStateFactoriesWith(RegisterStateFactory);
        machine = view->GetDrawStateMachine();
        ASSERT_NE(machine, nullptr);
        ASSERT_TRUE(machine->EnterState(StateIds::kPick, 0, 0));
    }
    void TearDown() override {
        StateFactoryRegistry::Instance().Clear();
        ActiveViewTest::TearDown();
    }

    // Pushes the state in the mode; the results land in `results`.
    void Start(bool threeLines) {
        // `params` is a member because the state receives its address as an integer; a local
        // variable would be gone by the time the messages arrive.
        params = PlaneSelectionResult{};
        params.threeLines = threeLines ? 1 : 0;
        params.callback = [this](const PlaneSelectionResult& r) { results.push_back(r); };
        ASSERT_TRUE(machine->PushState(CStatePlaneSelection::kStateId, reinterpret_cast<uint64_t>(&params), 0, SM_ENTER));
        // Index 0 is the state just pushed. The tests go on reading this pointer after the state
        // has ended, to check that its drawings are hidden.
        state = dynamic_cast<CStatePlaneSelection*>(machine->GetState(0));
        ASSERT_NE(state, nullptr);
    }
    void Send(uint32_t message, int x, int y) { machine->SendStateMessage(message, 0, MAKELPARAM(x, y), nullptr); }
    void Drag(int x1, int y1, int x2, int y2) {
        Send(WM_MOUSEMOVE, x1, y1);
        Send(WM_LBUTTONDOWN, x1, y1);
        Send(WM_MOUSEMOVE, x2, y2);
        Send(WM_LBUTTONUP, x2, y2);
    }
    // Converts and rounds the ends to whole document units, the form in which the state reports
    // its lines.
    PlaneSelectionResult::Line LineOf(int x1, int y1, int x2, int y2) const {
        const DocumentPoint a = view->DeviceToDocument(x1, y1), b = view->DeviceToDocument(x2, y2);
        return {int32_t(std::round(a.x)), int32_t(std::round(a.y)), int32_t(std::round(b.x)), int32_t(std::round(b.y))};
    }
    bool Running() const { return machine->GetState(0) == state && state->IsActive(); }

    IDrawStateMachine* machine = nullptr;
    CStatePlaneSelection* state = nullptr;
    PlaneSelectionResult params;
    std::vector<PlaneSelectionResult> results;
};

}  // namespace

TEST(PlaneSectors, TheDirectionFromTheLinesEndPicksThePlane) {
    const struct {
        double degrees;
        int sector;
        // A limit belongs to the sector below it: 30 is still sector 0 and 150 still 1, while -90
        // is already 2 and -89.9 is 0. COLORREF keeps red in the lowest byte, so 0x0000FF is red
        // and 0xFF0000 blue.
        COLORREF colour;
    } cases[] = {{90, 1, 0x0000FF}, {0, 0, 0x00FF00}, {180, 2, 0xFF0000}, {30, 0, 0x00FF00},
                 {30.0001, 1, 0x0000FF}, {150, 1, 0x0000FF}, {-90, 2, 0xFF0000}, {-89.9, 0, 0x00FF00}};
    for (const auto& c : cases) {
        EXPECT_EQ(PlaneSectorOf(c.degrees), c.sector) << c.degrees;
        EXPECT_EQ(PlaneSectorColour(c.sector), c.colour) << c.degrees;
    }
}

TEST_F(PlaneSelection, ThreeDragsGiveTheThreeLinesOnceInTheOrderDrawn) {
    Start(true);
    Drag(100, 200, 100, 100);
    EXPECT_FALSE(state->Label().GetText().IsEmpty());
    EXPECT_TRUE(state->Label().IsVisible()) << "the instruction beside the pointer";
    Drag(100, 200, 40, 170);
    // Two finished lines report nothing yet; the callback runs once, at the third release.
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(state->GetSubState(), 5);
    Send(WM_MOUSEMOVE, 100, 200);
    Send(WM_LBUTTONDBLCLK, 100, 200);  // a double click is a press too
    Send(WM_MOUSEMOVE, 160, 170);
    EXPECT_TRUE(state->DragLine().IsVisible());
    Send(WM_LBUTTONUP, 160, 170);
    ASSERT_EQ(results.size(), 1u);
    const std::vector<PlaneSelectionResult::Line> expected{LineOf(100, 200, 100, 100), LineOf(100, 200, 40, 170),
                                                           LineOf(100, 200, 160, 170)};
    EXPECT_EQ(results[0].lines, expected);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(state->Label().IsVisible());
    EXPECT_EQ(view->GetCursorText(), QvoString()) << "the cursor put back";
}

TEST_F(PlaneSelection, EscapeOrAReleaseWithoutAPressEndsWithoutAResult) {
    Start(true);
    Drag(100, 200, 100, 100);
    Drag(100, 200, 40, 170);
    // WM_CHAR carries a character code, and Escape's is the same number as VK_ESCAPE. The two
    // lines already drawn are dropped.
    machine->SendStateMessage(WM_CHAR, VK_ESCAPE, 0, nullptr);
    EXPECT_FALSE(Running());
    Start(false);
    EXPECT_EQ(view->GetCursorText(), CStatePlaneSelection::kCursorKey);
    // The first release needs a press before it; without one the state ends and leaves the
    // callback uncalled.
    Send(WM_LBUTTONUP, 10, 10);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(results.empty());
}

TEST_F(PlaneSelection, ThePointerSectorAfterTheEdgePicksThePlane) {
    Start(false);
    Drag(100, 100, 200, 100);  // along an edge to the right
    EXPECT_EQ(state->GetSubState(), 2);
    // Directions are taken from the edge's end, (200, 100), with device y growing downwards: (200,
    // 0) is straight up, 90 degrees, so plane 1; (300, 100) is 0 degrees, plane 0; (100, 100) is
    // 180 degrees, plane 2.
    const struct {
        int x, y, plane;
    } moves[] = {{200, 0, 1}, {300, 100, 0}, {100, 100, 2}};
    for (const auto& m : moves) {
        Send(WM_MOUSEMOVE, m.x, m.y);
        EXPECT_EQ(state->GetChosenPlane(), m.plane) << m.x << ", " << m.y;
        EXPECT_TRUE(state->PlaneCircle().IsVisible());
        EXPECT_TRUE(state->ReferenceRay(2).IsVisible());
    }
    Send(WM_MOUSEMOVE, 200, 0);
    // No press comes before this release: after the edge, the button going up is enough. The
    // direction reported is the edge's unit vector, (1, 0), not the pointer's.
    Send(WM_LBUTTONUP, 200, 0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].planeIndex, 1u);
    EXPECT_NEAR(results[0].directionX, 1, 1e-9);
    EXPECT_NEAR(results[0].directionY, 0, 1e-9);
    EXPECT_FALSE(Running());
}

TEST_F(PlaneSelection, AZeroLengthFirstLineLeavesNoDirection) {
    Start(false);
    Drag(100, 100, 100, 100);
    Send(WM_MOUSEMOVE, 100, 50);
    Send(WM_LBUTTONUP, 100, 50);
    ASSERT_EQ(results.size(), 1u);
    // Dividing by the zero length would give NaN, which equals nothing and would fail here; the
    // plane is still reported.
    EXPECT_EQ(results[0].directionX, 0);
    EXPECT_EQ(results[0].directionY, 0);
}

TEST_F(PlaneSelection, WithoutAParameterBlockTheStateEndsAtOnce) {
    // The push itself succeeds, but the state is no longer on top afterwards.
    ASSERT_TRUE(machine->PushState(CStatePlaneSelection::kStateId, 0, 0, SM_ENTER));
    EXPECT_NE(machine->GetState(0)->Identifier(), CStatePlaneSelection::kStateId);
}
