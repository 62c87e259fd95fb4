/*
 * Writes a bitmap to a PNG file, loads it into a new bitmap and compares the two pixel by pixel,
 * then checks how both directions report failure. Each test works in a temporary folder of its
 * own, which is removed with its contents afterwards.
 */
#include <gtest/gtest.h>

#include "Win32/Gdi.h"
#include "Win32/GdiPng.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

class GdiPngTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/qz-gdipng-XXXXXX";
        // mkdtemp replaces the X characters in place, so the pattern must be a writable array and
        // is read only after the call.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(GdiPngTest, ABitmapWrittenToPngReadsBackPixelForPixel) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 7, 5);
    HGDIOBJ old = SelectObject(dc, bitmap);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) SetPixel(dc, x, y, RGB(x * 30, y * 50, 200));
    // The bitmap leaves its context before it is saved and is selected again later, to be compared
    // with the loaded one.
    SelectObject(dc, old);
    const std::string path = (folder / "snapshot.png").string();
    ASSERT_TRUE(GdiSaveBitmapPng(bitmap, path));

    HBITMAP loaded = GdiLoadBitmapPng(path);
    ASSERT_NE(loaded, nullptr);
    HDC other = CreateCompatibleDC(nullptr);
    HGDIOBJ oldOther = SelectObject(other, loaded);
    SelectObject(dc, bitmap);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) ASSERT_EQ(GetPixel(other, x, y), GetPixel(dc, x, y)) << x << "," << y;
    // x = 7 lies outside a width of 7, which shows that the loaded bitmap is no wider than the
    // original.
    EXPECT_EQ(GetPixel(other, 7, 0), CLR_INVALID);
    SelectObject(dc, old);
    SelectObject(other, oldOther);
    DeleteDC(dc);
    DeleteDC(other);
    DeleteObject(bitmap);
    DeleteObject(loaded);
}

TEST_F(GdiPngTest, AMissingOrBrokenFileGivesNoBitmap) {
    EXPECT_EQ(GdiLoadBitmapPng((folder / "missing.png").string()), nullptr);
    std::ofstream(folder / "broken.png") << "not a png";
    EXPECT_EQ(GdiLoadBitmapPng((folder / "broken.png").string()), nullptr);
    EXPECT_FALSE(GdiSaveBitmapPng(nullptr, (folder / "x.png").string()));
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 2, 2);
    // Saving does not create a missing folder; it fails.
    EXPECT_FALSE(GdiSaveBitmapPng(bitmap, (folder / "no-such-folder" / "x.png").string()));
    DeleteObject(bitmap);
}

}  // namespace
