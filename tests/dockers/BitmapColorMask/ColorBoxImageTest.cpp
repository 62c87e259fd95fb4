/*
 * Draws the colour swatch into a memory bitmap and reads single pixels back to fix its margin,
 * frame and fill at two resolutions. A swatch starts out 16 pixels wide and takes its size for the
 * given dpi only from a drawing that succeeds.
 */
#include <gtest/gtest.h>

#include "Colour/ColorConverter.h"
#include "Win32/Gdi.h"
#include "dockers/BitmapColorMask/ColorBoxImage.h"

namespace {

// A memory context holding a white bitmap of the given size.
class Canvas {
public:
    // The device context is declared before the bitmap and so is initialised first, which the
    // bitmap's initialiser relies on.
    Canvas(int w, int h) : dc(CreateCompatibleDC(nullptr)), bitmap(CreateCompatibleBitmap(dc, w, h)) {
        old = SelectObject(dc, bitmap);
        RECT all{0, 0, w, h};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~Canvas() {
        // The earlier bitmap goes back in first, since GDI does not delete a bitmap that is still
        // selected.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    COLORREF At(int x, int y) const { return GetPixel(dc, x, y); }
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
};

constexpr COLORREF kWhite = RGB(255, 255, 255), kGrey = RGB(178, 178, 178), kRed = RGB(255, 0, 0);

TEST(ColorBoxImage, TheSwatchAtNinetySixAndAHundredNinetyTwoDpi) {
    const struct {
        int dpi, size, inset;
    } cases[] = {{96, 16, 1}, {192, 32, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        ColorBoxImage swatch(MakeRgbColorSpec(0xff0000u), GetActiveColorContext());
        EXPECT_EQ(swatch.GetWidth(), 16);
        Canvas canvas(c.size, c.size);
        swatch.Draw(canvas.dc, RECT{0, 0, c.size, c.size}, c.dpi, c.dpi);
        EXPECT_EQ(swatch.GetWidth(), c.size);
        EXPECT_EQ(swatch.GetHeight(), c.size);
        // Margin and frame are equally wide. At 192 dpi columns 0 and 1 are white, 2 and 3 grey,
        // and the fill starts at 4; at 96 dpi the same borders lie at 0, 1 and 2.
        for (int i = 0; i < c.inset; ++i) {
            EXPECT_EQ(canvas.At(i, c.size / 2), kWhite) << "inset column " << i;
            EXPECT_EQ(canvas.At(c.size / 2, c.size - 1 - i), kWhite) << "inset row " << i;
            EXPECT_EQ(canvas.At(c.inset + i, c.size / 2), kGrey) << "frame column " << i;
            EXPECT_EQ(canvas.At(c.size / 2, c.size - 1 - c.inset - i), kGrey) << "frame row " << i;
        }
        EXPECT_EQ(canvas.At(2 * c.inset, 2 * c.inset), kRed);
        EXPECT_EQ(canvas.At(c.size / 2, c.size / 2), kRed);
    }
}

TEST(ColorBoxImage, KeepsItsColourAndShowsItsRgbForm) {
    const CLR_COLORSPEC cmyk = MakeCmykColorSpec(0, 100, 100, 0);
    ColorBoxImage swatch(cmyk, GetActiveColorContext());
    EXPECT_EQ(swatch.GetColor(), cmyk);
    EXPECT_EQ(swatch.GetDisplayColor().model, CLR_MODEL_RGB);
}

TEST(ColorBoxImage, BadParametersDrawNothingAndKeepTheSize) {
    ColorBoxImage swatch(MakeRgbColorSpec(0xff0000u), GetActiveColorContext());
    Canvas canvas(4, 4);
    // This rectangle has no width, and the next call has no device context. Either drawing at 192
    // dpi would otherwise have raised the width to 32.
    swatch.Draw(canvas.dc, RECT{2, 2, 2, 4}, 192, 192);
    swatch.Draw(nullptr, RECT{0, 0, 4, 4}, 192, 192);
    EXPECT_EQ(canvas.At(2, 2), kWhite);
    EXPECT_EQ(swatch.GetWidth(), 16);
}

}  // namespace
