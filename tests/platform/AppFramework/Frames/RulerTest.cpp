/*
 * Drives a whole ruler set through its public calls and through mouse messages, then reads the
 * outcome from Data(), the window rectangles, the painted pixels and the recording behaviours. Two
 * coordinate systems meet here: messages and pixel probes use a ruler window's coordinates, while
 * drops, markers and origins use the view's, which start 20 pixels further right and down. Pixels
 * are valid only after a pending paint has run, so the painting tests invalidate and update the
 * windows before they probe.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Framework/Frames/Ruler.h"
#include "Framework/Frames/RulerSystem.h"
#include "Framework/Frames/RulerUnits.h"
#include "Win32/Environment.h"
#include "Win32/Gdi.h"
#include "Win32/Messages.h"
#include "Win32/Paint.h"
#include "RulerTestFixture.h"
#include "Math/Units.h"

namespace {

using namespace Framework;
using namespace ruler_test;
namespace U = Framework::RulerUnits;


TEST_F(RulerTest, CreateLaysTheWindowsAlongTheFrame) {
    RECT r;
    ::GetWindowRect(m_ruler.Horizontal().m_hWnd, &r);
    EXPECT_EQ(CRect(r), CRect(0, 0, 400, 20));
    ::GetWindowRect(m_ruler.Vertical().m_hWnd, &r);
    EXPECT_EQ(CRect(r), CRect(0, 0, 20, 300));
    ::GetWindowRect(m_ruler.Corner().m_hWnd, &r);
    EXPECT_EQ(CRect(r), CRect(0, 0, 20, 20));
    // The corner window receives the notifications, which is why a later test sends kNotifyMessage
    // there with this control id.
    EXPECT_EQ(Data().notifyWindow, &m_ruler.Corner());
    EXPECT_EQ(Data().controlId, 1124);
    EXPECT_EQ(Data().created, 1);
    EXPECT_EQ(Data().dragState, kRulerIdle);
    // Both rulers also cover the 20 x 20 square at the top left, so the corner must be first in
    // the window order to be seen.
    EXPECT_EQ(::GetTopWindow(m_top.m_hWnd), m_ruler.Corner().m_hWnd);  // the corner box stays visible
}

TEST_F(RulerTest, PlaceRulersClampsIntoTheFrameAndStoresThePosition) {
    DeferredWindowMover mover;
    // The x of 500 is held to 381, so the 20-pixel ruler ends at 401, one past the frame's right
    // edge. The y of -10 is held to 0.
    m_ruler.PlaceRulers(POINT{500, -10}, RECT{0, 0, 400, 300}, mover);
    // PlaceRulers only hands the moves to the mover. The window rectangles must be read after
    // Apply.
    mover.Apply();
    EXPECT_EQ(Data().rulerPosX, 381);
    EXPECT_EQ(Data().rulerPosY, 0);
    RECT r;
    ::GetWindowRect(m_ruler.Vertical().m_hWnd, &r);
    EXPECT_EQ(CRect(r), CRect(381, 0, 401, 300));
    ::GetWindowRect(m_ruler.Corner().m_hWnd, &r);
    EXPECT_EQ(CRect(r), CRect(381, 0, 401, 20));
}

// One row of the table: the settings of one axis, with a value in the axis's unit and the pixel it
// must map to. The origin is itself a pixel position.
struct ConversionCase {
    const char* name;
    int axis, unit;
    double resolution, scale, origin;
    int multiplier;
    double value;
    int pixel;
};

// Deriving from RulerTest gives each row a freshly created ruler, so settings from one row cannot
// reach the next.
class RulerConversionTest : public RulerTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(RulerConversionTest, ValuesAndPixelsMapBothWays) {
    const ConversionCase& c = GetParam();
    WRulerData& d = Data();
    d.unit[c.axis] = c.unit;
    d.resolution[c.axis] = c.resolution;
    d.scale[c.axis] = c.scale;
    (c.axis == kRulerAxisHorizontal ? d.originX : d.originY) = c.origin;
    // The pixel is the origin plus value times pixels per unit times scale, rounded: InchAtOrigin
    // gives 10 + 1 * 300 = 310 and DrawingScale 1 * 300 * 2 = 600. With the pixel unit the
    // resolution plays no part, so 7 becomes 5 + 7 = 12.
    EXPECT_EQ(m_ruler.ValueToPixel(c.axis, c.value), c.pixel);
    // Back from the pixel, the value is off by at most half a pixel.
    const double halfPixel = std::abs(m_ruler.PixelToValue(c.axis, 1) - m_ruler.PixelToValue(c.axis, 0)) / 2;
    // HalfUp sits right on the limit: 0.5 mm is 2.5 pixels, pixel 3 reads back as 0.6 mm, and half
    // a pixel is 0.1 mm. The extra 1e-9 takes up floating-point error.
    EXPECT_NEAR(m_ruler.PixelToValue(c.axis, c.pixel), c.value, halfPixel + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RulerConversionTest,
    ::testing::Values(ConversionCase{"InchAtOrigin", kRulerAxisHorizontal, U::kInch, k300ppi, 1, 10, 1, 1.0, 310},
                      ConversionCase{"QuarterInch", kRulerAxisVertical, U::kInch, k300ppi, 1, 0, 1, 0.25, 75},
                      ConversionCase{"Negative", kRulerAxisHorizontal, U::kInch, k300ppi, 1, 100, 1, -0.25, 25},
                      ConversionCase{"Millimetres", kRulerAxisHorizontal, U::kMillimetre, k300ppi, 1, 0, 1, kMillimetresPerInch, 300},
                      ConversionCase{"DrawingScale", kRulerAxisHorizontal, U::kInch, k300ppi, 2, 0, 1, 1.0, 600},
                      ConversionCase{"Pixels", kRulerAxisVertical, U::kPixel, k300ppi, 1, 5, 1, 7.0, 12},
                      // 5 pixels per millimetre: halves round away from zero.
                      ConversionCase{"HalfUp", kRulerAxisHorizontal, U::kMillimetre, 5e6, 1, 0, 1, 0.5, 3},
                      ConversionCase{"HalfDown", kRulerAxisHorizontal, U::kMillimetre, 5e6, 1, 0, 1, -0.5, -3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RulerTest, InternalUnitsMapFromTheTextAreaWithTheMultiplier) {
    // An inch is 300 pixels counted from the left edge at 40, which gives 340. The multiplier
    // stretches the distance but not the edge: 40 + 2 * 300 = 640.
    Data().textArea = RECT{40, 0, 300, 20};
    EXPECT_EQ(m_ruler.InternalToPixel(kRulerAxisHorizontal, kInternalUnitsPerInch), 340);
    Data().resolutionMultiplier = 2;
    EXPECT_EQ(m_ruler.InternalToPixel(kRulerAxisHorizontal, kInternalUnitsPerInch), 640);
    EXPECT_NEAR(m_ruler.PixelToInternal(kRulerAxisHorizontal, 640), kInternalUnitsPerInch, 1000);
}

TEST_F(RulerTest, UnitChangesRepaintOnlyWhenTheUnitDiffers) {
    // Paints whatever is pending, so that an update region found later can only come from a unit
    // change.
    for (CWnd* w : {&m_ruler.Horizontal(), &m_ruler.Vertical(), &m_ruler.Corner()}) w->UpdateWindow();
    RECT pending;
    // Inch is already the unit, so this call must not invalidate anything.
    m_ruler.SetHorizontalUnit(U::kInch);
    EXPECT_FALSE(::GetUpdateRect(m_ruler.Horizontal().m_hWnd, &pending, FALSE));
    m_ruler.SetHorizontalUnit(U::kMillimetre);
    EXPECT_TRUE(::GetUpdateRect(m_ruler.Horizontal().m_hWnd, &pending, FALSE));
    // The corner is repainted along with the ruler whose unit changed, and the other ruler is left
    // alone.
    EXPECT_TRUE(::GetUpdateRect(m_ruler.Corner().m_hWnd, &pending, FALSE));
    EXPECT_FALSE(::GetUpdateRect(m_ruler.Vertical().m_hWnd, &pending, FALSE));
    EXPECT_EQ(Data().unit[kRulerAxisHorizontal], U::kMillimetre);
}

TEST_F(RulerTest, TheSubdivisionBaseFollowsTheHorizontalUnitUntilTheOwnerSetsIt) {
    // The inch gives a base of 8 and the millimetre 10. A change of the vertical unit has no
    // effect on it.
    EXPECT_EQ(m_ruler.GetSubdivisionBase(), 8);
    m_ruler.SetVerticalUnit(U::kMillimetre);
    EXPECT_EQ(m_ruler.GetSubdivisionBase(), 8);
    m_ruler.SetHorizontalUnit(U::kMillimetre);
    EXPECT_EQ(m_ruler.GetSubdivisionBase(), 10);  // derived again for the new unit
    m_ruler.SetSubdivisionBase(20);
    // Once set by the owner, the base survives a unit change: it stays 20 and does not go back to
    // the 8 derived for inches.
    m_ruler.SetHorizontalUnit(U::kInch);
    EXPECT_EQ(m_ruler.GetSubdivisionBase(), 20);
}

TEST_F(RulerTest, TextInfoForVerticalTextGivesTheOtherDirectionOneFrameLongColumn) {
    RulerColumns columns;
    columns.count = 2;
    // A column has a width and the gap after it. The band covers 1 + 0.1 + 1 = 2.1 inches, which
    // is 630 pixels at 300 per inch.
    columns.columns[0] = {int(kInternalUnitsPerInch), int(kInternalUnitsPerInch / 10)};
    columns.columns[1] = {int(kInternalUnitsPerInch), 0};
    RulerTabs tabs;
    tabs.count = 1;
    tabs.tabs[0].position = 1000;
    // The columns apply to direction 0. The third argument becomes the width of the single column
    // in the other direction. The four indents differ so that mixed-up fields would show.
    m_ruler.SetTextInfo(0, columns, 508000, RulerIndents{0, 1, 2, 3}, tabs, 0);
    const RulerTextInfo& info = Data().textInfo;
    EXPECT_EQ(info.direction, 0);
    EXPECT_EQ(info.columns[0].count, 2);
    EXPECT_EQ(info.columns[1].count, 1);
    EXPECT_EQ(info.columns[1].columns[0].width, 508000);
    EXPECT_EQ(info.indents.left, 3);
    EXPECT_EQ(info.tabs.tabs[0].position, 1000);
    // The vertical band runs from the text origin over both columns and the gutter (2.1 inches).
    EXPECT_EQ(Data().verticalBand.bottom - Data().verticalBand.top, 630);
    EXPECT_EQ(Data().textArea.bottom - Data().textArea.top, 300);
}

// Each ruler drops its own kind of guideline, and holding Alt swaps the two kinds. The table pairs
// a window and the Alt state with the log that must receive the drop.
TEST_F(RulerTest, DraggingOutOfARulerDropsAGuidelineWhereReleased) {
    struct Case {
        const char* name;
        CWnd& window;
        bool alt;
        PointLog& expected;
    } cases[] = {
        {"horizontal ruler", m_ruler.Horizontal(), false, m_horizontal},
        {"vertical ruler", m_ruler.Vertical(), false, m_vertical},
        {"Alt on the horizontal ruler", m_ruler.Horizontal(), true, m_vertical},
        {"Alt on the vertical ruler", m_ruler.Vertical(), true, m_horizontal},
    };
    for (const Case& c : cases) {
        // The logs live as long as the test, so drops from the case before would spoil the counts.
        m_horizontal.drops.clear(), m_vertical.drops.clear();
        QvoWin32::SetKeyDown(VK_MENU, c.alt);
        Drag(c.window, POINT{10, 10}, POINT{120, 90});
        ASSERT_EQ(c.expected.drops.size(), 1u) << c.name;
        // Window (10..120, 10..90) of a ruler at (0, 0) is view (100, 70).
        EXPECT_EQ(c.expected.drops[0].x, 100) << c.name;
        EXPECT_EQ(c.expected.drops[0].y, 70) << c.name;
        // Together with the check on the expected log, a total of one shows that the other
        // behaviour did not run.
        EXPECT_EQ(m_horizontal.drops.size() + m_vertical.drops.size(), 1u) << c.name;
        EXPECT_EQ(Data().dragState, kRulerIdle) << c.name;
        EXPECT_FALSE(Data().feedback.shown) << c.name;
        EXPECT_EQ(::GetCapture(), nullptr) << c.name;
    }
}

TEST_F(RulerTest, APressThatMovesTwoPixelsOrLessDropsNothing) {
    // The pointer moves by exactly two pixels in both directions, the largest distance that still
    // counts as a click.
    Drag(m_ruler.Horizontal(), POINT{50, 10}, POINT{52, 12});
    EXPECT_TRUE(m_horizontal.drops.empty());
    EXPECT_EQ(Data().dragState, kRulerIdle);
}

TEST_F(RulerTest, TheFeedbackLineFollowsTheDragAcrossTheView) {
    Send(m_ruler.Horizontal(), WM_LBUTTONDOWN, MK_LBUTTON, 50, 10);
    Send(m_ruler.Horizontal(), WM_MOUSEMOVE, MK_LBUTTON, 50, 60);
    EXPECT_EQ(Data().dragState, kRulerGuidelineDragging);
    ASSERT_TRUE(Data().feedback.shown);
    // Window y 60 is view y 40. The line spans the view's whole width, 400 - 20 = 380 pixels.
    EXPECT_EQ(Data().feedback.start.y, 40);
    EXPECT_EQ(Data().feedback.end.y, 40);
    EXPECT_EQ(Data().feedback.end.x - Data().feedback.start.x, 380);
    // A repaint of the ruler in the middle of the drag leaves the line where it is.
    m_ruler.Horizontal().Invalidate(TRUE);
    m_ruler.Horizontal().UpdateWindow();
    EXPECT_TRUE(Data().feedback.shown);
    EXPECT_EQ(Data().feedback.start.y, 40);
    Send(m_ruler.Horizontal(), WM_LBUTTONUP, 0, 50, 60);
    EXPECT_FALSE(Data().feedback.shown);
}

TEST_F(RulerTest, DraggingTheCornerMovesTheOrigin) {
    Drag(m_ruler.Corner(), POINT{5, 5}, POINT{125, 65});
    // Window (125, 65) less the 20-pixel offset is view (105, 45). The new origin is both stored
    // and handed to the origin behaviour, and value 0 then maps to pixel 105.
    EXPECT_EQ(Data().originX, 105);
    EXPECT_EQ(Data().originY, 45);
    ASSERT_EQ(m_origin.drops.size(), 1u);
    EXPECT_EQ(m_origin.drops[0].x, 105);
    EXPECT_TRUE(m_horizontal.drops.empty());
    EXPECT_EQ(m_ruler.ValueToPixel(kRulerAxisHorizontal, 0), 105);
}

TEST_F(RulerTest, ShiftDraggingARulerRelocatesIt) {
    // With Shift the gesture runs the ruler-drop behaviour's Do, not a guideline drop. Both
    // placements become free although only the vertical ruler was dragged.
    Drag(m_ruler.Vertical(), POINT{10, 50}, POINT{150, 50}, MK_SHIFT);
    EXPECT_EQ(m_relocated.runs, 1);
    EXPECT_TRUE(m_vertical.drops.empty());
    EXPECT_EQ(m_ruler.GetVerticalPlacement(), WRuler::kFree);
    EXPECT_EQ(m_ruler.GetHorizontalPlacement(), WRuler::kFree);
    EXPECT_EQ(m_ruler.Corner().GetRecordedPosition().x, 150);  // frame coordinates
}

TEST_F(RulerTest, DoubleClicksAndNotifications) {
    Send(m_ruler.Horizontal(), WM_LBUTTONDBLCLK, MK_LBUTTON, 10, 10);
    EXPECT_EQ(m_ruler.setups, 1);
    Send(m_ruler.Horizontal(), WM_LBUTTONDBLCLK, MK_LBUTTON | MK_CONTROL, 10, 10);
    EXPECT_EQ(m_ruler.setups, 1);  // Ctrl does nothing
    Send(m_ruler.Corner(), WM_LBUTTONDBLCLK, MK_LBUTTON, 5, 5);
    EXPECT_EQ(m_ruler.cornerClicks, 1);
    // A double click with Shift on the corner runs the relocation behaviour, and the count of
    // corner clicks is meant for the plain one.
    Send(m_ruler.Corner(), WM_LBUTTONDBLCLK, MK_LBUTTON | MK_SHIFT, 5, 5);
    EXPECT_EQ(m_relocated.runs, 1);
    // Another control id is not a ruler notification.
    EXPECT_EQ(m_ruler.Corner().SendMessage(WRulerWnd::kNotifyMessage, (WPARAM(0x46F) << 16) | 7, 0), 0);
    EXPECT_EQ(m_ruler.setups, 1);
    // The low word carries the control id and the high word the notification code. With the
    // ruler's own id, 1124, the code 0x47E opens the setup and is answered with 1, while id 7 was
    // answered with 0.
    EXPECT_EQ(m_ruler.Corner().SendMessage(WRulerWnd::kNotifyMessage, (WPARAM(0x47E) << 16) | 1124, 0), 1);
    EXPECT_EQ(m_ruler.setups, 2);
}

TEST_F(RulerTest, APaintedRulerShowsItsTicksAtTheirPositions) {
    // Inch at 300 pixels per inch: majors every 75 view pixels, from the origin at view 0 (window 20).
    m_ruler.Invalidate();
    m_ruler.Horizontal().UpdateWindow();
    m_ruler.Vertical().UpdateWindow();
    const COLORREF ink = RGB(0, 0, 0);
    for (int k = 1; k <= 4; ++k) {
        // The majors fall on window x 95, 170, 245 and 320. The vertical ruler is only 300 pixels
        // long, so it is checked for the first three.
        const int x = 20 + 75 * k;
        EXPECT_EQ(PixelOf(m_ruler.Horizontal(), x, 13), ink) << "major " << k;
        EXPECT_NE(PixelOf(m_ruler.Horizontal(), x + 3, 13), ink) << "beside major " << k;
        if (x < 300) {
            EXPECT_EQ(PixelOf(m_ruler.Vertical(), 13, x), ink) << "vertical major " << k;
        }
    }
    // The half of a quarter (minor 4 of 8, at view 112.5 rounded away from
    // zero) is taller than the eighths beside it.
    EXPECT_EQ(PixelOf(m_ruler.Horizontal(), 20 + 113, 15), ink);
    // The first eighth after the major at 75 is at 75 + 75 / 8 = 84.375, which rounds to 84. It
    // shows in row 17 but does not reach up to row 15.
    EXPECT_EQ(PixelOf(m_ruler.Horizontal(), 20 + 84, 17), ink);  // an eighth, one pixel high
    EXPECT_NE(PixelOf(m_ruler.Horizontal(), 20 + 84, 15), ink);
    EXPECT_EQ(PixelOf(m_ruler.Horizontal(), 200, 19), RGB(0x80, 0x80, 0x80));  // the edge line
    // Four majors to the inch with eight steps each make 32 steps per inch.
    EXPECT_NEAR(Data().minorStep[kRulerAxisHorizontal], kInternalUnitsPerInch / 32, 1e-6);
}

TEST_F(RulerTest, ATrackingLineFollowsThePointerAndOnlyOneIsLeftAfterAPaint) {
    m_ruler.Invalidate();
    m_ruler.Horizontal().UpdateWindow();
    const COLORREF before = PixelOf(m_ruler.Horizontal(), 70, 5);
    m_ruler.SetMarker(POINT{50, 100});  // view x 50 is window x 70
    const COLORREF tracked = PixelOf(m_ruler.Horizontal(), 70, 5);
    // Moving one pixel on must give window x 70 its earlier colour back, with no trace of the old
    // line.
    m_ruler.SetMarker(POINT{51, 100});
    EXPECT_EQ(PixelOf(m_ruler.Horizontal(), 70, 5), before);
    m_ruler.Horizontal().Invalidate(TRUE);
    m_ruler.Horizontal().UpdateWindow();
    // After the paint, exactly the line at window x 71 remains.
    EXPECT_EQ(PixelOf(m_ruler.Horizontal(), 70, 5), before);
    EXPECT_EQ(PixelOf(m_ruler.Horizontal(), 71, 5), tracked);
    // A marker left of the view takes the line away and draws no new one.
    m_ruler.SetMarker(POINT{-1, 0});
    EXPECT_EQ(PixelOf(m_ruler.Horizontal(), 71, 5), before);
}

TEST(RulerSystem, OneSetPerWindowAndDensity) {
    RulerSystem& system = GetRulerSystem();
    EXPECT_EQ(&system, &GetRulerSystem());
    // A made-up handle, used here only to tell one window's sets from another's.
    HWND window = reinterpret_cast<HWND>(0x5151);
    const WindowPainter::Metrics normal(kScreenDpi, kScreenDpi), dense(192, 192);
    RulerSet* first = system.GetRulerSet(window, normal, 0, 1, 2, 64);
    // The same window and metrics must give back the same set, while a denser screen gets a set of
    // its own, twice as wide at 192.
    EXPECT_EQ(system.GetRulerSet(window, normal, 0, 1, 2, 64), first);
    RulerSet* scaled = system.GetRulerSet(window, dense, 0, 1, 2, 64);
    EXPECT_NE(scaled, first);
    EXPECT_EQ(scaled->verticalWidth, 2 * first->verticalWidth);
    system.ResetRulerSet(window);
    EXPECT_NE(system.GetRulerSet(window, normal, 0, 1, 2, 64), nullptr);
    // The system is shared by the whole process, so the sets made for this handle are dropped
    // before other tests run.
    system.ResetRulerSet(window);
}

}  // namespace
