/*
 * Draws a GuideLineImage in each pen pattern on a small white raster and counts the pixels in the
 * line's colour, which tells the patterns apart by how much of the row they cover.
 */
#include "snapping/Previews/GuideLineImage.h"

#include <gtest/gtest.h>

#include "Raster/RIPImage.h"
#include "Win32/Gdi.h"

namespace {

// How many pixels of the middle row of a 60 × 9 image take the line's colour.
int Inked(Transient::CPenStyle::PenPattern pattern) {
    static HDC dc = CreateCompatibleDC(nullptr);
    PreviewPort port(dc, RECT{0, 0, 60, 9}, RGB(255, 255, 255));
    port.Clear(RGB(255, 255, 255));
    const GuideLineImage image(pattern, RGB(200, 0, 0));
    EXPECT_TRUE(image.DrawInto(port));
    int inked = 0, elsewhere = 0;
    // Row 4 is the middle of 9; a coloured pixel in another row goes to `elsewhere`, which must
    // stay 0.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 60; ++x) (y == 4 ? inked : elsewhere) += RIPGetPixel(port.GetImage(), x, y) == RGB(200, 0, 0);
    EXPECT_EQ(elsewhere, 0) << "one level line";
    return inked;
}

TEST(GuideLineImage, DrawsALevelLineInItsPatternAndColour) {
    const int solid = Inked(Transient::CPenStyle::kSolid);
    const int large = Inked(Transient::CPenStyle::kLargeDashed);
    const int small = Inked(Transient::CPenStyle::kSmallDashed);
    const int dotted = Inked(Transient::CPenStyle::kDotted);
    EXPECT_GE(solid, 58);
    // On 6 of 10, 3 of 6 and 1 of 3 pixels.
    EXPECT_NEAR(large, 36, 4);
    // The tolerance of 4 leaves room for a pattern cut off at the ends of the 60 pixels.
    EXPECT_NEAR(small, 30, 4);
    EXPECT_NEAR(dotted, 20, 4);
}

}  // namespace
