/*
 * Runs the registered tools as a view would: pointer messages go into a real DrawStateMachine,
 * which passes them to the state entered last. The single test draws two shapes, switches back to
 * the pick tool and moves one of them, then checks the document, the selection, the redraw
 * requests and the undo steps.
 */
#include <gtest/gtest.h>

#include "ToolBase/DrawStateMachine.h"
#include "DocEngine/DrawModel.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ToolStateIds.h"
#include "Tools/ToolStateRegistration.h"
#include "ToolTestSupport.h"

namespace {

// The view's messages reach the tools through a real machine over the
// process registry, as a view forwards them.
class ToolsThroughStateMachineTest : public ::testing::Test, protected tools_test::ToolFixture {
protected:
    // A view at 50 %: the shapes the tools draw get outlines half a pixel
    // wide on screen, so their sizes must be a view's too.
    struct MachineView : tools_test::FakeToolView {
        DrawStateMachine* machine = nullptr;
        IDrawStateMachine* GetDrawStateMachine() override { return machine; }
        DocumentPoint DeviceToDocument(int x, int y) const override {
            // Doubles the pixel, then converts from screen pixels to document units: pixel 10
            // gives the document length of 20 screen pixels.
            return {DocUnits::FromScreenPixels(x * 2.0), DocUnits::FromScreenPixels(y * 2.0)};
        }
    };
    // Separate from the fixture's own view, which Send and Drag use; the tests here go through
    // Pointer and MachineDrag instead.
    MachineView machineView;
    std::unique_ptr<DrawStateMachine> machine;

    void SetUp() override {
        // The registry is shared by the process, so it is emptied before registering and again in
        // TearDown. The view needs its document and its machine pointer before Start, since the
        // machine may then use them.
        StateFactoryRegistry::Instance().Clear();
        ASSERT_TRUE(RegisterToolStates());
        machineView.document = &document;
        machine = std::make_unique<DrawStateMachine>(&machineView);
        machineView.machine = machine.get();
        machine->Start();
    }
    void TearDown() override {
        machine.reset();
        SMSetActiveStateMachine(nullptr);
        StateFactoryRegistry::Instance().Clear();
    }
    void Pointer(uint32_t message, int x, int y) { machine->SendStateMessage(message, 0, MAKELPARAM(x, y), nullptr); }
    // One move straight to the end point, without the midpoint that the fixture's Drag adds.
    void MachineDrag(int x0, int y0, int x1, int y1) {
        Pointer(WM_LBUTTONDOWN, x0, y0);
        Pointer(WM_MOUSEMOVE, x1, y1);
        Pointer(WM_LBUTTONUP, x1, y1);
    }
};

TEST_F(ToolsThroughStateMachineTest, DrawWithEachToolThenPickAndMove) {
    ASSERT_NE(machine->GetState(0), nullptr);
    EXPECT_EQ(machine->GetState(0)->Identifier(), ToolStateIds::kPick);

    ASSERT_TRUE(machine->EnterState(ToolStateIds::kRectangle));
    MachineDrag(10, 10, 50, 30);
    ASSERT_TRUE(machine->EnterState(ToolStateIds::kEllipse));
    MachineDrag(100, 100, 140, 120);
    ASSERT_EQ(Objects().size(), 2u);
    EXPECT_EQ(model->GetData(Objects()[0])->objectType, OBJ_RECTANGLE);
    EXPECT_EQ(model->GetData(Objects()[1])->objectType, OBJ_ELLIPSE);

    ASSERT_TRUE(machine->EnterState(ToolStateIds::kPick));
    MachineDrag(20, 20, 30, 25);  // grab the rectangle: 40..100 by 20..60
    EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{Objects()[0]});
    const MATRIX moved = model->GetData(Objects()[0])->matrix;
    // The drag covers 10 by 5 pixels, doubled to 20 by 10 screen pixels. The move shows up in the
    // matrix, compared with a tolerance because the unit conversion works in floating point.
    EXPECT_NEAR(moved.tx, DocUnits::FromScreenPixels(20), 1e-6);
    EXPECT_NEAR(moved.ty, DocUnits::FromScreenPixels(10), 1e-6);
    EXPECT_GT(machineView.invalidations, 0);
    // One step for drawing the rectangle, one for the ellipse and one for the move.
    EXPECT_EQ(UndoSteps(), 3u);
}

}  // namespace
