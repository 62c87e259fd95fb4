/*
 * Checks the raster drawing calls by painting small images and reading back single pixels on both
 * sides of each edge. Rows count from the bottom, and a RIPRect includes its last column and row,
 * unlike a Windows RECT. The clip belongs to the image and limits later fills until it is removed.
 * The last test crosses over to a GDI device context, where row 0 is at the top.
 */
#include <gtest/gtest.h>

#include "Raster/RIPDraw.h"
#include "Win32/Gdi.h"

#include <memory>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Lets unique_ptr free the image through RIPDestroyImage, also when an ASSERT ends the test early.
struct RasterDeleter {
    void operator()(RIPImage* image) const { RIPDestroyImage(image); }
};
using Raster = std::unique_ptr<RIPImage, RasterDeleter>;

Raster MakeRaster(int w, int h, COLORREF background = kWhite) {
    return Raster(RIPCreateImageEx(1, w, h, 100, 100, 2, background));
}

TEST(RIPImageTest, ANewRasterHasItsSizeAttributesAndBackground) {
    Raster r = MakeRaster(8, 6, kBlue);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(RIPGetWidth(r.get()), 8);
    EXPECT_EQ(RIPGetHeight(r.get()), 6);
    EXPECT_EQ(RIPGetType(r.get()), 2);
    EXPECT_EQ(RIPGetResolutionX(r.get()), 100);
    // Bounds name the last pixel, not the one after it: 8 by 6 gives 7 and 5, and column 8 is
    // already outside.
    EXPECT_EQ(RIPGetBounds(r.get()), (RIPRect{0, 0, 7, 5}));
    EXPECT_EQ(RIPGetPixel(r.get(), 7, 5), kBlue);
    EXPECT_EQ(RIPGetPixel(r.get(), 8, 0), CLR_INVALID);
}

TEST(RIPImageTest, BadSizesAndPlaneCountsAreRefused) {
    EXPECT_EQ(RIPCreateImageEx(1, 0, 5, 100, 100, 2, kWhite), nullptr);
    EXPECT_EQ(RIPCreateImageEx(1, 5, -1, 100, 100, 2, kWhite), nullptr);
    EXPECT_EQ(RIPCreateImageEx(3, 5, 5, 100, 100, 2, kWhite), nullptr);
    // The product is 2 to the power of 40 pixels, too many for a 32-bit count, although each side
    // alone is a valid int.
    EXPECT_EQ(RIPCreateImageEx(1, 1 << 20, 1 << 20, 100, 100, 2, kWhite), nullptr);
}

TEST(RIPImageTest, RowsCountFromTheBottomAndDeviceRectanglesFlip) {
    Raster r = MakeRaster(10, 10);
    RIPFastSolidRect(r.get(), {0, 0, 9, 0}, kRed);
    SkColor top = RIPGetBitmap(r.get()).getColor(0, 9);
    EXPECT_EQ(SkColorGetR(top), 255u);
    // The right edge 5 is exclusive and becomes 4. With height 10, device rows 0 to 2 become rows
    // 9 down to 7.
    EXPECT_EQ(RIPRectFromDeviceRect(RECT{2, 0, 5, 3}, 10), (RIPRect{2, 7, 4, 9}));
}

TEST(RIPDrawTest, SolidFillsStayInsideTheClip) {
    Raster r = MakeRaster(10, 10);
    RIPSetClipRect(r.get(), {2, 2, 5, 5});
    RIPFastSolidRect(r.get(), {0, 0, 9, 9}, kRed);
    EXPECT_EQ(RIPGetPixel(r.get(), 2, 2), kRed);
    EXPECT_EQ(RIPGetPixel(r.get(), 5, 5), kRed);
    EXPECT_EQ(RIPGetPixel(r.get(), 6, 5), kWhite);
    EXPECT_EQ(RIPGetPixel(r.get(), 1, 2), kWhite);
    RIPRect clip;
    ASSERT_TRUE(RIPGetClipRect(r.get(), &clip));
    RIPRemoveClip(r.get());
    EXPECT_FALSE(RIPGetClipRect(r.get(), &clip));
}

TEST(RIPDrawTest, ARectangleOutlinesItsEdgePixelsOverItsFill) {
    Raster r = MakeRaster(12, 12);
    RIPFillMode* fill = RIPCreateFillMode(kBlue, RIP_FILL_SOLID);
    // The numbers after the corner are width and height: from 2, six columns reach 7 and five rows
    // reach 6. So (7, 6) is the far corner, while (8, 4) and (4, 7) lie just outside.
    RIPRectangle(r.get(), 2, 2, 6, 5, kRed, fill);
    RIPDestroyFillMode(fill);
    EXPECT_EQ(RIPGetPixel(r.get(), 2, 2), kRed);
    EXPECT_EQ(RIPGetPixel(r.get(), 7, 6), kRed);
    EXPECT_EQ(RIPGetPixel(r.get(), 4, 4), kBlue);
    EXPECT_EQ(RIPGetPixel(r.get(), 8, 4), kWhite);
    EXPECT_EQ(RIPGetPixel(r.get(), 4, 7), kWhite);
    EXPECT_EQ(RIPCreateFillMode(kBlue, 3), nullptr);
}

TEST(RIPDrawTest, ALineIncludesBothEnds) {
    Raster r = MakeRaster(10, 10);
    RIPLine(r.get(), 1, 1, 8, 8, kRed);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(RIPGetPixel(r.get(), i, i), kRed) << i;
    EXPECT_EQ(RIPGetPixel(r.get(), 9, 9), kWhite);
    EXPECT_EQ(RIPGetPixel(r.get(), 2, 1), kWhite);
}

TEST(RIPDrawTest, StretchBlitScalesAndRefusesRectanglesOutsideTheSource) {
    Raster src = MakeRaster(2, 2);
    RIPFastSolidRect(src.get(), {0, 0, 0, 0}, kRed);
    Raster dst = MakeRaster(8, 8);
    // Two source pixels cover four in each direction, so the red one fills columns and rows 0 and
    // 1, and (2, 2) belongs to its white neighbour.
    ASSERT_TRUE(RIPStretchBlit(dst.get(), {0, 0, 3, 3}, src.get(), {0, 0, 1, 1}, false));
    EXPECT_EQ(RIPGetPixel(dst.get(), 0, 0), kRed);
    EXPECT_EQ(RIPGetPixel(dst.get(), 1, 1), kRed);
    EXPECT_EQ(RIPGetPixel(dst.get(), 2, 2), kWhite);
    EXPECT_EQ(RIPGetPixel(dst.get(), 5, 5), kWhite);
    // Column and row 2 do not exist in a source of 2 by 2, whose last index is 1.
    EXPECT_FALSE(RIPStretchBlit(dst.get(), {0, 0, 3, 3}, src.get(), {0, 0, 2, 2}, false));
    EXPECT_FALSE(RIPStretchBlit(dst.get(), {0, 0, 3, 3}, nullptr, {0, 0, 1, 1}, false));
}

TEST(RIPDrawTest, SmoothStretchingBlendsNeighbours) {
    Raster src = MakeRaster(2, 1, RGB(0, 0, 0));
    RIPFastSolidRect(src.get(), {1, 0, 1, 0}, kWhite);
    Raster dst = MakeRaster(8, 1);
    ASSERT_TRUE(RIPStretchBlit(dst.get(), {0, 0, 7, 0}, src.get(), {0, 0, 1, 0}, true));
    // Column 4 is the first one past the seam between black and white. Copying the nearest source
    // pixel would give a full 255 there, so a value in between proves the blending.
    const int middle = GetRValue(RIPGetPixel(dst.get(), 4, 0));
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, 255);
    EXPECT_EQ(RIPGetPixel(dst.get(), 0, 0), RGB(0, 0, 0));
}

TEST(RIPDrawTest, DisplayingARasterShowsItsTopRowAtTheTop) {
    Raster r = MakeRaster(4, 4);
    RIPFastSolidRect(r.get(), {0, 3, 3, 3}, kRed);  // the top row
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 8, 8);
    HGDIOBJ old = SelectObject(dc, bitmap);
    // Each raster row covers two device rows, so the red top row must show in rows 0 and 1, and
    // row 2 is white again.
    ASSERT_TRUE(RIPDisplayImageRect(r.get(), dc, RECT{0, 0, 8, 8}));
    EXPECT_EQ(GetPixel(dc, 3, 0), kRed);
    EXPECT_EQ(GetPixel(dc, 3, 1), kRed);
    EXPECT_EQ(GetPixel(dc, 3, 2), kWhite);
    // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
}

}  // namespace
