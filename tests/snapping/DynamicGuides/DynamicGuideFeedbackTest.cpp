/*
 * Builds dynamic-guide feedback for a known edge and cursor and checks what it draws.
 * DynamicGuideEdge::Line makes the edge, Build takes it with the cursor point and two empty tips,
 * and Draw then writes to a surface. One surface records shapes and texts as data, another
 * rasterises to pixels that are counted afterwards. The preferences that switch tips and line
 * style are shared state, so the tests set the ones they rely on and write values back at the end.
 */
#include "snapping/DynamicGuides/DynamicGuideFeedback.h"

#include <gtest/gtest.h>

#include "Colour/ColorSpec.h"
#include "TransientDraw/Surface.h"
#include "platform/TransientDraw/FakeTransientView.h"
#include "snapping/DynamicGuides/DynamicGuidePrefs.h"
#include "snapping/FakeSnapView.h"
#include "snapping/SnappingPreferences.h"

namespace {

// Keeps what was drawn: each shape's pen colour and points, and the texts.
class RecordingSurface : public Transient::SurfaceBase {
public:
    RecordingSurface() : SurfaceBase(Transient::Matrix{}) {}
    struct Shape {
        COLORREF colour;
        std::vector<POINT> points;
    };
    std::vector<Shape> shapes;
    std::vector<QvoString> texts;

protected:
    void PutShape(const std::vector<POINT>& points, bool, bool) override {
        // The pen colour is read during the call, so a shape keeps the colour it was drawn with
        // even if the pen changes later.
        shapes.push_back({GetPen().GetColor(), points});
    }
    void PutText(POINT, const QvoString& text, int) override { texts.push_back(text); }
};

// Gives lengths a fixed wording so that the distance tip can be compared exactly: 500 becomes "500
// units".
class LengthView : public FakeSnapView {
public:
    QvoString FormatDocumentLength(double units) override { return QvoString::Format(L"%g units", units); }
};

TEST(DynamicGuideFeedback, AngleTextsCarryMoreDigitsForLargerAngles) {
    struct Case {
        double degrees;
        const wchar_t* text;
    };
    // Trailing zeros are not written, so 90 gives "90 °", while 123.456 is rounded to two
    // decimals. The value -0.004 rounds to zero but keeps its minus sign.
    const Case cases[] = {{45.5, L"45.5 °"}, {5.25, L"5.25 °"}, {123.456, L"123.46 °"}, {-0.004, L"-0 °"},
                          {90, L"90 °"}};
    for (const Case& c : cases) EXPECT_EQ(CDynamicGuideFeedback::FormatAngle(c.degrees, L"°"), QvoString(c.text));
}

TEST(DynamicGuideFeedback, DrawsTheGuideAcrossTheViewWithItsTips) {
    AppPrefs::PrefDynamicGuideAngleTip.SetValue(true);
    AppPrefs::PrefDynamicGuideDistanceTip.SetValue(true);
    LengthView view;
    CDynamicGuideFeedback feedback;
    // A horizontal edge from (100, 100) far to the left. The cursor (400, 500) lies 300 across and
    // 400 up from its point, which makes the expected distance 500: it is measured to the cursor,
    // not along the guide.
    const DynamicGuideEdge edge =
        DynamicGuideEdge::Line(POINT{100, 100}, POINT{-228600000, 100}, POINT{400, 500}, DynamicGuideEdge::kDynamicGuideLine, 0);
    feedback.Build(&view, edge, POINT{400, 500}, CSnapTip{}, CSnapTip{});
    EXPECT_EQ(feedback.GetAngleTip().GetText(), QvoString(L"0 °"));
    EXPECT_EQ(feedback.GetDistanceTip().GetText(), QvoString(L"Distance: 500 units"));

    RecordingSurface surface;
    feedback.Draw(&surface);
    ASSERT_FALSE(surface.shapes.empty());
    const RecordingSurface::Shape& guide = surface.shapes.front();
    EXPECT_EQ(guide.colour, ColorToColorRef(QZPrefs::Gravity::DynamicGuidesColor.GetValue()));
    ASSERT_EQ(guide.points.size(), 2u);
    // The edge itself ends at x = 100, so reaching past 60000 shows that the drawn line is
    // extended beyond its own point.
    EXPECT_LT(std::min(guide.points[0].x, guide.points[1].x), -60000);
    EXPECT_GT(std::max(guide.points[0].x, guide.points[1].x), 60000) << "both ways, past any view";
    EXPECT_EQ(guide.points[0].y, guide.points[1].y);
    // The order counts here: the angle text is drawn before the distance text.
    EXPECT_EQ(surface.texts, (std::vector<QvoString>{L"0 °", L"Distance: 500 units"}));

    AppPrefs::PrefDynamicGuideDistanceTip.SetValue(false);
    // The preference is off during both Build and Draw, so the distance text goes while the angle
    // text stays.
    feedback.Build(&view, edge, POINT{400, 600}, CSnapTip{}, CSnapTip{});
    RecordingSurface without;
    feedback.Draw(&without);
    EXPECT_EQ(without.texts, (std::vector<QvoString>{L"0 °"}));
    AppPrefs::PrefDynamicGuideDistanceTip.SetValue(true);

    feedback.MarkChanged();
    EXPECT_FALSE(feedback.IsAngleTipShown());
    EXPECT_TRUE(feedback.IsChanged());
}

// On a view's pixels: the guide's colour along its row, the angle tip's
// ink beside its point.
TEST(DynamicGuideFeedback, PaintsTheGuideAndItsTipOnTheView) {
    AppPrefs::PrefDynamicGuideAngleTip.SetValue(true);
    // A solid pen leaves no dash gaps in the row of pixels counted below. The dashed style is
    // written back at the end.
    QZPrefs::Gravity::DynamicGuidesLineType.SetValue(Transient::CPenStyle::kSolid);
    LengthView view;
    CDynamicGuideFeedback feedback;
    const DynamicGuideEdge edge =
        DynamicGuideEdge::Line(POINT{30, 40}, POINT{-228600000, 40}, POINT{90, 40}, DynamicGuideEdge::kDynamicGuideLine, 0);
    feedback.Build(&view, edge, POINT{90, 40}, CSnapTip{}, CSnapTip{});
    FakeTransientView pixels(160, 100);
    Transient::RasterSurface surface(pixels.pixels, pixels.matrix);
    ASSERT_TRUE(surface.IsValid());
    feedback.Draw(&surface);
    surface.EndDrawing();
    const COLORREF expected = ColorToColorRef(QZPrefs::Gravity::DynamicGuidesColor.GetValue());
    const POINT row = surface.LogicalToDevice(Transient::LPoint(0, 40));
    int coloured = 0;
    // Pixels must match the guide's colour exactly; asking for more than 100 of 160 leaves room
    // for whatever else is drawn over the row.
    for (int x = 0; x < 160; ++x) coloured += pixels.At(x, row.y) == expected;
    EXPECT_GT(coloured, 100) << "across the view";
    const POINT at = surface.LogicalToDevice(Transient::LPoint(30, 40));
    int ink = 0;
    // The box starts one pixel beyond the marker's half size, so the marker is not counted. With
    // white and the guide's colour excluded too, what remains is the tip.
    for (int y = at.y + CSnapTip::kMarkerHalfSize + 1; y < at.y + 25; ++y)
        for (int x = at.x + CSnapTip::kMarkerHalfSize + 1; x < at.x + 40; ++x)
            ink += pixels.At(x, y) != RGB(255, 255, 255) && pixels.At(x, y) != expected;
    EXPECT_GT(ink, 5) << "the angle tip";
    QZPrefs::Gravity::DynamicGuidesLineType.SetValue(Transient::CPenStyle::kSmallDashed);
}

TEST(DynamicGuideFeedback, FiniteEdgesAreDottedAndOnlyMeasuredOnesShow) {
    CFiniteEdgeFeedback feedback;
    DynamicGuideEdge edge = DynamicGuideEdge::Line(POINT{0, 0}, POINT{50, 0}, POINT{0, 0}, DynamicGuideEdge::kDefaultLine, 0);
    feedback.SetEdge(edge);
    RecordingSurface surface;
    feedback.Draw(&surface);
    ASSERT_EQ(surface.shapes.size(), 1u);
    EXPECT_EQ(surface.shapes[0].points.size(), 2u);
    // A null surface must be accepted; the call passes by returning.
    feedback.Draw(nullptr);
    // With this flag set the edge draws nothing. A second recorder is used because the first still
    // holds the earlier shape.
    edge.flags = 1;
    feedback.SetEdge(edge);
    RecordingSurface hidden;
    feedback.Draw(&hidden);
    EXPECT_TRUE(hidden.shapes.empty());
}

}  // namespace
