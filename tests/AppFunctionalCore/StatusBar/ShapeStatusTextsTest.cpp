/*
 * Checks the readouts for shapes being drawn or edited: curve lengths, node and point counts,
 * rounding, kerning, and segments and lines. The length functions and several of the texts need no
 * document, while segment and line texts take their unit and ruler origin from one. The line text
 * also depends on the tool's stored first point, which is shared state and is cleared after each
 * test.
 */
#include "AppFunctionalCore/StatusBar/ShapeStatusTexts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "AppFrameWork/Rulers/DocumentRulerOrigin.h"
#include "AppFunctionalCore/DocumentInFrame.h"
#include "AppFunctionalCore/StatusBar/StatusFormat.h"
#include "CommonUtil/Units.h"
#include "platform/DocEngine/UnitLiterals.h"

namespace {

using namespace unit_literals;

TEST(SegmentLengths, StraightAndRoundCubicsAndClosedCurves) {
    // With the control points evenly spaced on a straight line, the curve is as long as the
    // distance between its ends.
    EXPECT_NEAR(BezierSegmentLength({0, 0}, {1_in, 0}, {2_in, 0}, {3_in, 0}), 3_in, 1.0);
    // The usual cubic for a quarter of a circle of radius 1 inch.
    const double k = 0.5522847498 * 1_in;
    // A quarter of the circumference is pi / 2 times the radius, about 1.571 inches; the cubic
    // only approximates the arc, hence the tolerance of a thousandth of an inch.
    EXPECT_NEAR(BezierSegmentLength({1_in, 0}, {1_in, k}, {k, 1_in}, {0, 1_in}), M_PI / 2 * 1_in, 0.001 * 1_in);
    // A segment shrunk to a point has a length of exactly zero.
    EXPECT_EQ(BezierSegmentLength({5, 5}, {5, 5}, {5, 5}, {5, 5}), 0.0);
    CurvePath square(std::vector<CurveNode>{
        {0, 0, CurveNode::Move}, {1_in, 0, CurveNode::Line}, {1_in, 1_in, CurveNode::Line}, {0, 1_in, CurveNode::Line}});
    EXPECT_NEAR(CurveLength(square), 3_in, 1.0);
    // Closing adds the side back to the start, so the three drawn sides become four.
    square.CloseLast();
    EXPECT_NEAR(CurveLength(square), 4_in, 1.0);
    EXPECT_EQ(CurveLength(CurvePath()), 0.0);
}

TEST(ShapeCountTexts, KindsObjectKindsAndCounts) {
    // The kind selects the text, and m is 4 throughout. For kind 32, n is the total and is left
    // out when it is 1; for kind 30, n is the number selected and is shown from 2 upwards.
    const struct {
        int kind, n, objectKind, subKind, nodeType;
        const wchar_t* text;
    } cases[] = {
        {32, 1, 0, 0, 0, L"Node 4"},
        {32, 9, 0, 0, 0, L"Node 4 of 9"},
        {30, 0, 20, 0, 0, L"Polygon: 4 Sides"},
        {30, 3, 20, 1, 0, L"Star: 4 Points, 3 Selected"},
        {30, 1, 20, 7, 0, L"Complex Star: 4 Points"},
        {30, 2, 1, 0, 0, L"4 Points, 2 Selected"},
        {31, 0, 0, 0, 0x08, L"Line Segment; Cusp Node"},
        {33, 0, 0, 0, 0, L""},
    };
    for (const auto& c : cases) {
        WDSMShapeCountInfo count;
        count.kind = c.kind, count.n = c.n, count.m = 4, count.objectKind = c.objectKind, count.subKind = c.subKind;
        count.nodeType = c.nodeType;
        EXPECT_EQ(FormatShapeCountText(count), QvoString(c.text)) << c.kind << ' ' << c.n;
    }
}

TEST(SmallReadouts, RoundingAndKerning) {
    EXPECT_EQ(FormatRoundnessText(false), QvoString(L"Corner Rounding; values rounded"));
    EXPECT_EQ(FormatRoundnessText(true), QvoString(L"Corner Rounding"));
    // Code 40 gives kerning and 43 line spacing, while 39 and 44 have no text.
    EXPECT_EQ(FormatKerningText(40, -25), QvoString(L"Kerning: -25"));
    EXPECT_EQ(FormatKerningText(43, 120), QvoString(L"Line Spacing: 120"));
    EXPECT_TRUE(FormatKerningText(39, 1).IsEmpty());
    EXPECT_TRUE(FormatKerningText(44, 1).IsEmpty());
}

class ShapeStatusTextsTest : public DocumentInFrame {
protected:
    void SetUp() override {
        DocumentInFrame::SetUp();
        ASSERT_NE(document, nullptr);
        document->GetDocPrefs().SetUnit(UNIT_INCHES);
        QZRulers::SetRulerOrigin(document, {0, 0});
    }
    // The first point set for the line test lives outside the fixture and would otherwise carry
    // over into later tests.
    void TearDown() override {
        StatusTool() = StatusToolGeometry();
        DocumentInFrame::TearDown();
    }
};

TEST_F(ShapeStatusTextsTest, ASegmentAddsItsLengthToTheCurvesAtTheDrawingScale) {
    WDSMCurveSegmentInfo segment;
    segment.curve = CurvePath(std::vector<CurveNode>{{0, 0, CurveNode::Move}, {1_in, 0, CurveNode::Line}});
    // The control points sit on the ends, making a straight segment from (1, 0) to (1, 1). Its 1
    // inch is added to the 1 inch already in the curve.
    segment.segment[0] = {1_in, 0}, segment.segment[1] = {1_in, 0};
    segment.segment[2] = segment.segment[3] = {1_in, 1_in};
    EXPECT_EQ(FormatCurveSegmentText(*document, segment), QvoString(L"Segment: 1 in Curve: 2 in"));
    // The end points go in front with no space before "Segment", and the angle goes last; straight
    // up is 90 degrees.
    segment.withAngle = 1, segment.endPoints = 1;
    EXPECT_EQ(FormatCurveSegmentText(*document, segment),
              QvoString(L"From: (1, 0) To: (1, 1)Segment: 1 in Curve: 2 in Angle: 90"));
    // The drawing scale multiplies both lengths: 1 becomes 2, and 2 becomes 4.
    document->GetDocPrefs().SetDrawingScale(2);
    segment.withAngle = 0, segment.endPoints = 0;
    EXPECT_EQ(FormatCurveSegmentText(*document, segment), QvoString(L"Segment: 2 in Curve: 4 in"));
}

TEST_F(ShapeStatusTextsTest, ALineRunsFromTheToolsFirstPoint) {
    // The start comes from the shared tool state; the call passes the end point alone.
    StatusTool().point1x = 1_in, StatusTool().point1y = 2_in;
    EXPECT_EQ(FormatLineText(*document, 3_in, 0), QvoString(L"From: (1, 2) To: (3, 0)"));
}

}  // namespace
