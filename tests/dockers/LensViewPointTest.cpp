/*
 * Feeds state and mouse messages straight into the lens view point states and checks what they do
 * to the lens, the icon and the cursor. The fixture's view ties the document to the states, and
 * the lens data source reached through that view holds the point under test. The tests enter the
 * point state first; a drag then enters the move state as well, without leaving the first.
 * Centring on the selection and the rates set per lens type are checked by calling their functions
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AppFunctionalCore/DocumentInFrame.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/PageGeometry.h"
#include "StateMachine/States/CanvasViewSupport.h"
#include "StateMachine/States/LensStates.h"
#include "Win32/Messages.h"
#include "dockers/Lens/LensSource.h"
#include "platform/DocEngine/UnitLiterals.h"
#include "platform/ToolBase/StateMachineTestSupport.h"

using namespace unit_literals;

namespace {

using canvas_test::At;

class LensViewPointTest : public DocumentInFrame {
public:
    void SetUp() override {
        DocumentInFrame::SetUp();
        view.drawing = document;
        lens = WLensDS::FromView(&view);
        ASSERT_NE(lens, nullptr);
        // The default point differs from the start point, so a test can tell a reset from a point
        // that never moved.
        lens->SetViewpoint({1_in, 1_in});
        lens->SetDefaultPoint({0.5_in, 0.5_in});
    }
    void TearDown() override {
        // The exit has to come while the document still exists. It also hides the icon, which is
        // asked of the class and not of an object and so could otherwise show in the next test.
        Send(point, SM_EXIT);
        DocumentInFrame::TearDown();
    }
    template <typename State>
    void Send(State& state, uint32_t message, int64_t lParam = 0) {
        IDrawState::StateMessage msg;
        msg.view = &view;
        msg.message = message;
        msg.lParam = lParam;
        state.OnMessage(msg);
    }
    // The lens and the icon are checked together, as they must not drift apart. The tolerance of
    // one document unit absorbs the rounding of fractional inches.
    void ExpectPoint(double x, double y) {
        EXPECT_NEAR(lens->GetViewpoint().x, x, 1);
        EXPECT_NEAR(lens->GetViewpoint().y, y, 1);
        EXPECT_NEAR(CStateLensViewPoint::IconPosition().x, x, 1);
        EXPECT_NEAR(CStateLensViewPoint::IconPosition().y, y, 1);
    }

    canvas_test::DocumentView view;
    WLensDS* lens = nullptr;
    CStateLensViewPoint point;
    CStateLensMoveViewPoint move;
};

TEST_F(LensViewPointTest, NudgesMoveThePointByTheDocumentsDistances) {
    Send(point, SM_ENTER);
    EXPECT_EQ(view.cursor, QvoString(CStateLensViewPoint::kCursorOnEnter));
    EXPECT_TRUE(lens->IsViewpointStateActive());
    EXPECT_TRUE(CStateLensViewPoint::IconShown());
    EXPECT_GT(lens->GetDecimalPlaces(), 0);
    // A divisor of zero must make command 34741 stand still, not divide by it.
    document->SetMicroNudgeDivisor(0);
    struct Case {
        uint32_t command;
        double dx, dy;  // inches
    } cases[] = {
        {34732, -0.1, 0}, {34733, 0.1, 0},  {34734, 0, 0.1},  {34735, 0, -0.1}, {34736, 0, 0},
        {34737, -0.2, 0}, {34740, 0, -0.2}, {34741, 0, 0},  // micro nudges with a divisor of 0
    };
    // The expected position adds up over the cases: x goes 0.9, 1.0 and finally 0.8 inches, y goes
    // 1.1, 1.0 and finally 0.8.
    double x = 1_in, y = 1_in;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Send(point, c.command);
        x += c.dx * 1_in;
        y += c.dy * 1_in;
        ExpectPoint(x, y);
    }
}

TEST_F(LensViewPointTest, TheCursorTellsWhereThePointIs) {
    Send(point, SM_ENTER);
    Send(point, WM_MOUSEMOVE, At(1, 1));
    EXPECT_EQ(view.cursor, QvoString(CStateLensViewPoint::kCursorOverPoint));
    Send(point, WM_MOUSEMOVE, At(3, 3));
    EXPECT_EQ(view.cursor, QvoString(CStateLensViewPoint::kCursorElsewhere));
}

TEST_F(LensViewPointTest, ThePointIsDraggedByItsGrabOffset) {
    Send(point, SM_ENTER);
    // The press is off by (0.02, -0.02) inches, and that offset is taken from later positions:
    // (2.02, 1.48) puts the point at (2, 1.5).
    Send(move, SM_ENTER, At(1.02, 0.98));  // pressed a little off the point
    Send(move, WM_MOUSEMOVE, At(2.02, 1.48));
    ExpectPoint(2_in, 1.5_in);
    // The release carries a new position of its own, so it must move the point once more before it
    // ends the edit.
    Send(move, WM_LBUTTONUP, At(3.02, 2.98));
    ExpectPoint(3_in, 3_in);
    EXPECT_EQ(lens->GetViewpointEditState(), 1u) << "releasing the point ends its edit";
}

TEST_F(LensViewPointTest, APressAwayFromThePointPutsItBack) {
    Send(point, SM_ENTER);
    Send(point, WM_LBUTTONDOWN, At(4, 4));
    EXPECT_NEAR(lens->GetViewpoint().x, 0.5_in, 1);
    EXPECT_NEAR(lens->GetViewpoint().y, 0.5_in, 1);
    Send(point, SM_EXIT);
    EXPECT_FALSE(lens->IsViewpointStateActive());
    EXPECT_FALSE(CStateLensViewPoint::IconShown());
    EXPECT_EQ(view.cursor, QvoString());
}

TEST_F(LensViewPointTest, CentringTakesTheSelectionsCentreOrThePageOrigin) {
    CDrawModel& model = *document->GetDrawModel();
    const ZoomPoint origin = PageOrigin(model, model.GetActivePage());
    model.ReplaceSelection({box});
    EXPECT_EQ(CenterLensViewPoint(document, lens), 1);
    const std::optional<Math::Rect> bounds = ObjectDrawnBounds(model, box);
    ASSERT_TRUE(bounds);
    // The centre is cut towards zero, not rounded: edges at 0 and 5 give 2.
    EXPECT_EQ(lens->GetViewpoint().x, std::trunc((bounds->left + bounds->right) / 2));
    EXPECT_EQ(lens->GetViewpoint().y, std::trunc((bounds->top + bounds->bottom) / 2));
    model.ReplaceSelection({});
    EXPECT_EQ(CenterLensViewPoint(document, lens), 1);
    EXPECT_EQ(lens->GetViewpoint().x, origin.x);
    EXPECT_EQ(lens->GetViewpoint().y, origin.y);
    EXPECT_EQ(CenterLensViewPoint(nullptr, lens), 0);
    EXPECT_EQ(CenterLensViewPoint(document, nullptr), 0);
}

// The start rate of 77 is no type's default, so types 4, 0 and 13 show that they leave the rate
// alone, while type 6 really writes 0.
TEST(LensTypeDefaults, EachTypeTakesItsRate) {
    const std::pair<int, int> cases[] = {{1, 500}, {2, 500}, {3, 500}, {10, 500}, {5, 100}, {6, 0},
                                         {8, 20},  {12, 10}, {4, 77},  {0, 77},   {13, 77}};
    for (const auto& [type, rate] : cases) {
        LensRecord lens{type, 77};
        SetLensTypeDefaults(lens);
        EXPECT_EQ(lens.rate, rate) << type;
    }
}

}  // namespace
