/*
 * Measures text and draws it into a 200 by 60 white bitmap, then compares the measured size with
 * the pixels that changed. The fixture keeps one context with the bitmap and font selected for the
 * whole test, and Inked() turns the drawn result into a box. Letter shapes depend on the installed
 * font, so the tests compare measurements with each other instead of expecting exact widths.
 */
#include <gtest/gtest.h>

#include "Win32/Gdi.h"

namespace {

class GdiTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateCompatibleBitmap(dc, 200, 60);
        old = SelectObject(dc, bitmap);
        RECT all{0, 0, 200, 60};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        LOGFONTW lf;
        // A negative height sets the size of the characters themselves, 16 pixels, and not that of
        // the whole line cell.
        lf.lfHeight = -16;
        wcscpy(lf.lfFaceName, L"DejaVu Sans");
        font = CreateFontIndirectW(&lf);
        SelectObject(dc, font);
    }
    // The font stays selected until the context is gone, so DeleteDC has to come before
    // DeleteObject(font).
    void TearDown() override {
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
        DeleteObject(font);
    }
    // The bounding box of every pixel that is not white; empty when none.
    RECT Inked() const {
        // The box starts inside out: the first inked pixel pulls all four sides to itself, and if
        // there is none left stays greater than right.
        RECT r{200, 60, 0, 0};
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 200; ++x)
                if (GetPixel(dc, x, y) != RGB(255, 255, 255)) {
                    r.left = std::min<LONG>(r.left, x);
                    r.top = std::min<LONG>(r.top, y);
                    // Right and bottom are excluded, so a single pixel at x = 5 gives 5 to 6.
                    r.right = std::max<LONG>(r.right, x + 1);
                    r.bottom = std::max<LONG>(r.bottom, y + 1);
                }
        return r;
    }
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HFONT font = nullptr;
    HGDIOBJ old = nullptr;
};

TEST_F(GdiTextTest, TextInksPixelsOnlyWithinItsMeasuredBox) {
    SIZE size;
    ASSERT_TRUE(GetTextExtentPoint32W(dc, L"Page 1", 6, &size));
    EXPECT_GT(size.cx, 20);
    EXPECT_GT(size.cy, 10);
    // Without a background only the letters are drawn, so the box found is theirs.
    SetBkMode(dc, TRANSPARENT);
    ASSERT_TRUE(TextOutW(dc, 10, 20, L"Page 1", 6));
    const RECT ink = Inked();
    ASSERT_LT(ink.left, ink.right) << "nothing drawn";
    EXPECT_GE(ink.left, 10);
    EXPECT_GE(ink.top, 20);
    EXPECT_LE(ink.right, 10 + size.cx);
    EXPECT_LE(ink.bottom, 20 + size.cy);
}

TEST_F(GdiTextTest, AnOpaqueBackgroundFillsTheMeasuredBox) {
    SetBkColor(dc, RGB(255, 0, 0));
    SetTextColor(dc, RGB(0, 0, 255));
    SIZE size;
    GetTextExtentPoint32W(dc, L"Ab", 2, &size);
    TextOutW(dc, 5, 5, L"Ab", 2);
    EXPECT_EQ(GetPixel(dc, 5, 5), RGB(255, 0, 0));
    // The opaque box starts at (5, 5) and is exactly cx by cy, so this is its last pixel and x = 5
    // + cx is already outside.
    EXPECT_EQ(GetPixel(dc, 5 + size.cx - 1, 5 + size.cy - 1), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 5 + size.cx, 5), RGB(255, 255, 255));
}

TEST_F(GdiTextTest, LongerTextMeasuresWiderAndEmptyTextHasNoWidth) {
    SIZE one, two, none;
    GetTextExtentPoint32W(dc, L"W", 1, &one);
    GetTextExtentPoint32W(dc, L"WW", 2, &two);
    GetTextExtentPoint32W(dc, L"", 0, &none);
    EXPECT_GT(two.cx, one.cx);
    EXPECT_EQ(none.cx, 0);
    EXPECT_FALSE(GetTextExtentPoint32W(dc, nullptr, 1, &one));
}

TEST_F(GdiTextTest, DrawTextMeasuresAsTheExtentAndCentres) {
    SIZE size;
    GetTextExtentPoint32W(dc, L"mm", 2, &size);
    RECT calc{0, 0, 0, 0};
    // DT_CALCRECT writes the size into the rectangle instead of drawing; the result is the text
    // height.
    EXPECT_EQ(DrawTextW(dc, L"mm", -1, &calc, DT_CALCRECT | DT_SINGLELINE), size.cy);
    EXPECT_EQ(calc.right, size.cx);
    EXPECT_EQ(calc.bottom, size.cy);
    SetBkMode(dc, TRANSPARENT);
    RECT box{0, 0, 200, 60};
    DrawTextW(dc, L"mm", -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    const RECT ink = Inked();
    EXPECT_GE(ink.left, (200 - size.cx) / 2);
    // An odd width cannot be centred exactly: for cx = 31 the text may end at 115 or 116, and the
    // extra pixel allows both.
    EXPECT_LE(ink.right, (200 + size.cx) / 2 + 1);
}

}  // namespace
