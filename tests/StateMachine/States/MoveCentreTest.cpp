#include <gtest/gtest.h>

#include <cmath>

#include "AppFunctionalCore/PickDisplay/RotationCentre.h"
#include "AppFunctionalCore/PickDisplay/WQZDocPickDisplay.h"
#include "StateMachine/States/CStateMoveCenter.h"
#include "StatesViewTest.h"

namespace {

using PickDisplay::BoxPoint;

// The key points of a box 0..1000 by 0..600 (y upwards).
MoveCentre::KeyPoints Box() {
    PickDisplay::SelectionBoxRecord record;
    record.x1 = 0, record.y1 = 0, record.x2 = 1000, record.y2 = 600;
    record.handles = {BoxPoint{0, 600},  BoxPoint{500, 600}, BoxPoint{1000, 600}, BoxPoint{1000, 300},
                      BoxPoint{1000, 0}, BoxPoint{500, 0},   BoxPoint{0, 0},      BoxPoint{0, 300}};
    return MoveCentre::KeyPointsOf(record);
}

struct PlaceCase {
    DocumentPoint pointer;
    double tolerance;
    bool jump;
    BoxPoint expected;
};

TEST(MoveCentrePlaceTest, SnapsToAKeyPointWithinTheToleranceOrJumpsToTheNearest) {
    const PlaceCase cases[] = {
        {{8, 595}, 10, false, {0, 600}},        // near the top-left corner
        {{12, 590}, 10, false, {12, 590}},      // beyond the tolerance: the pointer itself
        {{12, 590}, 10, true, {0, 600}},        // the modifier jumps however far
        {{490.4, 310.6}, 15, false, {500, 300}},  // the middle
        {{250, 600}, 10, true, {0, 600}},       // equally near two handles: the first
        {{750, 450}, 0, true, {500, 600}},      // as near the top middle, the top-right corner and the middle: the first
        {{333.4, 111.6}, 1, false, {333, 112}}, // rounded to whole units
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pointer.x << "," << c.pointer.y);
        EXPECT_EQ(MoveCentre::Place(Box(), c.pointer, c.tolerance, c.jump), c.expected);
    }
    EXPECT_EQ(MoveCentre::Nearest(Box(), {500, 300}), 8u);  // the middle before its twin
}

// A rectangle over device 100..220 by 100..180, selected in rotate mode.
class MoveCentreTest : public StatesViewTest {
protected:
    void SetUp() override {
        StatesViewTest::SetUp();
        rectangle = Add(OBJ_RECTANGLE, RECT{100, 100, 220, 180}, 0xFF0000);
        document->SelectNode(rectangle, 2, 0);
        view->SetPickDisplay(PickDisplay::kModeRotate, true, true, false);
    }
    const PickDisplay::SelectionBoxRecord& Record() { return GetSelectionBoxRecord(*document); }
    // The centre mark pressed, moved to `to` and released there.
    void Drag(POINT to, WPARAM keys = 0) {
        const DevicePoint mark = view->GetZoom().DocumentToDevice(DocumentPoint{double(Record().centre.x), double(Record().centre.y)});
        const POINT from{int(std::lround(mark.x)), int(std::lround(mark.y))};
        Send(WM_LBUTTONDOWN, MK_LBUTTON, from);
        ASSERT_EQ(Top(), CStateMoveCenter::kStateId);
        Send(WM_MOUSEMOVE, MK_LBUTTON | keys, POINT{(from.x + to.x) / 2, (from.y + to.y) / 2});
        Send(WM_MOUSEMOVE, MK_LBUTTON | keys, to);
        Send(WM_LBUTTONUP, keys, to);
    }
    BoxPoint TopLeft() { return Record().handles[0]; }

    WNodeHandle rectangle;
};

TEST_F(MoveCentreTest, TheCentreDraggedNearACornerLandsOnItAsOneUndoStep) {
    const BoxPoint corner = TopLeft(), middle = Record().centre;
    const size_t steps = UndoNames().size();
    Drag(POINT{103, 102});  // within the snapping distance of the corner (100, 100)
    EXPECT_NE(Top(), CStateMoveCenter::kStateId);
    EXPECT_EQ(Record().centre, corner);
    EXPECT_EQ(StoredRotationCentre(*model, rectangle), std::optional<BoxPoint>(corner));
    ASSERT_EQ(UndoNames().size(), steps + 1);
    EXPECT_EQ(UndoNames().front(), QvoString(L"Move Centre"));
    document->OnUndo();
    EXPECT_EQ(StoredRotationCentre(*model, rectangle), std::nullopt);
    EXPECT_EQ(Record().centre, middle);
}

TEST_F(MoveCentreTest, BeyondTheSnappingDistanceTheCentreStaysWhereReleased) {
    Drag(POINT{100 + CStateMoveCenter::kSnapPixels + 4, 100 + CStateMoveCenter::kSnapPixels + 4});
    const DocumentPoint at =
        view->DeviceToDocument(100 + CStateMoveCenter::kSnapPixels + 4, 100 + CStateMoveCenter::kSnapPixels + 4);
    EXPECT_NE(Record().centre, TopLeft());
    EXPECT_NEAR(Record().centre.x, at.x, 1);
    EXPECT_NEAR(Record().centre.y, at.y, 1);
    // Just beyond the corner's reach, it stays; with Shift it jumps onto the nearest key point.
    Drag(POINT{95, 95});
    EXPECT_NE(Record().centre, TopLeft());
    Drag(POINT{95, 95}, MK_SHIFT);
    EXPECT_EQ(Record().centre, TopLeft());
}

TEST_F(MoveCentreTest, NoStepWithoutAMoveOrOnceTheSelectionIsGone) {
    const size_t steps = UndoNames().size();
    // A press and release where it was.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, POINT{160, 140});
    Send(WM_LBUTTONUP, 0, POINT{160, 140});
    EXPECT_NE(Top(), CStateMoveCenter::kStateId);
    // The selection emptied while the centre is dragged: the state ends without a step.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, POINT{160, 140});
    ASSERT_EQ(Top(), CStateMoveCenter::kStateId);
    model->ReplaceSelection({});
    Send(WM_MOUSEMOVE, MK_LBUTTON, POINT{103, 102});
    EXPECT_NE(Top(), CStateMoveCenter::kStateId);
    Send(WM_LBUTTONUP, 0, POINT{103, 102});
    EXPECT_EQ(UndoNames().size(), steps);
    EXPECT_EQ(StoredRotationCentre(*model, rectangle), std::nullopt);
}

TEST_F(MoveCentreTest, WithTwoObjectsSelectedTheCentreMovesWithoutAStep) {
    const WNodeHandle other = Add(OBJ_ELLIPSE, RECT{240, 100, 300, 160});
    model->ReplaceSelection({rectangle, other});
    view->SetPickDisplay(PickDisplay::kModeRotate, true, true, false);
    const size_t steps = UndoNames().size();
    const POINT centre{200, 140};  // of the box around both
    Send(WM_LBUTTONDOWN, MK_LBUTTON, centre);
    ASSERT_EQ(Top(), CStateMoveCenter::kStateId);
    Send(WM_MOUSEMOVE, MK_LBUTTON, POINT{103, 102});
    Send(WM_LBUTTONUP, 0, POINT{103, 102});
    EXPECT_EQ(Record().centre, TopLeft());
    EXPECT_EQ(UndoNames().size(), steps);
}

TEST_F(MoveCentreTest, AClickOnTheOneSelectedObjectSwitchesBetweenScaleAndRotate) {
    Send(WM_LBUTTONDOWN, MK_LBUTTON, POINT{130, 120});
    Send(WM_LBUTTONUP, 0, POINT{130, 120});
    EXPECT_EQ(document->GetDistortMode(), PickDisplay::kModeScale);
    // In the scale mode a press on the middle is the pick tool's, not the centre's.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, POINT{160, 140});
    EXPECT_NE(Top(), CStateMoveCenter::kStateId);
    Send(WM_LBUTTONUP, 0, POINT{160, 140});
    EXPECT_EQ(document->GetDistortMode(), PickDisplay::kModeRotate);
    // A click on another object selects it in the mode there is.
    const WNodeHandle other = Add(OBJ_RECTANGLE, RECT{240, 100, 300, 160}, 0x00FF00);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, POINT{270, 130});
    Send(WM_LBUTTONUP, 0, POINT{270, 130});
    EXPECT_TRUE(model->IsSelected(other));
    EXPECT_FALSE(model->IsSelected(rectangle));
}

}  // namespace

namespace {

// A centre read back from a file is taken only as two finite numbers that
// land within the record's whole units.
TEST_F(MoveCentreTest, AStoredCentreIsReadOnlyWhenItIsTwoFiniteNumbers) {
    const std::pair<const wchar_t*, bool> values[] = {
        {L"12.5,-40", true}, {L"abc", false}, {L"1,2,3", false}, {L"1,", false},
        {L"nan,1", false},   {L"1e300,0", false}, {L"", false},
    };
    for (const auto& [value, taken] : values) {
        SCOPED_TRACE(QvoString(value).ToUtf8());
        TRANSACTION* t = TRACreateTransaction(document, 1, L"Centre");
        model->ModifyData(rectangle, [&](NodeData& d) { d.properties.edit()[kRotationCentreProperty] = value; });
        TRALogTransaction(t);
        EXPECT_EQ(StoredRotationCentre(*model, rectangle).has_value(), taken);
    }
}

}  // namespace
