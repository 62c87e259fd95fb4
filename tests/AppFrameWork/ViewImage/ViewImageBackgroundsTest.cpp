/*
 * Checks how the view's desktop, paper, border and page shadows are drawn on three kinds of
 * target: a raster, a Skia canvas and a Windows device context. On a raster the desktop is filled
 * first and the page drawn over it, as two separate calls, and tests then read single pixels at
 * the edges of each area. The fixture further down keeps such a raster as its reference and
 * compares the one-call direct drawing with it. Lookups take top-down device coordinates, so the
 * same expectations serve targets with different row orders.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/ViewImage/ViewImageBackgrounds.h"
#include "Skia/SkCanvas.h"
#include "Win32/Gdi.h"
#include "Math/Units.h"

#include <functional>
#include <memory>

namespace {

using namespace ViewImage;

constexpr int kW = 60, kH = 50;
constexpr COLORREF kDesktop = RGB(40, 80, 120);

struct RasterDeleter {
    void operator()(RIPImage* image) const { RIPDestroyImage(image); }
};
using Raster = std::unique_ptr<RIPImage, RasterDeleter>;

// The default background differs from the desktop colour, so a pixel that the desktop fill misses
// can be told apart.
Raster MakeRaster(COLORREF background = RGB(1, 2, 3)) {
    return Raster(RIPCreateImageEx(1, kW, kH, kScreenDpi, kScreenDpi, 1, background));
}

BackgroundColours Colours() { return MakeBackgroundColours(kDesktop, PaperColourModel::Rgb, false); }

PageBackgroundLayout OnePage() {
    PageBackgroundLayout layout;
    layout.currentPage = {10, 8, 40, 35};
    return layout;
}

// Reads a pixel by device coordinates (top-down), whatever drew it.
using PixelAt = std::function<COLORREF(int x, int y)>;

// The raster counts its rows from the bottom, so device row 0 is raster row 49. The returned
// function holds the bare pointer, so the raster must outlive it.
PixelAt OfRaster(const RIPImage* r) {
    return [r](int x, int y) { return RIPGetPixel(r, x, kH - 1 - y); };
}

// Page edges are inclusive, so 10,8 to 40,35 has its border on column 40 and row 35. The shadow
// strips are five pixels thick and start six pixels in: columns 41 to 45 from row 14, and rows 36
// to 40 from column 16.
TEST(ViewImageBackgroundsTest, APageHasPaperInsideBorderOnItsEdgeAndShadowBeside) {
    Raster r = MakeRaster();
    const BackgroundColours c = Colours();
    FillRasterWithDesktop(r.get(), c.desktop);
    DrawPageBackgroundIntoRaster(r.get(), OnePage(), c);
    const PixelAt at = OfRaster(r.get());
    EXPECT_EQ(at(25, 20), c.paper);
    for (auto [x, y] : {std::pair{10, 20}, {40, 20}, {25, 8}, {25, 35}, {10, 8}, {40, 35}})
        EXPECT_EQ(at(x, y), c.border) << x << "," << y;
    EXPECT_EQ(at(41, 20), c.shadow);   // right strip
    EXPECT_EQ(at(45, 20), c.shadow);
    EXPECT_EQ(at(46, 20), c.desktop);
    EXPECT_EQ(at(41, 13), c.desktop);  // the strip starts 6 below the top
    EXPECT_EQ(at(41, 14), c.shadow);
    EXPECT_EQ(at(25, 36), c.shadow);   // bottom strip
    EXPECT_EQ(at(25, 40), c.shadow);
    EXPECT_EQ(at(25, 41), c.desktop);
    EXPECT_EQ(at(15, 36), c.desktop);  // it starts 6 right of the left edge
    EXPECT_EQ(at(16, 36), c.shadow);
    EXPECT_EQ(at(9, 20), c.desktop);
    EXPECT_EQ(at(25, 7), c.desktop);
}

// With the border off, the paper reaches the edge pixels themselves and the shadow goes too.
TEST(ViewImageBackgroundsTest, WithoutTheBorderOnlyPaperIsDrawn) {
    Raster r = MakeRaster();
    const BackgroundColours c = Colours();
    FillRasterWithDesktop(r.get(), c.desktop);
    PageBackgroundLayout layout = OnePage();
    layout.showBorder = false;
    DrawPageBackgroundIntoRaster(r.get(), layout, c);
    const PixelAt at = OfRaster(r.get());
    EXPECT_EQ(at(10, 20), c.paper);
    EXPECT_EQ(at(40, 35), c.paper);
    EXPECT_EQ(at(41, 20), c.desktop);
    EXPECT_EQ(at(25, 36), c.desktop);
}

// A right strip for the left page would start at column 21, so column 22 must still be desktop.
// Its bottom strip stays and ends at the page's own right edge, column 20.
TEST(ViewImageBackgroundsTest, TheLeftFacingPageCastsNoShadowOnItsPartner) {
    Raster r = MakeRaster();
    const BackgroundColours c = Colours();
    FillRasterWithDesktop(r.get(), c.desktop);
    PageBackgroundLayout layout;
    layout.leftFacingPage = RECT{2, 8, 20, 30};
    layout.currentPage = {30, 8, 48, 30};
    DrawPageBackgroundIntoRaster(r.get(), layout, c);
    const PixelAt at = OfRaster(r.get());
    EXPECT_EQ(at(22, 20), c.desktop);  // no right strip for the left page
    EXPECT_EQ(at(20, 31), c.shadow);   // its bottom strip stops at its edge
    EXPECT_EQ(at(21, 31), c.desktop);
    EXPECT_EQ(at(50, 20), c.shadow);   // the current page's right strip
    EXPECT_EQ(ShadowStrips(RECT{2, 8, 20, 30}, false).size(), 1u);
}

TEST(ViewImageBackgroundsTest, HiddenPagesDrawNothingButTheDesktop) {
    Raster r = MakeRaster();
    const BackgroundColours c = Colours();
    FillRasterWithDesktop(r.get(), c.desktop);
    PageBackgroundLayout layout = OnePage();
    layout.pagesHidden = true;
    DrawPageBackgroundIntoRaster(r.get(), layout, c);
    EXPECT_EQ(OfRaster(r.get())(25, 20), c.desktop);
}

// A RIPRect includes its right and bottom edges: clip 10 to 20 and fill 15 to 30 meet in 15 to 20,
// so pixel 20 turns red and 21 stays white. A fill that misses the clip returns false and changes
// nothing.
TEST(ViewImageBackgroundsTest, FillRectClippedFillsOnlyInsideTheClipAndKeepsIt) {
    Raster r = MakeRaster(RGB(255, 255, 255));
    RIPSetClipRect(r.get(), {10, 10, 20, 20});
    EXPECT_TRUE(FillRectClipped(r.get(), {15, 15, 30, 30}, RGB(255, 0, 0)));
    EXPECT_EQ(RIPGetPixel(r.get(), 20, 20), RGB(255, 0, 0));
    EXPECT_EQ(RIPGetPixel(r.get(), 21, 20), RGB(255, 255, 255));
    EXPECT_FALSE(FillRectClipped(r.get(), {30, 30, 40, 40}, RGB(255, 0, 0)));
    EXPECT_EQ(RIPGetPixel(r.get(), 35, 35), RGB(255, 255, 255));
    RIPRect clip;
    ASSERT_TRUE(RIPGetClipRect(r.get(), &clip));
    EXPECT_EQ(clip, (RIPRect{10, 10, 20, 20}));
    EXPECT_FALSE(FillRectClipped(nullptr, {0, 0, 1, 1}, 0));
}

// A RECT here excludes its right and bottom edges. Clamped to the raster it covers columns 0 to 9
// and device rows 0 to 3, which are raster rows 49 down to 46, far from the clip at the bottom
// left.
TEST(ViewImageBackgroundsTest, TheDesktopFillIgnoresTheClipAndAClampedRectangleFlipsRows) {
    Raster r = MakeRaster(RGB(255, 255, 255));
    RIPSetClipRect(r.get(), {0, 0, 1, 1});
    ASSERT_TRUE(FillRasterRectWithDesktop(r.get(), RECT{-5, -5, 10, 4}, kDesktop));
    const PixelAt at = OfRaster(r.get());
    EXPECT_EQ(at(0, 0), kDesktop);
    EXPECT_EQ(at(9, 3), kDesktop);
    EXPECT_EQ(at(10, 3), RGB(255, 255, 255));
    EXPECT_EQ(at(9, 4), RGB(255, 255, 255));
    RIPRect clip;
    ASSERT_TRUE(RIPGetClipRect(r.get(), &clip));
    EXPECT_FALSE(FillRasterRectWithDesktop(r.get(), RECT{100, 100, 120, 120}, kDesktop));
    ASSERT_TRUE(FillRasterWithDesktop(r.get(), kDesktop));
    EXPECT_EQ(at(kW - 1, kH - 1), kDesktop);
    EXPECT_FALSE(FillRasterWithDesktop(nullptr, kDesktop));
}

// The same background drawn into a raster, on a canvas and on a device
// context must come out pixel for pixel the same.
class DirectBackgroundTest : public ::testing::Test {
protected:
    void SetUp() override {
        raster = MakeRaster();
        FillRasterWithDesktop(raster.get(), colours.desktop);
        DrawPageBackgroundIntoRaster(raster.get(), layout, colours);
    }
    // ASSERT_EQ leaves this helper at the first differing pixel instead of reporting up to 3000 of
    // them, and the calling test still goes on to its cleanup.
    void ExpectSameAsRaster(const PixelAt& direct) {
        const PixelAt expected = OfRaster(raster.get());
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) ASSERT_EQ(direct(x, y), expected(x, y)) << x << "," << y;
    }
    BackgroundColours colours = Colours();
    // The pages touch at columns 20 and 21, so a right shadow of the left page would fall onto its
    // partner.
    PageBackgroundLayout layout = [] {
        PageBackgroundLayout l;
        l.leftFacingPage = RECT{2, 8, 20, 30};
        l.currentPage = {21, 8, 39, 30};
        return l;
    }();
    Raster raster;
};

TEST_F(DirectBackgroundTest, OnACanvasMatchesTheRaster) {
    SkBitmap bitmap;
    bitmap.allocN32Pixels(kW, kH);
    SkCanvas canvas(bitmap);
    __CGIDC* dc = CgiCreateEmptyCGIDC();
    dc->SetSkCanvas(&canvas);
    // Nothing has filled the bitmap with the desktop colour, so this one call must supply the
    // desktop as well as the pages.
    ASSERT_TRUE(DrawBackgroundDirect(dc, layout, colours));
    CgiDeleteDC(dc);
    ExpectSameAsRaster([&](int x, int y) {
        // SkColor and COLORREF keep red and blue in opposite places, so the channels are taken
        // apart and packed again.
        const SkColor c = bitmap.getColor(x, y);
        return RGB(BYTE(SkColorGetR(c)), BYTE(SkColorGetG(c)), BYTE(SkColorGetB(c)));
    });
}

TEST_F(DirectBackgroundTest, OnADeviceContextMatchesTheRasterAndRestoresItsObjects) {
    HDC hdc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(hdc, kW, kH);
    HGDIOBJ old = SelectObject(hdc, bitmap);
    HGDIOBJ pen = GetCurrentObject(hdc, OBJ_PEN);
    HGDIOBJ brush = GetCurrentObject(hdc, OBJ_BRUSH);
    // The drawing must match the raster although the context starts in XOR mode, and must put that
    // mode back.
    SetROP2(hdc, R2_XORPEN);
    __CGIDC* dc = CgiAttachHDC(hdc);
    ASSERT_TRUE(DrawBackgroundDirect(dc, layout, colours));
    // Detached before the wrapper is deleted, because the test goes on reading pixels and objects
    // from hdc.
    CgiDetachHDC(dc);
    CgiDeleteDC(dc);
    ExpectSameAsRaster([&](int x, int y) { return GetPixel(hdc, x, y); });
    EXPECT_EQ(GetCurrentObject(hdc, OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(hdc, OBJ_BRUSH), brush);
    EXPECT_EQ(GetROP2(hdc), R2_XORPEN);
    SelectObject(hdc, old);
    DeleteDC(hdc);
    DeleteObject(bitmap);
}

TEST(FillDesktopDirectTest, FillsOnlyTheClipBoxOfEitherKindOfContext) {
    SkBitmap bitmap;
    bitmap.allocN32Pixels(20, 20);
    bitmap.eraseColor(SK_ColorWHITE);
    SkCanvas canvas(bitmap);
    canvas.clipIRect(SkIRect::MakeLTRB(5, 5, 10, 10));
    __CGIDC* skia = CgiCreateEmptyCGIDC();
    skia->SetSkCanvas(&canvas);
    ASSERT_TRUE(FillDesktopDirect(skia, kDesktop));
    EXPECT_EQ(bitmap.getColor(9, 9), SkColorSetRGB(40, 80, 120));
    EXPECT_EQ(bitmap.getColor(10, 9), SK_ColorWHITE);
    CgiDeleteDC(skia);

    HDC hdc = CreateCompatibleDC(nullptr);
    HBITMAP b = CreateCompatibleBitmap(hdc, 20, 20);
    HGDIOBJ old = SelectObject(hdc, b);
    IntersectClipRect(hdc, 5, 5, 10, 10);
    __CGIDC* gdi = CgiAttachHDC(hdc);
    ASSERT_TRUE(FillDesktopDirect(gdi, kDesktop));
    EXPECT_EQ(GetPixel(hdc, 5, 5), kDesktop);
    EXPECT_EQ(GetPixel(hdc, 9, 9), kDesktop);
    // GetPixel answers CLR_INVALID outside the clip region, so the clip has to go before the
    // unfilled pixel can be read.
    SelectClipRgn(hdc, nullptr);
    EXPECT_EQ(GetPixel(hdc, 10, 9), RGB(0, 0, 0));
    CgiDeleteDC(gdi);
    SelectObject(hdc, old);
    DeleteDC(hdc);
    DeleteObject(b);

    // With neither a canvas nor a device context attached there is nothing to draw on, and both
    // functions return false.
    __CGIDC* empty = CgiCreateEmptyCGIDC();
    EXPECT_FALSE(FillDesktopDirect(empty, kDesktop));
    EXPECT_FALSE(DrawBackgroundDirect(empty, OnePage(), Colours()));
    CgiDeleteDC(empty);
}

}  // namespace
