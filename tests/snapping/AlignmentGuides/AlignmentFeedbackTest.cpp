/*
 * Tests which alignment records are chosen and what they draw. CAlignmentGuideFeedback holds the
 * moving rectangle and a list of records per alignment kind; drawing goes either to a
 * BoundsSurface, which tells whether and where something was drawn, or to a raster whose pixels
 * are examined. The label anchor and the lists of labels and dimensions already drawn sit in a
 * state shared through GetAlignmentDrawState, so some tests set or clear them first.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/Guidelines.h"
#include "DocEngine/TransactionMgr.h"
#include "TransientDraw/Surface.h"
#include "platform/TransientDraw/FakeTransientView.h"
#include "snapping/AlignmentGuides/AlignmentDrawing.h"
#include "snapping/AlignmentGuides/AlignmentRecords.h"
#include "tests/platform/DocEngine/SampleDrawing.h"

namespace {

// Left, top, right, bottom with y growing upwards: top 150 lies above bottom 100.
constexpr RECT kMoving{50, 150, 100, 100};

bool NearColour(COLORREF a, COLORREF b) {
    // Each channel may differ by up to 7, which lets slightly blended pixels still count.
    return std::abs(int(GetRValue(a)) - GetRValue(b)) < 8 && std::abs(int(GetGValue(a)) - GetGValue(b)) < 8 &&
           std::abs(int(GetBValue(a)) - GetBValue(b)) < 8;
}

// Whether some pixel of the column between the rows has the colour.
bool ColumnHas(const FakeTransientView& view, int x, int fromY, int toY, COLORREF colour) {
    for (int y = fromY; y <= toY; ++y)
        if (NearColour(view.At(x, y), colour)) return true;
    return false;
}

RECT Drawn(CAlignmentGuideFeedback& info) {
    Transient::BoundsSurface bounds(Transient::Matrix{});
    info.DrawAlignmentGuides(&bounds);
    return bounds.GetDrawnBounds();
}

}  // namespace

TEST(AlignmentFeedbackTest, TheRecordsAtTheSmallestExtentAreChosen) {
    CAlignmentGuideFeedback info;
    info.snapKind = AlignmentGuides::kAlignmentGuideSnapKind;
    info.movingRect = RECT{0, 100, 50, 0};
    auto edge = [](RECT target) { return std::make_shared<CAlignmentSnapEdgeV>(1, target); };
    // With the moving rectangle spanning 0 to 100, the three targets give vertical unions of 100,
    // 300 and 100, so the first and third tie and both are returned.
    info.alignmentLists[AlignLeft] = {edge({0, 50, 10, 0}), edge({0, 300, 10, 0}), edge({20, 80, 30, 10})};
    const CAlignmentGuideFeedback::Records nearest = info.GetNearestOfKind(AlignLeft);
    ASSERT_EQ(nearest.size(), 2u);
    EXPECT_EQ(nearest[0], info.alignmentLists[AlignLeft][0]);
    EXPECT_EQ(nearest[1], info.alignmentLists[AlignLeft][2]);
    EXPECT_TRUE(info.GetNearestOfKind(AlignTop).empty());

    // Every equal-size record measures 0: all are drawn.
    info.alignmentLists[AlignWidth] = {std::make_shared<CAlignmentSnapSize>(1, RECT{}, nullptr, AlignWidth),
                                       std::make_shared<CAlignmentSnapSize>(2, RECT{}, nullptr, AlignWidth)};
    EXPECT_EQ(info.GetNearestOfKind(AlignWidth).size(), 2u);
}

TEST(AlignmentFeedbackTest, UnionExtentsAreNeverNegative) {
    const RECT moving{0, 100, 50, 0};
    EXPECT_EQ(HorizontalUnionExtent(RECT{10, 50, 20, 20}, moving), 50);  // inside the moving rectangle
    EXPECT_EQ(HorizontalUnionExtent(RECT{-30, 50, -10, 20}, moving), 80);
    EXPECT_EQ(VerticalUnionExtent(RECT{0, 300, 10, 200}, moving), 300);
    // The true width, 4294967294, does not fit in a signed 32-bit value, so the result is held at
    // the largest one.
    EXPECT_EQ(HorizontalUnionExtent(RECT{-2147483647, 0, -2147483647, 0}, RECT{0, 0, 2147483647, 0}), 2147483647);
}

TEST(AlignmentFeedbackTest, OnlyAnAlignmentResultDraws) {
    CAlignmentGuideFeedback info;
    info.movingRect = kMoving;
    info.alignmentLists[AlignLeft] = {std::make_shared<CAlignmentSnapEdgeV>(1, RECT{50, 60, 80, 20})};
    // The record is in place, so the snap kind alone decides that nothing is drawn.
    info.snapKind = 8;
    EXPECT_TRUE(Transient::IsEmpty(Drawn(info)));
    info.snapKind = AlignmentGuides::kAlignmentGuideSnapKind;
    EXPECT_FALSE(Transient::IsEmpty(Drawn(info)));
    info.Reset();
    EXPECT_EQ(info.snapKind, AlignmentGuides::kNoSnapKind);
    EXPECT_TRUE(info.alignmentLists[AlignLeft].empty());
}

TEST(AlignmentFeedbackTest, TheGuideLineAndTheSizeLabelShowInTheGuidesColour) {
    FakeTransientView view(220, 220);
    Transient::RasterSurface pixels(view.pixels, view.matrix);
    ASSERT_TRUE(pixels.IsValid());
    CAlignmentGuideFeedback info;
    info.snapKind = AlignmentGuides::kAlignmentGuideSnapKind;
    info.movingRect = kMoving;
    // An edge guide at the moving rectangle's left edge, spanning both rectangles.
    info.alignmentLists[AlignLeft] = {std::make_shared<CAlignmentSnapEdgeV>(1, RECT{50, 60, 80, 20})};
    // As high as a target to the right: a dimension beside it and a label.
    info.alignmentLists[AlignHeight] = {std::make_shared<CAlignmentSnapSize>(2, RECT{120, 200, 160, 120}, nullptr, AlignHeight)};
    // The anchor is set so that the step made by one label, from 180 to 200, can be checked below.
    GetAlignmentDrawState().labelAnchor = {20, 180};
    info.DrawAlignmentGuides(&pixels);
    pixels.EndDrawing();
    const COLORREF guide = AlignmentDrawing::GuideColour();
    // The target starts at 20 and the moving rectangle ends at 150, so the line at x 50 lies
    // within those rows.
    EXPECT_TRUE(ColumnHas(view, 50, 20, 150, guide));
    EXPECT_FALSE(ColumnHas(view, 50, 160, 200, guide));  // the line ends at the moving rectangle's top
    EXPECT_TRUE(ColumnHas(view, 170, 130, 190, guide));  // the dimension, 10 pixels right of the target
    // The label stands below and right of the anchor; the anchor moved one step up.
    bool inked = false;
    // Any pixel that is not white counts as ink, so the check does not depend on the label's font
    // or colour.
    for (int y = 185; y < 205 && !inked; ++y)
        for (int x = 28; x < 120 && !inked; ++x) inked = view.At(x, y) != RGB(255, 255, 255);
    EXPECT_TRUE(inked);
    EXPECT_EQ(GetAlignmentDrawState().labelAnchor.y, 200);
    EXPECT_EQ(GetAlignmentDrawState().drawnLabels.size(), 1u);
}

TEST(AlignmentFeedbackTest, ALabelAndASpacingDimensionAreDrawnOncePerPass) {
    Transient::BoundsSurface bounds(Transient::Matrix{});
    AlignmentDrawState& state = GetAlignmentDrawState();
    // Entries left from an earlier drawing would count as already drawn and could suppress the
    // calls below.
    state.drawnLabels.clear();
    state.drawnSpacingDimensions.clear();
    state.labelAnchor = {0, 0};
    CSnapTip tip;
    AlignmentDrawing::DrawAlignmentLabel(tip, &bounds, L"Spacing: 1 in", 12);
    AlignmentDrawing::DrawAlignmentLabel(tip, &bounds, L"Spacing: 1 in", 12);
    // The second, equal label is skipped, so the anchor moves by one step of 12 instead of 24.
    EXPECT_EQ(state.labelAnchor.y, 12);
    AlignmentDrawing::DrawSpacingDimensionOnce(&bounds, 4, {100, 0}, {0, 0}, 0, true, true);
    // The bounds of the first dimension are cleared, so that a mark left by the second call would
    // show.
    bounds.ResetDrawnBounds();
    AlignmentDrawing::DrawSpacingDimensionOnce(&bounds, 4, {100, 0}, {0, 0}, 0, true, true);
    EXPECT_TRUE(Transient::IsEmpty(bounds.GetDrawnBounds()));
    AlignmentDrawing::DrawSpacingDimension(&bounds, 2, {100, 0}, {0, 0}, 0, true, true);
    EXPECT_TRUE(Transient::IsEmpty(bounds.GetDrawnBounds())) << "side 2 is no side";
}

TEST(AlignmentFeedbackTest, AGuidelineAnUndoTookAwayDrawsNothing) {
    auto document = std::make_unique<CDrawlibDoc>();
    document->OnNewDocument();
    CDrawModel& model = *document->GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(document.get(), 2, L"Guideline");
    NodeData data = SampleDrawing::Object(OBJ_GUIDELINE);
    // At 90 degrees the guideline is vertical and crosses x 75, inside the moving rectangle's 50
    // to 100.
    data.geometry.x = 75, data.geometry.y = 0, data.geometry.angle = 90;
    const WNodeHandle guideline = model.CreateNode(GetGuidesLayer(model), data);
    TRALogTransaction(t);
    ASSERT_TRUE(IsGuidelineNode(model, guideline));

    CAlignmentGuideFeedback info;
    info.snapKind = AlignmentGuides::kAlignmentGuideSnapKind;
    info.movingRect = kMoving;
    // The record is built from the node handle alone, with no rectangle, and the same record is
    // drawn again after the undo.
    info.alignmentLists[AlignLeft] = {std::make_shared<CAlignmentSnapGuideline>(guideline)};
    const RECT drawn = Drawn(info);
    EXPECT_FALSE(Transient::IsEmpty(drawn));
    // In the drawn bounds top is the smaller y, unlike in kMoving, so these checks ask for cover
    // from 100 to 150 at least.
    EXPECT_LE(drawn.top, 100);  // cut to the moving rectangle's height
    EXPECT_GE(drawn.bottom, 150);

    document->GetTransactionMgr()->Undo();
    EXPECT_FALSE(CDrawModel::IsAlive(guideline));
    EXPECT_TRUE(Transient::IsEmpty(Drawn(info)));
}

TEST(AlignmentFeedbackTest, EqualSizesOfThreeNeighboursShowOneLabelAndASmallAngleItsDegrees) {
    CAlignmentGuideFeedback info;
    info.snapKind = AlignmentGuides::kAlignmentGuideSnapKind;
    info.movingRect = kMoving;
    // The three rectangles start at 0, 200 and 400 but are all 254000 wide, which reads as one
    // inch, so their labels are equal and one is kept.
    for (std::uint64_t i = 0; i < 3; ++i)
        info.alignmentLists[AlignWidth].push_back(std::make_shared<CAlignmentSnapSize>(
            i, RECT{LONG(200 * i), 100, LONG(200 * i + 254000), 0}, nullptr, AlignWidth));
    // An angle of 0.005 radians is about 0.286 degrees, shown as 0.3.
    info.alignmentLists[AlignRotation] = {std::make_shared<CAlignmentSnapRotation>(9, RECT{0, 100, 100, 0}, nullptr, 0.005)};
    Transient::BoundsSurface bounds(Transient::Matrix{});
    info.DrawAlignmentGuides(&bounds);
    const auto& labels = GetAlignmentDrawState().drawnLabels;
    ASSERT_EQ(labels.size(), 2u);
    bool widthLabel = false, angleLabel = false;
    for (const QvoString& label : labels) {
        // Each label is searched for a fragment, so neither the order of the labels nor their full
        // wording matters.
        widthLabel |= label.view().find(L"1 ") != std::wstring_view::npos;  // one inch
        angleLabel |= label.view().find(L"0.3") != std::wstring_view::npos;
    }
    EXPECT_TRUE(widthLabel);
    EXPECT_TRUE(angleLabel);
}
