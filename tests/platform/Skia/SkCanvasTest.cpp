/*
 * Draws on small bitmaps through SkCanvas and reads single pixels back to pin down which ones a
 * call touches. Most canvas tests share a fixture whose bitmap starts out white, so a pixel that
 * is still white was not painted. The canvas draws straight into the bitmap it was built on, so
 * results can be read without any flush. The last tests cover refused dash intervals and a canvas
 * over a bitmap without pixels.
 */
#include <gtest/gtest.h>

#include "Skia/SkCanvas.h"
#include "Skia/SkiaUtility.h"

namespace {

class SkCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        bitmap.allocN32Pixels(40, 30);
        bitmap.eraseColor(SK_ColorWHITE);
    }
    SkBitmap bitmap;
};

TEST_F(SkCanvasTest, AFilledRectangleCoversItsPixelsAndNoOthers) {
    SkCanvas canvas(bitmap);
    SkPaint paint(SK_ColorRED);
    // A fill includes its left and top edges and leaves out the right and bottom ones: columns 10
    // to 19 and rows 5 to 14 turn red, while column 20 and row 15 stay white.
    canvas.drawRect(SkRect::MakeLTRB(10, 5, 20, 15), paint);
    EXPECT_EQ(bitmap.getColor(15, 10), SK_ColorRED);
    EXPECT_EQ(bitmap.getColor(10, 5), SK_ColorRED);
    EXPECT_EQ(bitmap.getColor(19, 14), SK_ColorRED);
    EXPECT_EQ(bitmap.getColor(20, 10), SK_ColorWHITE);
    EXPECT_EQ(bitmap.getColor(15, 15), SK_ColorWHITE);
    EXPECT_EQ(bitmap.getColor(9, 10), SK_ColorWHITE);
}

TEST_F(SkCanvasTest, AHairlineStrokeOutlinesBothCornersAndLeavesTheInside) {
    SkCanvas canvas(bitmap);
    SkPaint paint(SK_ColorBLUE);
    // No stroke width is set, so the paint draws a hairline one pixel wide. Unlike a fill, it also
    // paints the right and bottom edges, here column 25 and row 20.
    paint.setStyle(SkPaint::kStroke_Style);
    canvas.drawRect(SkRect::MakeLTRB(5, 5, 25, 20), paint);
    for (int x : {5, 15, 25}) {
        EXPECT_EQ(bitmap.getColor(x, 5), SK_ColorBLUE) << x;
        EXPECT_EQ(bitmap.getColor(x, 20), SK_ColorBLUE) << x;
    }
    EXPECT_EQ(bitmap.getColor(5, 12), SK_ColorBLUE);
    EXPECT_EQ(bitmap.getColor(25, 12), SK_ColorBLUE);
    EXPECT_EQ(bitmap.getColor(15, 12), SK_ColorWHITE);
    EXPECT_EQ(bitmap.getColor(26, 12), SK_ColorWHITE);
    EXPECT_EQ(bitmap.getColor(15, 21), SK_ColorWHITE);
}

TEST_F(SkCanvasTest, ADashedLineHasGapsOfTheDashLengths) {
    SkCanvas canvas(bitmap);
    SkPaint paint(SK_ColorBLACK);
    paint.setStyle(SkPaint::kStroke_Style);
    // Five pixels on and three off, starting at phase 0, repeat every eight pixels, so the sixteen
    // pixels read below show the pattern twice.
    const SkScalar intervals[] = {5, 3};
    paint.setPathEffect(SkDashPathEffect::Make(intervals, 2, 0));
    canvas.drawLine(0, 10, 40, 10, paint);
    std::string pattern;
    for (int x = 0; x < 16; ++x) pattern += bitmap.getColor(x, 10) == SK_ColorBLACK ? '#' : '.';
    EXPECT_EQ(pattern, "#####...#####...");
    EXPECT_EQ(bitmap.getColor(2, 9), SK_ColorWHITE);
}

TEST_F(SkCanvasTest, TheClipLimitsDrawingUntilRestored) {
    SkCanvas canvas(bitmap);
    canvas.save();
    canvas.clipIRect(SkIRect::MakeLTRB(0, 0, 10, 10));
    EXPECT_EQ(canvas.getDeviceClipBounds(), SkIRect::MakeLTRB(0, 0, 10, 10));
    canvas.drawRect(SkRect::MakeWH(40, 30), SkPaint(SK_ColorGREEN));
    EXPECT_EQ(bitmap.getColor(5, 5), SK_ColorGREEN);
    EXPECT_EQ(bitmap.getColor(15, 5), SK_ColorWHITE);
    canvas.restore();
    // restore brings back the clip that save recorded, which is the whole 40 by 30 bitmap, so the
    // second fill reaches column 15.
    EXPECT_EQ(canvas.getDeviceClipBounds(), SkIRect::MakeWH(40, 30));
    canvas.drawRect(SkRect::MakeWH(40, 30), SkPaint(SK_ColorGREEN));
    EXPECT_EQ(bitmap.getColor(15, 5), SK_ColorGREEN);
}

TEST_F(SkCanvasTest, ATranslucentPaintBlendsOverWhatIsThere) {
    SkCanvas canvas(bitmap);
    canvas.drawRect(SkRect::MakeWH(10, 10), SkPaint(SkColorSetARGB(128, 0, 0, 0)));
    const SkColor c = bitmap.getColor(5, 5);
    EXPECT_EQ(SkColorGetA(c), 255u);
    // Black at alpha 128 over white leaves 255 * (255 - 128) / 255 = 127. The tolerance of 2
    // allows for different rounding in the blend.
    EXPECT_NEAR(int(SkColorGetR(c)), 127, 2);
}

TEST_F(SkCanvasTest, CanvasToCanvasCopiesPixelsAsFarAsBothReach) {
    SkCanvas source(bitmap);
    source.drawRect(SkRect::MakeLTRB(30, 20, 40, 30), SkPaint(SK_ColorRED));
    SkBitmap small;
    // The target is smaller than the 40 by 30 source, so the copy must stop at its edges. Its last
    // pixel, (34, 24), lies inside the red square that starts at (30, 20).
    small.allocN32Pixels(35, 25);
    SkCanvas target(small);
    ASSERT_TRUE(SkiaUtility::CopySkCanvasToSkCanvas(&source, &target));
    EXPECT_EQ(small.getColor(0, 0), SK_ColorWHITE);
    EXPECT_EQ(small.getColor(34, 24), SK_ColorRED);
    EXPECT_FALSE(SkiaUtility::CopySkCanvasToSkCanvas(nullptr, &target));
}

TEST_F(SkCanvasTest, DrawingABitmapPlacesItAtItsOffset) {
    SkBitmap red;
    red.allocN32Pixels(4, 4);
    red.eraseColor(SK_ColorRED);
    SkCanvas canvas(bitmap);
    canvas.drawBitmap(red, 10, 10);
    EXPECT_EQ(bitmap.getColor(10, 10), SK_ColorRED);
    // A 4 by 4 bitmap placed at 10 covers 10 to 13 in both directions, so 14 is the first column
    // left white.
    EXPECT_EQ(bitmap.getColor(13, 13), SK_ColorRED);
    EXPECT_EQ(bitmap.getColor(14, 13), SK_ColorWHITE);
}

TEST(SkDashPathEffectTest, RefusesIntervalsThatCannotDash) {
    const SkScalar odd[] = {5, 3, 2};
    const SkScalar negative[] = {5, -1};
    const SkScalar zeros[] = {0, 0};
    EXPECT_EQ(SkDashPathEffect::Make(odd, 3, 0), nullptr);
    EXPECT_EQ(SkDashPathEffect::Make(negative, 2, 0), nullptr);
    EXPECT_EQ(SkDashPathEffect::Make(zeros, 2, 0), nullptr);
    EXPECT_EQ(SkDashPathEffect::Make(odd, 1, 0), nullptr);
    // The count decides how much of the array is used: the first two values, 5 and 3, make a valid
    // pair, though all three or just one are refused as an odd count.
    EXPECT_NE(SkDashPathEffect::Make(odd, 2, 0), nullptr);
}

TEST(SkBitmapTest, RefusesNegativeSizesAndCanvasOnEmptyBitmapDrawsNothing) {
    SkBitmap b;
    EXPECT_FALSE(b.tryAllocN32Pixels(-1, 4));
    EXPECT_TRUE(b.isNull());
    SkCanvas canvas(b);
    canvas.drawRect(SkRect::MakeWH(10, 10), SkPaint(SK_ColorRED));  // must not crash
    // With no pixels to read, getColor answers transparent.
    EXPECT_EQ(b.getColor(0, 0), SK_ColorTRANSPARENT);
}

}  // namespace
