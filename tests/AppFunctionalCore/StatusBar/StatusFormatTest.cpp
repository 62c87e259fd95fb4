/*
 * Checks the status bar's readouts against exact strings: positions, tool boxes, rotations, arcs,
 * stretches and moves. The fixture supplies a document in inches with its ruler origin at zero,
 * and tests then change the scale, the origin, the locale's separator or the decimal places and
 * format again. The tool geometry and the locale override are shared beyond one test, so the
 * teardown puts them back. Readouts that need no document are plain tests outside the fixture. The
 * last test loads the format strings from the resources and counts their conversions.
 */
#include "AppFunctionalCore/StatusBar/StatusFormat.h"

#include <gtest/gtest.h>

#include "AppFrameWork/Rulers/DocumentRulerOrigin.h"
#include "AppFunctionalCore/DocumentInFrame.h"
#include "AppFunctionalCore/StatusBar/StatusTexts.h"
#include "CommonUtil/Units.h"
#include "ResourceLib/Resources.h"
#include "Win32/Locale.h"
#include "platform/DocEngine/UnitLiterals.h"

namespace {

using namespace unit_literals;

class StatusFormatTest : public DocumentInFrame {
protected:
    // Inches and a zero origin make the expected numbers equal the _in literals at a drawing scale
    // of 1, so a different number points to the setting a test changed.
    void SetUp() override {
        DocumentInFrame::SetUp();
        ASSERT_NE(document, nullptr);
        document->GetDocPrefs().SetUnit(UNIT_INCHES);
        QZRulers::SetRulerOrigin(document, {0, 0});
    }
    void TearDown() override {
        QvoWin32::SetLocaleInfoOverride(LOCALE_SLIST, QvoString());
        // StatusTool() hands out one shared object. A box or point left in it would change what
        // the test of the empty tool box sees.
        StatusTool() = StatusToolGeometry();
        DocumentInFrame::TearDown();
    }
};

// Each value is left aligned in six characters, so the text keeps its width while the cursor
// moves: 1 takes five spaces after it. 1234.125 is eight characters long and widens the text
// instead of losing digits.
TEST_F(StatusFormatTest, CursorValuesArePaddedToSixAndNeverCut) {
    const struct {
        double x, y;
        const wchar_t* text;
    } cases[] = {
        {1_in, 2_in, L"( 1     , 2      )"},
        {1.25_in, -0.5_in, L"( 1.25  , -0.5   )"},
        {1234.125_in, 0, L"( 1234.125, 0      )"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatCursorPositionText(*document, c.x, c.y), QvoString(c.text)) << c.x;
}

// The scale multiplies the position before the origin is taken off. At scale 2, x is 3 * 2 - 1 = 5
// and y is 2 * 2 - 2 = 2. Taking the origin off first would give 4 and 0.
TEST_F(StatusFormatTest, PositionsCountFromTheRulerOriginAtTheDrawingScale) {
    QZRulers::SetRulerOrigin(document, {1_in, 2_in});
    EXPECT_EQ(FormatCursorPositionText(*document, 3_in, 2_in), QvoString(L"( 2     , 0      )"));
    document->GetDocPrefs().SetDrawingScale(2);
    EXPECT_EQ(FormatCursorPositionText(*document, 3_in, 2_in), QvoString(L"( 5     , 2      )"));
    StatusTool().point2x = 3_in, StatusTool().point2y = 2_in;
    // The tool point goes through the same scale and origin, but its brackets have no inner
    // spaces.
    EXPECT_EQ(FormatToolPointText(*document), QvoString(L"(5     , 2     )"));
}

// A separator of one character is used as it is, also inside the cursor text. Four characters are
// refused as a whole, not cut to the first, and a comma stands in.
TEST_F(StatusFormatTest, TheListSeparatorFallsBackWhenTheLocalesDoesNotFit) {
    QvoWin32::SetLocaleInfoOverride(LOCALE_SLIST, L";");
    EXPECT_EQ(GetListSeparator(), QvoString(L";"));
    EXPECT_EQ(FormatCursorPositionText(*document, 1_in, 2_in), QvoString(L"( 1     ; 2      )"));
    QvoWin32::SetLocaleInfoOverride(LOCALE_SLIST, L"||||");
    EXPECT_EQ(GetListSeparator(), QvoString(L","));
}

TEST_F(StatusFormatTest, NoDecimalPlacesMeansWholeNumbers) {
    application->GetAppPrefs().SetDecimalPlaces(0);
    EXPECT_EQ(StatusPrecision(), UNIT_PRECISION_WHOLE);
    EXPECT_EQ(FormatHorizontalValue(document, 1.6_in), QvoString(L"2"));
    // A half is rounded up here; rounding to the even neighbour would show 10.
    EXPECT_EQ(FormatAngleValue(10.5), QvoString(L"11"));
    application->GetAppPrefs().SetDecimalPlaces(3);
    // Three places are an upper limit: trailing zeros are dropped, so this is 1.6 and not 1.600.
    EXPECT_EQ(FormatHorizontalValue(document, 1.6_in), QvoString(L"1.6"));
    document->GetDocPrefs().SetUnit(UNIT_PIXELS);
    // Pixel values depend on the document's resolution; at 72 dpi one inch gives 72.
    document->GetDocPrefs().SetResolutionX(ResolutionFromDpi(72), false);
    EXPECT_EQ(FormatHorizontalValue(document, 1_in), QvoString(L"72"));
    application->GetAppPrefs().SetDecimalPlaces(3);
}

// The empty box spans the largest doubles: its size overflows, its centre is 0.
TEST_F(StatusFormatTest, TheEmptyToolBoxShowsTheLargestValues) {
    EXPECT_EQ(FormatToolBoxText(*document).ToUtf8(), "Width: inf Height: inf Center: (0, 0) in");
}

// The corners may come in either order: y1 = 3 and y2 = 1 still give a height of 2. With the
// factors -2 and 1 the width is |1 * -2| = 2 without its sign, while the centre keeps it, 1.5 * -2
// = -3.
TEST_F(StatusFormatTest, TheToolBoxGivesSizeAndCentreScaled) {
    StatusToolGeometry& tool = StatusTool();
    tool.x1 = 1_in, tool.y1 = 3_in, tool.x2 = 2_in, tool.y2 = 1_in;
    EXPECT_EQ(FormatToolBoxText(*document), QvoString(L"Width: 1 Height: 2 Center: (1.5, 2) in"));
    EXPECT_EQ(FormatToolBoxText(*document, -2, 1), QvoString(L"Width: 2 Height: 2 Center: (-3, 2) in"));
}

// Angles are whole millionths of a degree, so 10000000 reads as 10 degrees. A sum of 350 + 20 =
// 370 comes back as 10, and -10 becomes 350.
TEST(StatusReadouts, RotationsComeBackIntoOneTurn) {
    const struct {
        int angle, delta, shown;
    } cases[] = {
        {350000000, 20000000, 10000000},
        {-10000000, 0, 350000000},
        {0, 0, 0},
        {180000000, 180000000, 360000000},  // only past 360 is brought back
        {-90000000, 45000000, 315000000},
    };
    for (const auto& c : cases) EXPECT_EQ(RotationShownAngle(c.angle, c.delta), c.shown) << c.angle << " + " << c.delta;
    // Zero is a rotation kind beside the odd ones, so testing for odd numbers alone would miss it.
    for (int kind : {0, 1, 3, 5, 7}) EXPECT_TRUE(IsRotationKind(kind)) << kind;
    for (int kind : {2, 4, 6, 8}) EXPECT_FALSE(IsRotationKind(kind)) << kind;
    EXPECT_EQ(FormatRotationText(10000000), QvoString(L"Rotate: 10 degrees"));
}

// The sweep runs from start to end, and a full turn is added when the difference is not positive:
// 10 - 350 = -340 becomes 20. Equal angles therefore mean a whole circle of 360, not an empty arc.
TEST(StatusReadouts, ArcSweeps) {
    const struct {
        int start, end, sweep;
    } cases[] = {{0, 90000000, 90000000}, {350000000, 10000000, 20000000}, {45000000, 45000000, 360000000},
                 {90000000, 0, 270000000}};
    for (const auto& c : cases) EXPECT_EQ(ArcSweep(c.start, c.end), c.sweep) << c.start << " to " << c.end;
    EXPECT_EQ(FormatArcText(350000000, 10000000, true), QvoString(L"Start: 350 End: 10 Sweep: 20"));
    EXPECT_EQ(FormatArcText(0, 0, false), QvoString(L"Start: 0 End: 0 Sweep: 360; values rounded"));
}

// The handle chooses the factor that is shown: 4 takes sx, 2 takes sy. The percentage drops the
// sign, which appears as the mirrored mark instead. The mark follows the shown direction, so
// handle 2 with sx = -0.5 and sy = 2 has none. Handles 0 and 10 give an empty text.
TEST(StatusReadouts, StretchHandlesAndTheMirroredMark) {
    const struct {
        int handle;
        double sx, sy;
        const wchar_t* text;
    } cases[] = {
        {1, 1.5, 1.5, L"Scale: 150.0%"},
        {1, -1.5, 1.5, L"Scale: 150.0%; mirrored"},
        {4, -0.5, 1, L"Stretch horizontally: 50.0%; mirrored"},
        {2, -0.5, 2, L"Stretch vertically: 200.0%"},
        {2, 1, -2, L"Stretch vertically: 200.0%; mirrored"},
        {0, 1, 1, L""},
        {10, 1, 1, L""},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatStretchText(c.handle, c.sx, c.sy), QvoString(c.text)) << c.handle;
}

// A straight vertical move gives 90 or -90, while a slanted one is brought into 0 to 360, so (1,
// -1) is 315. The last case lies about 0.046 degrees below zero and must come out as 0, not as
// nearly 360.
TEST(StatusReadouts, MoveDirections) {
    const struct {
        double dx, dy, angle;
    } cases[] = {{0, 0, 0}, {0, -5, -90}, {0, 5, 90}, {1, 1, 45}, {-1, 0, 180}, {1, -1, 315}, {1, -0.0008, 0}};
    for (const auto& c : cases) EXPECT_NEAR(MoveAngle(c.dx, c.dy), c.angle, 1e-9) << c.dx << ", " << c.dy;
}

TEST_F(StatusFormatTest, AMoveReadoutCutsLongValues) {
    EXPECT_EQ(FormatMoveText(*document, 1_in, 0), QvoString(L"Move dx: 1 in dy: 0 in Distance: 1 Angle: 0.0"));
    // An inch is 254000 internal units, so 1e30 is about 3.937e24 inches. The cut keeps the
    // leading digits, and the result is a prefix of the number, not a rounded value.
    const QvoString huge = FormatMoveText(*document, 1e30, 0);
    // 25 digits, cut to 19.
    EXPECT_EQ(huge.ToUtf8(), "Move dx: 3937007874015748100 in dy: 0 in Distance: 3937007874015748100 Angle: 0.0");
    EXPECT_EQ(FormatBoxSizeText(*document, 2_in, -1_in), QvoString(L"Width: 2 Height: 1 in"));
}

// Each format takes exactly the texts its callers pass.
TEST(StatusFormats, ConversionsMatchTheirArguments) {
    // Each row pairs a resource text with the number of arguments it must take. Changing a text's
    // conversions means changing its row and the call that fills it.
    const struct {
        const wchar_t* guid;
        int arguments;
    } formats[] = {
        {L"345b96e2-9c5f-4e75-832b-459a9718c1e6", 2}, {L"ee1f6c6f-09cc-4bd1-a3df-c8334fd4dc68", 6},
        {L"b8712513-fd71-4376-ab8c-f9f83055e20b", 6}, {L"da29b28e-a9f2-4477-b4ef-85e8912e211f", 7},
        {L"3ab8063c-c775-4550-a01d-3d672ba0ca51", 3}, {L"5a57a2bc-2186-4966-a199-8487c0774896", 1},
        {L"41ed0226-45d9-4dc8-b05a-73d46543ac7d", 0}, {L"afae7e86-eabf-4978-a598-377e964b22eb", 2},
        {L"f6c488d8-3ebc-4c4f-a709-42a57bda3a31", 2}, {L"6770d511-e04c-4096-9596-291e6a1c8695", 2},
        {L"c76c566d-6473-4ab0-a459-b3e6858168e8", 1}, {L"34e3970c-558c-4dd5-b13c-b4f3252f64a0", 1},
        {L"19ce321e-48e5-4f69-baa2-bfde39b3a7d5", 3}, {L"37ebe889-24fb-4504-ab41-88e69878e957", 1},
        {L"f1fb4c85-9b5e-43dd-8d2b-e501a6cc4644", 3}, {L"aad0a8ac-08f8-44b0-bf03-8db08b259bd6", 9},
        {L"28843951-d615-4112-9d9b-e04c626f0e75", 6}, {L"7a4e3609-aa99-4c23-9fcc-ed076a2b27b5", 3},
        {L"1276216f-e2fb-4de7-a769-56b08f8929c3", 2}, {L"146e3118-e5bb-477f-afd1-84d8afc1c8e3", 3},
        {L"929f5157-1728-4e84-90ca-9deab5340ac4", 2}, {L"2b3ef804-76ab-4d74-b06d-e6153bec088d", 3},
        {L"c8e9411b-e679-4c0a-871b-e0c6ec36149d", 2}, {L"b6809512-4093-4271-a534-07e480344573", 3},
        {L"bc97af07-2197-470d-a9b1-9018037d6084", 0}, {L"86d32069-c273-4473-a184-1a3f8fd2991a", 4},
        {L"8874c769-87ac-4e84-89e2-a50fda387ef9", 0}, {L"1884a7ff-3527-4adf-ad3f-0874a9db12ac", 2},
        {L"fa53cd91-e55e-495d-8e7a-460a2f2a44f0", 2}, {L"271451d9-9b7a-4c1d-8abe-760d996a6cc9", 0}, {L"d63c04a6-fa63-487b-9815-1f0086b88b98", 0},
    };
    for (const auto& f : formats) {
        const QvoString text = Framework::Resources::GetString(f.guid);
        // An empty text has no conversions and would pass unnoticed in the rows that expect 0, so
        // it is ruled out first.
        ASSERT_FALSE(text.IsEmpty()) << QvoString(f.guid).ToUtf8();
        int conversions = 0, others = 0;
        const std::wstring_view view = text.view();
        // Comparing i + 1 with the size keeps view[i + 1] in range, and an empty view cannot wrap
        // round as size() - 1 would.
        for (size_t i = 0; i + 1 < view.size(); ++i)
            if (view[i] == L'%') (view[i + 1] == L's' || view[i + 1] == L'd' ? conversions : others)++;
        EXPECT_EQ(conversions, f.arguments) << text.ToUtf8();
        // A percent sign followed by anything but s or d counts here, so a format such as %f or %1
        // fails even when the other count fits.
        EXPECT_EQ(others, 0) << text.ToUtf8();
    }
}

}  // namespace
