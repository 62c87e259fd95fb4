/*
 * Drives the pick and rectangle tools with simulated mouse drags over a real engine document and
 * checks what they report to the status manager. The fixture installs a StatusApp as the state
 * machine application before a test and takes it away afterwards; through it the tools reach a
 * RecordingStatus, which the test reads once the drag is over. Drags are given in device pixels
 * and the fake view doubles them, so the expected document values are twice the pixel values.
 */
#include <gtest/gtest.h>

#include <array>

#include "ToolBase/IQZStatusManager.h"
#include "ToolBase/IStateMachineApp.h"
#include "Tools/PickState.h"
#include "Tools/ShapeDrawState.h"
#include "ToolTestSupport.h"

namespace {

// Keeps what the tools report.
struct RecordingStatus : IQZStatusManager {
    // The points and the box are overwritten by a new report, so a test sees the last one; the
    // vectors below keep the whole sequence in call order.
    std::array<int, 2> point1{}, point2{};
    std::array<int, 4> box{};
    std::vector<DocumentPoint> cursor;
    std::vector<WDSMMoveInfo> moves;
    std::vector<WDSMSizeInfo> sizes;

    void SetFirstReferencePoint(int x, int y) override { point1 = {x, y}; }
    void SetSecondReferencePoint(int x, int y) override { point2 = {x, y}; }
    void SetReferenceRectangle(int x1, int y1, int x2, int y2) override { box = {x1, y1, x2, y2}; }
    // The comma expression stores the report first and then yields 1 as the result; the move and
    // size reports do the same.
    int ShowCursorPosition(IDrawViewComponent*, DocumentPoint point) override { return cursor.push_back(point), 1; }
    int ShowSelectionStatus(const WDSMSelect&) override { return 1; }
    int ShowSelectionDescription(IDrawViewComponent*) override { return 1; }
    void RefreshSelectionStatus() override {}
    void ClearOperationStatus(CDrawlibDoc*) override {}
    int ShowMoveStatus(const WDSMMoveInfo& move, QvoString*) override { return moves.push_back(move), 1; }
    int ShowSizeStatus(const WDSMSizeInfo& size, QvoString*) override { return sizes.push_back(size), 1; }
    // From here on the reports are answered with 0 or ignored, and nothing is kept, so a test
    // cannot tell from this recorder whether a tool made them.
    int ShowStretchStatus(const WDSMStretchInfo&, QvoString*) override { return 0; }
    int ShowRotateSkewStatus(const WDSMRotateInfo&, QvoString*) override { return 0; }
    int ShowGuidelineRotateStatus(const WDSMGuidelineRotateInfo&, QvoString*) override { return 0; }
    int ShowNodeEditStatus(const WDSMBaseCurveNodeEdit&, QvoString*) override { return 0; }
    int ShowCurveSegmentStatus(const WDSMCurveSegmentInfo&, QvoString*) override { return 0; }
    int ShowShapeCountStatus(const WDSMShapeCountInfo&, QvoString*) override { return 0; }
    int ShowArcStatus(IDrawViewComponent*, int, int, bool, QvoString*) override { return 0; }
    int ShowRoundnessStatus(bool, bool, QvoString*) override { return 0; }
    int ShowKerningStatus(int, int, QvoString*) override { return 0; }
    int ShowLineStatus(IDrawViewComponent*, DocumentPoint, QvoString*) override { return 0; }
    int ShowTwoPointStatus(IDrawViewComponent*, DocumentPoint, DocumentPoint, QvoString*) override { return 0; }
    int ShowExtrudeStatus(IDrawViewComponent*, bool, int, int, QvoString*) override { return 0; }
    int ShowLengthStatus(IDrawViewComponent*, int, QvoString*) override { return 0; }
    int ShowDistancePairStatus(IDrawViewComponent*, int, int, QvoString*) override { return 0; }
    int ShowLayerHintWithText(const QvoString&, QvoString*) override { return 0; }
    int ShowLayerHintForType(int, QvoString*) override { return 0; }
    int ShowToolPrompt(int, QvoString*) override { return 0; }
    int ShowModeStatus(int, QvoString*) override { return 0; }
    int ShowFixedHintStatus(QvoString*) override { return 0; }
    bool PumpStatusBarMessages() override { return false; }
    void SetCategoryText(const QvoString&, int) override {}
    void FormatXCoordinate(QvoString&, IDrawViewComponent*, int) override {}
    void FormatYCoordinate(QvoString&, IDrawViewComponent*, int) override {}
    void GetListSeparator(QvoString&) override {}
};

struct StatusApp : IStateMachineApp {
    RecordingStatus status;
    IQZStatusManager* GetStatusManager() override { return &status; }
};

class ToolStatusReportsTest : public ::testing::Test, protected tools_test::ToolFixture {
protected:
    // Hands out the address of a member, so TearDown has to clear it before the fixture and its
    // app are destroyed.
    void SetUp() override { SetStateMachineApp(&app); }
    void TearDown() override { SetStateMachineApp(nullptr); }
    StatusApp app;
};

TEST_F(ToolStatusReportsTest, AMoveReportsItsPointsAndDisplacement) {
    AddRectangle(100, 100, 200, 200);
    CPickState pick;
    // The press at pixel 100, 100 is document 200, 200, which lies on the rectangle, so the tool
    // moves it. Drag passes through the midpoint 115, 95 before it reaches 130, 90, so more than
    // one move may be recorded.
    Drag(pick, 100, 100, 130, 90);
    const RecordingStatus& status = app.status;
    // back() on an empty vector is undefined, so an empty list must end the test here.
    ASSERT_FALSE(status.moves.empty());
    const WDSMMoveInfo& last = status.moves.back();
    EXPECT_EQ(last.kind, 20);
    EXPECT_EQ(last.view, &view);
    // Displacement in document units from the press to the last point: (130 - 100) * 2 = 60 and
    // (90 - 100) * 2 = -20.
    EXPECT_EQ(last.dx, 60);
    EXPECT_EQ(last.dy, -20);
    // The first point stays where the button went down, the second follows the pointer to 130 * 2,
    // 90 * 2.
    EXPECT_EQ(status.point1, (std::array<int, 2>{200, 200}));
    EXPECT_EQ(status.point2, (std::array<int, 2>{260, 180}));
    ASSERT_FALSE(status.cursor.empty());
    EXPECT_DOUBLE_EQ(status.cursor.back().x, 260);
}

TEST_F(ToolStatusReportsTest, ABoxBeingDrawnReportsItsCorners) {
    CRectangleState rectangle;
    Drag(rectangle, 10, 20, 60, 80);
    const RecordingStatus& status = app.status;
    ASSERT_FALSE(status.sizes.empty());
    EXPECT_EQ(status.sizes.back().view, &view);
    EXPECT_EQ(status.sizes.back().cornerMode, 0);
    // Pixels 10, 20 and 60, 80 become document 20, 40 and 120, 160. The box is reported with the
    // larger y in the first corner and the smaller y in the second, not in the order of the drag.
    EXPECT_EQ(status.box, (std::array<int, 4>{20, 160, 120, 40}));
}

}  // namespace
