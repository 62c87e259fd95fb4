/*
 * Draws into small white bitmaps through GdiCanvas and reads single pixels back to pin down
 * exactly which ones each GDI call touches. The first tests cover fills, outlines, lines, copies,
 * the clip and the window origin; the GdiObjectTest ones cover the life of handles and the memory
 * behind a bitmap. Pens and brushes are taken out of the context before they are deleted, because
 * deleting a selected object fails.
 */
#include <gtest/gtest.h>

#include "GdiCanvas.h"
#include "Win32/Gdi.h"

#include <string>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

TEST(GdiDrawTest, FillRectLeavesOutTheRightColumnAndBottomRow) {
    GdiCanvas c(20, 20);
    HBRUSH red = CreateSolidBrush(kRed);
    // Right and bottom are excluded, so this covers x 4 to 9 and y 4 to 7; the checks sit just
    // inside and just outside those edges.
    RECT r{4, 4, 10, 8};
    FillRect(c.dc, &r, red);
    EXPECT_EQ(GetPixel(c.dc, 7, 6), kRed);
    EXPECT_EQ(GetPixel(c.dc, 4, 4), kRed);
    EXPECT_EQ(GetPixel(c.dc, 9, 7), kRed);
    EXPECT_EQ(GetPixel(c.dc, 10, 6), kWhite);
    EXPECT_EQ(GetPixel(c.dc, 7, 8), kWhite);
    EXPECT_EQ(GetPixel(c.dc, 3, 6), kWhite);
    DeleteObject(red);
}

TEST(GdiDrawTest, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
    GdiCanvas c(20, 20);
    HPEN pen = CreatePen(PS_SOLID, 0, kBlue);
    HBRUSH brush = CreateSolidBrush(kRed);
    SelectObject(c.dc, pen);
    SelectObject(c.dc, brush);
    Rectangle(c.dc, 2, 2, 12, 10);
    // The strings start at x = 1, so the first '#' is x = 2 and the last is x = 11: the outline
    // lies inside the right edge of 12.
    EXPECT_EQ(c.Row(2, 1, 13, kBlue), ".##########.");
    EXPECT_EQ(c.Row(5, 1, 13, kBlue), ".#........#.");
    EXPECT_EQ(c.Row(5, 1, 13, kRed), "..########..");
    EXPECT_EQ(c.Row(9, 1, 13, kBlue), ".##########.");
    EXPECT_EQ(GetPixel(c.dc, 5, 10), kWhite);
    // The stock objects take the place of the pen and brush, which could not be deleted while
    // still selected.
    SelectObject(c.dc, GetStockObject(BLACK_PEN));
    SelectObject(c.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(pen);
    DeleteObject(brush);
}

TEST(GdiDrawTest, RectangleWithoutAPenFillsOneColumnAndRowLess) {
    GdiCanvas c(20, 20);
    HBRUSH brush = CreateSolidBrush(kRed);
    SelectObject(c.dc, GetStockObject(NULL_PEN));
    HGDIOBJ old = SelectObject(c.dc, brush);
    Rectangle(c.dc, 2, 2, 12, 10);
    // Without an outline the fill stops one pixel earlier: x 2 to 10 instead of 2 to 11, and y 2
    // to 8, so row 9 stays white.
    EXPECT_EQ(c.Row(5, 1, 13, kRed), ".#########..");
    EXPECT_EQ(GetPixel(c.dc, 5, 9), kWhite);
    SelectObject(c.dc, old);
    DeleteObject(brush);
}

TEST(GdiDrawTest, LineToLeavesOutItsEndPointWhichBecomesCurrent) {
    GdiCanvas c(20, 20);
    MoveToEx(c.dc, 2, 5, nullptr);
    LineTo(c.dc, 8, 5);
    // The line inks x 2 to 7 and leaves (8, 5) free, yet (8, 5) is now the current position.
    EXPECT_EQ(c.Row(5, 0, 10, RGB(0, 0, 0)), "..######..");
    // Starting from there, this line inks the corner pixel that the first one left out, so joined
    // lines have no gap.
    LineTo(c.dc, 8, 9);
    EXPECT_EQ(GetPixel(c.dc, 8, 5), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(c.dc, 8, 8), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(c.dc, 8, 9), kWhite);
    POINT previous;
    MoveToEx(c.dc, 0, 0, &previous);
    EXPECT_EQ(previous.x, 8);
    EXPECT_EQ(previous.y, 9);
}

TEST(GdiDrawTest, ADashedPenLeavesGaps) {
    GdiCanvas c(40, 10);
    HPEN dashed = CreatePen(PS_DASH, 0, kBlue);
    HGDIOBJ old = SelectObject(c.dc, dashed);
    const POINT line[] = {{0, 3}, {32, 3}};
    Polyline(c.dc, line, 2);
    // One dash period is eight pixels: six inked, two left free.
    EXPECT_EQ(c.Row(3, 0, 16, kBlue), "######..######..");
    SelectObject(c.dc, old);
    DeleteObject(dashed);
}

TEST(GdiDrawTest, AThinPolylineCoversEachSegmentsPixelsAndNoMore) {
    GdiCanvas c(20, 20);
    // A plus-shaped rim round (10, 10), two pixels wide in each arm: where
    // it turns back the arms' insides stay free.
    const POINT rim[] = {{11, 2}, {11, 9}, {18, 9}, {18, 11}, {11, 11}, {11, 18}, {9, 18},
                         {9, 11}, {2, 11}, {2, 9},  {9, 9},   {9, 2},   {11, 2}};
    // The last segment leaves out its end point (11, 2), but the first segment has already inked
    // it as its start, so row 2 shows x 9 to 11 without a hole.
    Polyline(c.dc, rim, 13);
    const COLORREF black = RGB(0, 0, 0);
    EXPECT_EQ(c.Row(2, 7, 15, black), "..###...");
    EXPECT_EQ(c.Row(4, 7, 15, black), "..#.#...");
    EXPECT_EQ(c.Row(10, 0, 20, black), "..#...............#.");
    EXPECT_EQ(c.Row(16, 7, 15, black), "..#.#...");
}

TEST(GdiDrawTest, XorPenDrawnTwiceRestoresThePixels) {
    GdiCanvas c(20, 20);
    HPEN pen = CreatePen(PS_SOLID, 0, RGB(255, 255, 255));
    HGDIOBJ old = SelectObject(c.dc, pen);
    // SetROP2 returns the mode it replaces, which also shows that a new context starts with
    // R2_COPYPEN.
    EXPECT_EQ(SetROP2(c.dc, R2_XORPEN), R2_COPYPEN);
    MoveToEx(c.dc, 0, 4, nullptr);
    LineTo(c.dc, 10, 4);
    // White pen on white paper gives 0xFF ^ 0xFF = 0 in each channel; the second pass gives 0 ^
    // 0xFF = 0xFF, white again.
    EXPECT_EQ(GetPixel(c.dc, 5, 4), RGB(0, 0, 0));
    MoveToEx(c.dc, 0, 4, nullptr);
    LineTo(c.dc, 10, 4);
    EXPECT_EQ(GetPixel(c.dc, 5, 4), kWhite);
    SelectObject(c.dc, old);
    DeleteObject(pen);
}

TEST(GdiDrawTest, BitBltCopiesARegionExactly) {
    GdiCanvas from(16, 16), to(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) SetPixel(from.dc, x, y, RGB(x * 16, y * 16, (x * y) & 0xFF));
    ASSERT_TRUE(BitBlt(to.dc, 2, 3, 5, 4, from.dc, 8, 9, SRCCOPY));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The target covers x 2 to 6 and y 3 to 6. Its corner (2, 3) comes from (8, 9), so the
            // source of a pixel lies 6 further along both axes.
            const bool inside = x >= 2 && x < 7 && y >= 3 && y < 7;
            const COLORREF want = inside ? GetPixel(from.dc, x + 6, y + 6) : kWhite;
            ASSERT_EQ(GetPixel(to.dc, x, y), want) << x << "," << y;
        }
}

TEST(GdiDrawTest, BitBltWithinOneBitmapHandlesOverlap) {
    GdiCanvas c(10, 1);
    for (int x = 0; x < 10; ++x) SetPixel(c.dc, x, 0, RGB(x, 0, 0));
    // Columns 0 to 5 move to 2 to 7, over part of their own source. A plain left-to-right copy
    // would overwrite column 2 before reading it and repeat 0, 1, 0, 1.
    BitBlt(c.dc, 2, 0, 6, 1, c.dc, 0, 0, SRCCOPY);
    for (int x = 2; x < 8; ++x) EXPECT_EQ(GetPixel(c.dc, x, 0), RGB(x - 2, 0, 0));
}

TEST(GdiDrawTest, StretchBltDoublesEachPixel) {
    GdiCanvas from(2, 2), to(8, 8);
    SetPixel(from.dc, 0, 0, kRed);
    SetPixel(from.dc, 1, 1, kBlue);
    // Each source pixel becomes a 2 by 2 block: (0, 0) fills x and y 0 to 1, and (1, 1) fills 2 to
    // 3. Beyond the 4 by 4 target nothing changes.
    ASSERT_TRUE(StretchBlt(to.dc, 0, 0, 4, 4, from.dc, 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(to.Row(0, 0, 5, kRed), "##...");
    EXPECT_EQ(to.Row(3, 0, 5, kBlue), "..##.");
    EXPECT_EQ(GetPixel(to.dc, 4, 4), kWhite);
}

TEST(GdiDrawTest, TheClipLimitsDrawingAndIsReportedAsItsBox) {
    GdiCanvas c(20, 20);
    IntersectClipRect(c.dc, 5, 5, 10, 10);
    RECT box;
    // The box keeps the excluded right and bottom edges of the clip, so bottom is 10 although row
    // 9 is the last one drawn.
    EXPECT_EQ(GetClipBox(c.dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 5);
    EXPECT_EQ(box.bottom, 10);
    HBRUSH red = CreateSolidBrush(kRed);
    RECT all{0, 0, 20, 20};
    FillRect(c.dc, &all, red);
    EXPECT_EQ(GetPixel(c.dc, 7, 7), kRed);
    EXPECT_EQ(GetPixel(c.dc, 4, 7), kWhite);
    // A null region removes the clip, so the same fill now reaches x = 4.
    SelectClipRgn(c.dc, nullptr);
    FillRect(c.dc, &all, red);
    EXPECT_EQ(GetPixel(c.dc, 4, 7), kRed);
    DeleteObject(red);
}

TEST(GdiDrawTest, TheWindowOriginMovesLogicalCoordinates) {
    GdiCanvas c(20, 20);
    SetWindowOrgEx(c.dc, 10, 10, nullptr);
    HBRUSH red = CreateSolidBrush(kRed);
    // With the origin at (10, 10), logical (10, 10) lands on device pixel (0, 0), and the
    // rectangle covers device pixels 0 to 1.
    RECT r{10, 10, 12, 12};
    FillRect(c.dc, &r, red);
    // GetPixel takes logical coordinates too, so the origin goes back to zero before the pixels
    // are read.
    SetWindowOrgEx(c.dc, 0, 0, nullptr);
    EXPECT_EQ(GetPixel(c.dc, 0, 0), kRed);
    EXPECT_EQ(GetPixel(c.dc, 11, 11), kWhite);
    DeleteObject(red);
}

TEST(GdiObjectTest, ASelectedObjectCannotBeDeletedAndStaleHandlesFail) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBRUSH brush = CreateSolidBrush(kRed);
    HGDIOBJ old = SelectObject(dc, brush);
    // The refused deletion leaves the brush usable; once it is out of the context the same call
    // succeeds, and a further one fails on the stale handle.
    EXPECT_FALSE(DeleteObject(brush));
    SelectObject(dc, old);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_EQ(SelectObject(dc, brush), nullptr);
    // Deleting a stock object reports success but does nothing, so it can still be fetched
    // afterwards.
    EXPECT_TRUE(DeleteObject(GetStockObject(NULL_PEN)));
    EXPECT_NE(GetStockObject(NULL_PEN), nullptr);
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
}

TEST(GdiObjectTest, ABitmapIsSelectedIntoOneContextAtATime) {
    HDC a = CreateCompatibleDC(nullptr), b = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(a, 4, 4);
    HGDIOBJ oldA = SelectObject(a, bitmap);
    EXPECT_NE(oldA, nullptr);
    // The bitmap is still selected in the first context, so the second gets null until it is
    // released there.
    EXPECT_EQ(SelectObject(b, bitmap), nullptr);
    SelectObject(a, oldA);
    EXPECT_NE(SelectObject(b, bitmap), nullptr);
    DeleteDC(a);
    // The bitmap is still selected here; deleting the context ends that selection, so DeleteObject
    // can succeed.
    DeleteDC(b);
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST(GdiObjectTest, ATopDownSectionSharesItsPixelsAndOtherFormatsAreRefused) {
    BITMAPINFO info{};
    info.bmiHeader.biWidth = 3;
    // A negative height asks for rows stored from the top down; the positive height tried below is
    // refused.
    info.bmiHeader.biHeight = -2;
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(section, nullptr);
    ASSERT_NE(bits, nullptr);
    // Row 1, column 2 of three 32-bit pixels per row is index 5. Writing through the pointer must
    // show up in GetPixel without any further call.
    static_cast<uint32_t*>(bits)[1 * 3 + 2] = 0xFF102030;  // B, G, R bytes: 0x30, 0x20, 0x10
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, section);
    EXPECT_EQ(GetPixel(dc, 2, 1), RGB(0x10, 0x20, 0x30));
    BITMAP bm;
    ASSERT_EQ(GetObjectW(section, sizeof bm, &bm), int(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 3);
    EXPECT_EQ(bm.bmHeight, 2);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(section);

    info.bmiHeader.biHeight = 2;
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    // The height is valid again, so the 24-bit depth alone causes the next refusal, which must
    // also leave the pointer null.
    info.bmiHeader.biHeight = -2;
    info.bmiHeader.biBitCount = 24;
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(nullptr, 0, 5), nullptr);
}

}  // namespace
