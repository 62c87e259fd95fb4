/*
 * Drives a status manager through its Show calls, each of which takes an info struct, writes a
 * readout into the given text and returns 1, or returns 0 when it has nothing to show. Some
 * readouts also use a rectangle or points that the tool stores beforehand, so the reference
 * setters have to run before the Show call. A view in the struct leads to the document, whose
 * unit, ruler origin, selection and layers shape the text.
 */
#include "AppFunctionalCore/StatusBar/DrawStatusManager.h"

#include <gtest/gtest.h>

#include "AppFrameWork/Rulers/DocumentRulerOrigin.h"
#include "AppFunctionalCore/DocumentInFrame.h"
#include "AppFunctionalCore/StatusBar/StatusFormat.h"
#include "CommonUtil/Units.h"
#include "platform/DocEngine/UnitLiterals.h"

namespace {

using namespace unit_literals;

// The least a view has to offer here: it hands out whatever document the fixture stored in it,
// without owning it. A struct that points at this view thereby gains a document.
struct DocumentView : IDrawViewComponent {
    CDrawlibDoc* document = nullptr;
    uint32_t GetViewNumber() const override { return 1; }
    IDrawStateMachine* GetDrawStateMachine() override { return nullptr; }
    CDrawlibDoc* GetDrawlibDocument() const override { return document; }
};

class DrawStatusManagerTest : public DocumentInFrame {
protected:
    // The base set-up runs first because the document is checked and used straight after it.
    // Inches and a ruler origin at zero make the expected numbers equal to the drawn positions.
    void SetUp() override {
        DocumentInFrame::SetUp();
        ASSERT_NE(document, nullptr);
        document->GetDocPrefs().SetUnit(UNIT_INCHES);
        QZRulers::SetRulerOrigin(document, {0, 0});
        view.document = document;
    }
    // The tool geometry is shared state outside the fixture, so it is reset here; otherwise a
    // rectangle or point set by one test would still be there in the next.
    void TearDown() override {
        StatusTool() = StatusToolGeometry();
        DocumentInFrame::TearDown();
    }
    // Cuts a length to a whole number toward zero.
    static int Whole(double v) { return static_cast<int>(v); }
    CDrawStatusManager status;
    DocumentView view;
    QvoString text;
};

TEST_F(DrawStatusManagerTest, TheToolGeometryFeedsTheSizeReadouts) {
    // The arguments run left, top, right, bottom: x goes from 1 to 2 and y from 3 down to 1, which
    // gives width 1, height 2 and the centre (1.5, 2).
    status.SetReferenceRectangle(Whole(1_in), Whole(3_in), Whole(2_in), Whole(1_in));
    WDSMSizeInfo size;
    size.view = &view;
    ASSERT_EQ(status.ShowSizeStatus(size, &text), 1);
    EXPECT_EQ(text, QvoString(L"Width: 1 Height: 2 in"));
    size.cornerMode = 1;
    ASSERT_EQ(status.ShowSizeStatus(size, &text), 1);
    EXPECT_EQ(text, QvoString(L"(1, 1) to (2, 3) Center: (1.5, 2)"));
    // Without a view there is no document to take units from, so the call reports 0.
    size.view = nullptr;
    EXPECT_EQ(status.ShowSizeStatus(size, &text), 0);
}

TEST_F(DrawStatusManagerTest, MovesByKind) {
    WDSMMoveInfo move;
    move.view = &view;
    // One inch to the left is a distance of 1 at an angle of 180 degrees; dy stays at its default
    // of zero.
    move.dx = Whole(-1_in);
    ASSERT_EQ(status.ShowMoveStatus(move, &text), 1);
    EXPECT_EQ(text, QvoString(L"Move dx: -1 in dy: 0 in Distance: 1 Angle: 180.0"));
    // The kind picks the wording for the same move: 23 and 25 leave out the angle, and 27 has no
    // text.
    move.kind = 23;
    ASSERT_EQ(status.ShowMoveStatus(move, &text), 1);
    EXPECT_EQ(text, QvoString(L"Micro Nudge dx: -1 in dy: 0 in Distance: 1"));
    move.kind = 25;
    ASSERT_EQ(status.ShowMoveStatus(move, &text), 1);
    EXPECT_EQ(text, QvoString(L"Shift: dx -1, dy 0 (in, in) Distance: 1"));
    move.kind = 27;
    EXPECT_EQ(status.ShowMoveStatus(move, &text), 0);
    // The line mode draws from the first reference point, for kind 26 only.
    status.SetFirstReferencePoint(Whole(2_in), Whole(1_in));
    // The end point is the first reference point plus the move, which still has dx at -1 inch: (2
    // - 1, 1 + 0) is (1, 1).
    move.lineMode = 1, move.kind = 26;
    ASSERT_EQ(status.ShowMoveStatus(move, &text), 1);
    EXPECT_EQ(text, QvoString(L"From: (2, 1) To: (1, 1)"));
    move.kind = 20;
    EXPECT_EQ(status.ShowMoveStatus(move, &text), 0);
}

TEST_F(DrawStatusManagerTest, StretchesAndRotations) {
    WDSMStretchInfo stretch;
    stretch.view = &view;
    // Handle 4 stretches sideways. The sign of the scale is split off, so -2 reads as 200% with a
    // note that the object is mirrored.
    stretch.handle = 4, stretch.scaleX = -2;
    ASSERT_EQ(status.ShowStretchStatus(stretch, &text), 1);
    EXPECT_EQ(text, QvoString(L"Stretch horizontally: 200.0%; mirrored"));
    // Object mode: the selected rectangle's stretched box.
    stretch.objectMode = 1, stretch.scaleX = 2;
    EXPECT_EQ(status.ShowStretchStatus(stretch, &text), 0);  // nothing selected
    document->GetDrawModel()->Select(box);
    // The left edge stays put: the box from 0 to 1 inch becomes 0 to 2, so its centre moves to x =
    // 1 while y stays at 0.5.
    status.SetReferenceRectangle(0, Whole(1_in), Whole(1_in), 0);
    ASSERT_EQ(status.ShowStretchStatus(stretch, &text), 1);
    EXPECT_EQ(text, QvoString(L"Width: 2 Height: 1 Center: (1, 0.5) in"));

    WDSMRotateInfo rotation;
    // Angles are in millionths of a degree, so this is -10 degrees, which a rotation shows wrapped
    // into a full turn as 350.
    rotation.angle = -10000000;
    ASSERT_EQ(status.ShowRotateSkewStatus(rotation, &text), 1);
    EXPECT_EQ(text, QvoString(L"Rotate: 350 degrees"));
    rotation.kind = 2;  // a skew shows its angle as it is
    ASSERT_EQ(status.ShowRotateSkewStatus(rotation, &text), 1);
    EXPECT_EQ(text, QvoString(L"Rotate: -10 degrees"));

    WDSMGuidelineRotateInfo guideline;
    guideline.angle = 370000000;  // past a full turn
    ASSERT_EQ(status.ShowGuidelineRotateStatus(guideline, &text), 1);
    EXPECT_EQ(text, QvoString(L"Rotate: 10 degrees"));
}

TEST_F(DrawStatusManagerTest, ShapeCountsOrTheToolsPoint) {
    WDSMShapeCountInfo count;
    count.kind = 32, count.m = 2;
    EXPECT_EQ(status.ShowShapeCountStatus(count, &text), 0);  // no view
    count.view = &view;
    ASSERT_EQ(status.ShowShapeCountStatus(count, &text), 1);
    EXPECT_EQ(text, QvoString(L"Node 2"));
    count.kind = 29;
    EXPECT_EQ(status.ShowShapeCountStatus(count, &text), 0);
    // In point mode a kind that has no count text still succeeds, since the tool's second point is
    // shown instead. Each coordinate is padded with spaces to six characters.
    count.pointMode = 1;
    status.SetSecondReferencePoint(Whole(1_in), Whole(2_in));
    ASSERT_EQ(status.ShowShapeCountStatus(count, &text), 1);
    EXPECT_EQ(text, QvoString(L"(1     , 2     )"));
}

TEST_F(DrawStatusManagerTest, NodeEditingNeedsTheViewsDocument) {
    WDSMBaseCurveNodeEdit edit;
    edit.selectedNodes = 2;
    EXPECT_EQ(status.ShowNodeEditStatus(edit, &text), 0);
    edit.view = &view;
    ASSERT_EQ(status.ShowNodeEditStatus(edit, &text), 1);
    EXPECT_EQ(text, QvoString(L"2 Selected Nodes"));
}

TEST_F(DrawStatusManagerTest, LayerHintsNameTheKindAndTheActiveLayer) {
    ASSERT_EQ(status.ShowLayerHintForType(OBJ_ELLIPSE, &text), 1);
    EXPECT_EQ(text, QvoString(L"Ellipse on Layer 1"));
    ASSERT_EQ(status.ShowLayerHintWithText(L"Star", &text), 1);
    EXPECT_EQ(text, QvoString(L"Star on Layer 1"));
    CDrawModel& model = *document->GetDrawModel();
    // The layer is changed between BeginChanges and EndChanges. Once it is locked, the hint drops
    // the object's kind and says that the layer cannot be edited.
    model.BeginChanges();
    ASSERT_TRUE(model.ModifyData(model.GetActiveLayer(), [](NodeData& data) { data.flags |= NODE_LOCKED; }));
    model.EndChanges();
    ASSERT_EQ(status.ShowLayerHintForType(OBJ_RECTANGLE, &text), 1);
    EXPECT_EQ(text.ToUtf8(), "The layer Layer 1 cannot be edited");
}

TEST_F(DrawStatusManagerTest, CoordinatesAreTheRulers) {
    // Coordinates are measured from the ruler origin, so 3 inches reads as 3 - 1 = 2 and 0 reads
    // as -1.
    QZRulers::SetRulerOrigin(document, {1_in, 1_in});
    status.FormatXCoordinate(text, &view, Whole(3_in));
    EXPECT_EQ(text, QvoString(L"2"));
    status.FormatYCoordinate(text, &view, 0);
    EXPECT_EQ(text, QvoString(L"-1"));
    status.GetListSeparator(text);
    EXPECT_EQ(text, QvoString(L","));
}

}  // namespace
