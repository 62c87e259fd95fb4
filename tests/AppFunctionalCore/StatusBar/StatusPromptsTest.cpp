/*
 * Checks the prompts and measurements shown while a tool is in use: what to click on the active
 * layer, two points, extrusion, lengths, distances and the drawing mode. The fixture sets inches
 * and a zero ruler origin, so the drawing scale and a moved origin show up directly in the
 * expected strings. A locked layer is made through the draw model, as the prompt depends on the
 * state of the active layer.
 */
#include "AppFunctionalCore/StatusBar/StatusPrompts.h"

#include <gtest/gtest.h>

#include "AppFrameWork/Rulers/DocumentRulerOrigin.h"
#include "AppFunctionalCore/DocumentInFrame.h"
#include "CommonUtil/Units.h"
#include "platform/DocEngine/UnitLiterals.h"

namespace {

using namespace unit_literals;

class StatusPromptsTest : public DocumentInFrame {
protected:
    void SetUp() override {
        DocumentInFrame::SetUp();
        ASSERT_NE(document, nullptr);
        document->GetDocPrefs().SetUnit(UNIT_INCHES);
        QZRulers::SetRulerOrigin(document, {0, 0});
    }
    // The flag is or-ed in, so the layer's other flags stay, and the edit sits between
    // BeginChanges and EndChanges.
    void LockActiveLayer() {
        CDrawModel& model = *document->GetDrawModel();
        model.BeginChanges();
        model.ModifyData(model.GetActiveLayer(), [](NodeData& data) { data.flags |= NODE_LOCKED; });
        model.EndChanges();
    }
};

TEST_F(StatusPromptsTest, PromptsByKindOnTheActiveLayer) {
    const struct {
        int kind;
        const char* text;
    } cases[] = {
        {30, "Click to place on Layer 1"},
        {31, "Drag to draw on Layer 1"},
        {32, "Click an object to select it"},
        {34, ""},
        {37, "Click to add text on Layer 1"},
        {99, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatToolPrompt(*document, c.kind).ToUtf8(), c.text) << c.kind;
    LockActiveLayer();
    // The refusal wins over the kind: 34 and 99, which have no prompt of their own, show it too.
    for (int kind : {30, 32, 34, 99})
        EXPECT_EQ(FormatToolPrompt(*document, kind).ToUtf8(), "The layer Layer 1 cannot be edited") << kind;
}

// Only the point that is too far is replaced; the other keeps its numbers. With origin 1 and scale
// 2, x = 3 gives 3 * 2 - 1 = 5 and x = 1 gives 1.
TEST_F(StatusPromptsTest, APointBeyondTheLargestShownIsOutOfRangeAlone) {
    EXPECT_EQ(FormatTwoPointText(*document, 1_in, 2_in, 3_in, 4_in).ToUtf8(), "From (1, 2) to (3, 4) in");
    EXPECT_EQ(FormatTwoPointText(*document, kLargestShownCoordinate * 2, 0, 1_in, 0).ToUtf8(),
              "From ((out of range)) to (1, 0) in");
    QZRulers::SetRulerOrigin(document, {1_in, 0});
    document->GetDocPrefs().SetDrawingScale(2);
    EXPECT_EQ(FormatTwoPointText(*document, 3_in, 1_in, 1_in, 0).ToUtf8(), "From (5, 2) to (1, 0) in");
}

// The range includes -180 and excludes 180: 190 - 360 = -170, and 180 itself becomes -180. Angles
// are in millionths of a degree.
TEST_F(StatusPromptsTest, ExtrudeAnglesComeIntoHalfTurnsEitherSide) {
    const struct {
        int angle, shown;
    } cases[] = {{190000000, -170000000}, {-180000000, -180000000}, {180000000, -180000000},
                 {0, 0},                  {370000000, 10000000},    {-190000000, 170000000}};
    for (const auto& c : cases) EXPECT_EQ(NormalizeExtrudeAngle(c.angle), c.shown) << c.angle;
    EXPECT_EQ(FormatExtrudeText(*document, false, 190000000, int(2_in)).ToUtf8(), "Depth: 2 in Angle: -170");
    // With the flag set the angle is left out, although one is passed.
    EXPECT_EQ(FormatExtrudeText(*document, true, 190000000, int(2_in)).ToUtf8(), "Depth: 2 in");
}

TEST_F(StatusPromptsTest, LengthsAndDistancesAtTheDrawingScale) {
    document->GetDocPrefs().SetDrawingScale(2);
    EXPECT_EQ(FormatLengthText(*document, int(1.5_in)).ToUtf8(), "Length: 3 in");
    EXPECT_EQ(FormatDistancePairText(*document, int(1_in), int(-0.25_in)).ToUtf8(), "dx: 2 dy: -0.5 in");
}

}  // namespace

namespace {

TEST(ModeHints, ModesZeroToThreeNameTheirModeAndOthersShowTheFrameAlone) {
    const std::pair<int, const wchar_t*> cases[] = {
        {0, L"Mode: Freehand"}, {3, L"Mode: Polyline"}, {4, L"Mode: "}, {-1, L"Mode: "}, {7, L"Mode: "}};
    for (const auto& [mode, text] : cases) EXPECT_EQ(FormatModeText(mode), QvoString(text)) << mode;
}

}  // namespace
