/*
 * Paints rulers into off-screen surfaces and into their own windows, then compares single pixels
 * to tell which surface got the ticks, the labels, the tab images and the pointer lines. Further
 * tests send messages to the ruler windows and check hot tracking, the colour scheme and drag and
 * drop. The tests set the ruler's state through Data() before painting, and put back the global
 * settings they change, such as the flat look and an armed failure.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "Framework/Frames/Ruler.h"
#include "Framework/Frames/RulerImages.h"
#include "Framework/Frames/RulerSystem.h"
#include "RulerTestFixture.h"
#include "Skia/SkCanvas.h"
#include "UiLibs/MavikWndProps.h"
#include "UiLibs/UiLibs.h"
#include "Utilities/CallJournal.h"
#include "Win32/DragDrop.h"
#include "WindowSkin/WindowSchemes.h"
#include "Math/Units.h"

namespace {

using namespace Framework;
using namespace ruler_test;

constexpr SkColor kInkPixel = 0xFF000000;

// Alpha is not looked at, so a zero pixel counts as dark too. A check that a canvas area has no
// dark pixel therefore also needs the ruler to have filled that area with a light colour.
bool Dark(SkColor c) { return ((c >> 16) & 0xFF) < 128 && ((c >> 8) & 0xFF) < 128 && (c & 0xFF) < 128; }
// GetPixel answers CLR_INVALID for a point it cannot read, and that must not count as ink.
bool DarkDc(COLORREF c) { return c != CLR_INVALID && GetRValue(c) < 128 && GetGValue(c) < 128 && GetBValue(c) < 128; }

// A bitmap with a canvas, and a white memory device context of the same size.
struct Surfaces {
    Surfaces(int width, int height) {
        bitmap.allocN32Pixels(width, height);
        canvas = std::make_unique<SkCanvas>(bitmap);
        dc = CreateCompatibleDC(nullptr);
        picture = CreateCompatibleBitmap(dc, width, height);
        old = SelectObject(dc, picture);
        const RECT all{0, 0, width, height};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    // The order matters: GDI does not delete a bitmap that is still selected into a device
    // context, so the old object goes back in first.
    ~Surfaces() {
        SelectObject(dc, old);
        DeleteObject(picture);
        DeleteDC(dc);
    }
    bool AnyDarkOnCanvas(int x0, int y0, int x1, int y1) const {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (Dark(bitmap.getColor(x, y))) return true;
        return false;
    }
    bool AnyDarkOnDc(int x0, int y0, int x1, int y1) const {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (DarkDc(GetPixel(dc, x, y))) return true;
        return false;
    }
    SkBitmap bitmap;
    // Draws into the bitmap above. Being declared after it, the canvas is destroyed before it.
    std::unique_ptr<SkCanvas> canvas;
    HDC dc;
    HBITMAP picture;
    HGDIOBJ old;
};

using RulerPaintTest = RulerTest;

TEST_F(RulerPaintTest, OnACanvasTicksGoToTheCanvasAndLabelsToTheDeviceContext) {
    Surfaces s(400, 20);
    __CGIDC context;
    context.canvas = s.canvas.get();
    context.hdc = s.dc;
    m_ruler.Horizontal().PaintHorizontalRuler(&context);
    // Majors every 75 pixels from window x 20; the edge line along the bottom.
    EXPECT_EQ(s.bitmap.getColor(95, 13), kInkPixel);
    // x 98 is three pixels past the first major at 20 + 75 = 95, so the ruler's fill shows there.
    EXPECT_EQ(s.bitmap.getColor(98, 13), WindowPainter::Schemes().GetColour(29));
    EXPECT_EQ(s.bitmap.getColor(200, 19), WindowPainter::Schemes().GetColour(11));
    EXPECT_FALSE(DarkDc(GetPixel(s.dc, 95, 13)));
    // The labels' rows hold text on the device context only.
    EXPECT_TRUE(s.AnyDarkOnDc(0, 0, 400, 9));
    // With both surfaces present the labels must not be drawn twice, so the same rows of the
    // canvas stay free of dark pixels.
    EXPECT_FALSE(s.AnyDarkOnCanvas(0, 0, 400, 9));
}

TEST_F(RulerPaintTest, ACanvasWithoutADeviceContextShowsTheLabelsOnTheCanvas) {
    Surfaces s(400, 20);
    __CGIDC context;
    context.canvas = s.canvas.get();
    m_ruler.Horizontal().PaintHorizontalRuler(&context);
    EXPECT_EQ(s.bitmap.getColor(95, 13), kInkPixel);
    EXPECT_TRUE(s.AnyDarkOnCanvas(0, 0, 400, 9));
    // A context with neither paints nothing and does not fail.
    __CGIDC empty;
    m_ruler.Horizontal().PaintRuler(&empty);
}

TEST_F(RulerPaintTest, TheCornerShowsTheOriginButtonOrTheDefaultTabKind) {
    auto paint = [&]() {
        Surfaces s(20, 20);
        __CGIDC context;
        context.canvas = s.canvas.get();
        m_ruler.Corner().PaintCorner(&context);
        // Returned by value, because the Surfaces and its canvas end with this call while the
        // caller still reads pixels.
        return s.bitmap;
    };
    // The origin image: a cross centred in the button.
    SkBitmap normal = paint();
    EXPECT_EQ(normal.getColor(19, 19), WindowPainter::Schemes().GetColour(11));
    EXPECT_EQ(normal.getColor(8, 8), kInkPixel);
    EXPECT_NE(normal.getColor(5, 5), kInkPixel);
    // In the text mode the default tab kind's image: a left tab's foot runs right.
    Data().mode = kRulerModeText;
    // Here 1 gives the left tab, while an entry in RulerTabs uses 0 for it.
    Data().defaultTabKind = 1;
    SkBitmap text = paint();
    // The sums are the image's corner plus a pixel inside it: the image starts at (6, 6) in the
    // 20-pixel box, so its pixel (3, 4) is read at (9, 10).
    EXPECT_EQ(text.getColor(6 + 3, 6 + 4), kInkPixel);
    EXPECT_EQ(text.getColor(6 + 6, 6 + 4), kInkPixel);
    EXPECT_NE(text.getColor(6 + 1, 6 + 4), kInkPixel);
}

TEST_F(RulerPaintTest, APointerMoveThatKeepsXLeavesTheHorizontalLineAlone) {
    m_ruler.Invalidate();
    m_ruler.Horizontal().UpdateWindow();
    m_ruler.Vertical().UpdateWindow();
    // Both windows have just been painted, so these are the colours without a pointer line. View x
    // 50 will fall on window x 70.
    const COLORREF plain = PixelOf(m_ruler.Horizontal(), 70, 5);
    const COLORREF plainVertical = PixelOf(m_ruler.Vertical(), 5, 160);
    m_ruler.SetMarker(POINT{50, 100});
    const COLORREF tracked = PixelOf(m_ruler.Horizontal(), 70, 5);
    ASSERT_NE(tracked, plain);
    // Only y changes. If the horizontal ruler erased its line for this move without drawing it
    // again, the pixel at x 70 would return to its plain colour.
    m_ruler.SetMarker(POINT{50, 140});
    EXPECT_EQ(PixelOf(m_ruler.Horizontal(), 70, 5), tracked);
    EXPECT_NE(PixelOf(m_ruler.Vertical(), 5, 160), plainVertical);  // view y 140 is window y 160
    // The earlier line at view y 100 was at window y 120. Matching its neighbour at 119 shows that
    // it was taken away.
    EXPECT_EQ(PixelOf(m_ruler.Vertical(), 5, 120), PixelOf(m_ruler.Vertical(), 5, 119));
    EXPECT_EQ(Data().previousCursor.y, 140);
}

TEST_F(RulerPaintTest, VerticalTextDrawsTabsWithTheTurnedImages) {
    RulerColumns columns;
    columns.count = 1;
    columns.columns[0].width = kInternalUnitsPerInch * 2;
    RulerTabs tabs;
    tabs.count = 1;
    tabs.tabs[0].kind = 0;  // left
    tabs.tabs[0].position = kInternalUnitsPerInch / 3;
    Data().style = kRulerStyleText;
    Data().mode = kRulerModeText;
    Data().tabsShown = 1;
    // Direction 0 is vertical text, so the tabs belong to the vertical ruler.
    m_ruler.SetTextInfo(0, columns, kInternalUnitsPerInch, RulerIndents{}, tabs, 0);
    auto paint = [&](Surfaces& s) {
        __CGIDC context;
        context.canvas = s.canvas.get();
        m_ruler.Vertical().PaintRuler(&context);
    };
    // The two paintings differ only in tabsShown, so a pixel that differs between them comes from
    // the tab image.
    Surfaces with(20, 300);
    paint(with);
    Data().tabsShown = 0;
    Surfaces without(20, 300);
    paint(without);
    const int y = m_ruler.InternalToPixel(kRulerAxisVertical, tabs.tabs[0].position);
    // The stop lies a third of an inch, 100 pixels at 300 per inch, below the top of the text
    // area. The check also keeps the probe at y - 3 inside the bitmap.
    ASSERT_GT(y, 10);
    // The turned left tab lies along the ruler's width at the stop's y; the
    // level image would stand up across it.
    const RECT band = Data().verticalBand;
    const int x = band.right - 9;
    EXPECT_NE(with.bitmap.getColor(x + 1, y), without.bitmap.getColor(x + 1, y));
    EXPECT_EQ(with.bitmap.getColor(x + 3, y - 3), without.bitmap.getColor(x + 3, y - 3));
    HIMAGELIST list = GetRulerSystem().GetRulerSet(Data().view->m_hWnd, m_provider.metrics, 0, 1, 2, 64)->tabImages;
    // The list holds the turned images kRulerVerticalImageOffset places after the level ones.
    // Pixel (1, 3) is set in the turned left tab and empty in the level one, so it tells them
    // apart.
    EXPECT_NE(ImageList_GetPixel(list, 1 + kRulerVerticalImageOffset, 1, 3), 0u);
    EXPECT_EQ(ImageList_GetPixel(list, 1, 1, 3), 0u);
}

TEST_F(RulerPaintTest, OnlyTheCornerHotTracksAndOnlyWithTheFlatLook) {
    // The flat look is a global setting, so it is remembered here and put back after the last
    // hot-tracking check.
    const bool flat = IsFlatLookEnabled();
    ::SetActiveWindow(m_top.m_hWnd);
    struct Case {
        bool flatLook;
        bool hot;
    } cases[] = {{true, true}, {false, false}};
    for (const Case& c : cases) {
        EnableFlatLook(c.flatLook, 0);
        m_ruler.Corner().SendMessage(WRulerWnd::kHotTrackOnMessage, 0, 0);
        MavikWndProps* props = MavikWndProps::GetProps(m_ruler.Corner().m_hWnd);
        ASSERT_NE(props, nullptr);
        EXPECT_EQ(props->IsHotTracked(), c.hot) << c.flatLook;
        m_ruler.Corner().SendMessage(WRulerWnd::kHotTrackOffMessage, 0, 0);
        EXPECT_FALSE(props->IsHotTracked());
    }
    EnableFlatLook(true, 0);
    // The flat look is on, so only the kind of window can be the reason that the horizontal ruler
    // gets no properties from this message.
    m_ruler.Horizontal().SendMessage(WRulerWnd::kHotTrackOnMessage, 0, 0);
    EXPECT_EQ(MavikWndProps::GetProps(m_ruler.Horizontal().m_hWnd), nullptr);
    EnableFlatLook(flat, 0);
    // The corner's properties go with its window.
    const HWND corner = m_ruler.Corner().m_hWnd;
    m_ruler.Corner().DestroyWindow();
    EXPECT_EQ(MavikWndProps::GetProps(corner), nullptr);
}

TEST_F(RulerPaintTest, ASystemColourChangeReloadsTheScheme) {
    WindowPainter::ColourScheme& scheme = WindowPainter::Schemes();
    const uint32_t normal = scheme.GetColour(29);
    const int generation = scheme.Generation();
    // A colour changed by hand makes the reload visible: the message must bring back the earlier
    // value. The generation going up by exactly one shows a single reload.
    scheme.SetColour(29, 0xFFFF0000);
    m_ruler.Horizontal().SendMessage(WM_SYSCOLORCHANGE, 0, 0);
    EXPECT_EQ(scheme.GetColour(29), normal);
    EXPECT_EQ(scheme.Generation(), generation + 1);
}

TEST_F(RulerPaintTest, EachRulerWindowHandsDragsToTheOwnerInViewCoordinates) {
    for (WRulerWnd* window : {&m_ruler.Horizontal(), &m_ruler.Vertical(), &m_ruler.Corner()}) {
        ASSERT_NE(window->GetDropTarget(), nullptr);
        EXPECT_EQ(QvoWin32::GetRegisteredDropTarget(window->m_hWnd), window->GetDropTarget()->GetInterface());
    }
    // The call goes through the registered interface, the way the system delivers a drag, and not
    // straight to the ruler.
    IDropTarget* target = QvoWin32::GetRegisteredDropTarget(m_ruler.Horizontal().m_hWnd);
    POINT screen{100, 10};
    ::ClientToScreen(m_ruler.Horizontal().m_hWnd, &screen);
    // A start value other than 1 shows that the effect read back is the answer of
    // CountingRuler::OnDragEnter.
    DWORD effect = 7;
    target->DragEnter(nullptr, 0, screen, &effect);
    EXPECT_EQ(effect, 1u);
    ASSERT_EQ(m_ruler.dragPoints.size(), 1u);
    EXPECT_EQ(m_ruler.dragPoints[0].x, 80);  // the view starts 20 pixels in
    EXPECT_EQ(m_ruler.dragPoints[0].y, -10);
    target->DragLeave();
}

TEST_F(RulerPaintTest, AFailedRegistrationLeavesTheWindowsWithoutTargets) {
    QvoUtils::CallJournal::Instance().ArmFailure("RegisterDragDrop");
    TestProvider provider;
    provider.window = &m_top;
    // A second ruler is needed because the fixture's own windows registered their targets in
    // SetUp, before the failure was armed.
    WRuler other;
    const bool made = other.Create(&provider, &m_view);
    // Disarmed before the assertion, since a failing ASSERT_TRUE leaves the test at once and would
    // keep the failure armed for later tests.
    QvoUtils::CallJournal::Instance().DisarmAll();
    ASSERT_TRUE(made);
    EXPECT_EQ(other.Horizontal().GetDropTarget(), nullptr);
    EXPECT_EQ(QvoWin32::GetRegisteredDropTarget(other.Horizontal().m_hWnd), nullptr);
}

}  // namespace
