/*
 * These tests draw a small pixel map into a memory device context with DisplayPixels and read the
 * pixels back. Input it refuses gives -30100.
 */
#include <gtest/gtest.h>

#include "Win32/Gdi.h"
#include "services/PluginHost/CDrawPluginHost.h"
#include "services/PluginHost/FilterCallbacks.h"

using namespace FilterPluginApi;
using FilterCallbacks::DisplayPixels;

// Kept apart from the document engine's headers, whose object kinds share
// names with the device-context layer's.
namespace {

class DisplayPixelsTest : public ::testing::Test {
protected:
    CDrawPluginHost host;
};

// A 4 × 2 interleaved RGB pixel map whose pixels are 4 bytes apart.
struct PixelMapFixture {
    uint8_t pixels[2][16] = {};
    PSPixelMap map;
    // The map points into this object's own pixels, so a copied fixture would still refer to the
    // original's array.
    PixelMapFixture() {
        map.version = 0;
        map.bounds = {0, 0, 2, 4};
        map.imageMode = plugInModeRGBColor;
        map.rowBytes = 16;
        map.colBytes = 4;
        map.planeBytes = 1;
        map.baseAddr = pixels;
        for (int x = 0; x < 4; ++x) pixels[0][4 * x] = uint8_t(50 * x);  // red rises along the top row
    }
};

TEST_F(DisplayPixelsTest, ChecksItsRectangleAndStepsByColumnBytes) {
    PixelMapFixture fixture;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 10, 10);
    HGDIOBJ old = SelectObject(dc, bitmap);
    // Rectangles are top, left, bottom, right: column 5 lies beyond the map's four.
    const VRect wider{0, 0, 2, 5};
    EXPECT_EQ(DisplayPixels(&fixture.map, &wider, 0, 0, dc), -30100);
    EXPECT_EQ(host.GetLastError(), 5);
    const VRect whole{0, 0, 2, 4};
    EXPECT_EQ(DisplayPixels(&fixture.map, &whole, 0, 0, nullptr), -30100) << "no device context";
    // Top equals bottom, so there is nothing to draw, which counts as success.
    const VRect empty{1, 1, 1, 3};
    EXPECT_EQ(DisplayPixels(&fixture.map, &empty, 0, 0, dc), 0);
    // The row comes before the column: 3, 2 puts the first pixel at x = 2, y = 3. Stepping by 3
    // bytes instead of colBytes would read 0 for the second pixel, not 50.
    EXPECT_EQ(DisplayPixels(&fixture.map, &whole, 3, 2, dc), 0);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(GetRValue(GetPixel(dc, 2 + x, 3)), 50 * x) << "pixel " << x;
    PSPixelMap gray16 = fixture.map;
    gray16.imageMode = plugInModeGray16;
    EXPECT_EQ(DisplayPixels(&gray16, &whole, 0, 0, dc), -30100) << "a mode that cannot be drawn";
    // GDI does not delete a bitmap that is still selected, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

}  // namespace
