/*
 * Checks the lines GuideLinePreviewRenderer draws through the centre of a square raster: their
 * angle, width and colour. Drawn renders one line and turns the raster into a grid of flags, so
 * that tests can probe single pixels or compare whole pictures.
 */
#include "snapping/Previews/GuideLinePreviewRenderer.h"

#include <gtest/gtest.h>

#include "Raster/RIPImage.h"
#include "Win32/Gdi.h"

namespace {

// A context to draw for; the renderers draw on rasters of their own.
HDC MemoryDC() {
    static HDC dc = CreateCompatibleDC(nullptr);
    return dc;
}

// The pixels of one guide line drawn on a 101 × 101 preview: true where the
// line colour is.
std::vector<bool> Drawn(double degrees, bool selected) {
    GuideLinePreviewRenderer renderer(MemoryDC(), RECT{0, 0, 101, 101});
    renderer.SetSelectedColour(RGB(255, 0, 0));
    renderer.Clear();
    EXPECT_TRUE(renderer.DrawGuideLine(degrees, selected));
    // Rows are stored from the top, so column x of row y is element y * 101 + x, and the centre is
    // 50 * 101 + 50.
    std::vector<bool> on;
    const COLORREF background = RIPGetPixel(renderer.GetImage(), 0, 100);
    for (int y = 0; y < 101; ++y)
        for (int x = 0; x < 101; ++x) on.push_back(RIPGetPixel(renderer.GetImage(), x, 100 - y) != background);  // rows from the bottom
    return on;
}

}  // namespace

TEST(GuideLinePreview, LinesRunThroughTheCentreAtTheirAngle) {
    const std::vector<bool> vertical = Drawn(90, false), horizontal = Drawn(0, false);
    // Column and row 50 are the exact middle of 101; the outermost pixels, 0 and 100, are left
    // out.
    for (int i = 1; i < 100; ++i) {
        EXPECT_TRUE(vertical[i * 101 + 50]) << i;
        EXPECT_TRUE(horizontal[50 * 101 + i]) << i;
    }
    EXPECT_FALSE(vertical[50 * 101 + 10]);
    EXPECT_FALSE(horizontal[10 * 101 + 50]);
    const std::vector<bool> diagonal = Drawn(45, false);
    EXPECT_TRUE(diagonal[10 * 101 + 90]) << "up and right of the centre";
    // This pixel is up and left, where the line would run if the y axis were flipped.
    EXPECT_FALSE(diagonal[10 * 101 + 10]);
}

TEST(GuideLinePreview, AnglesAFullOrHalfTurnApartDrawTheSameLine) {
    EXPECT_EQ(Drawn(270, false), Drawn(90, false));
    EXPECT_EQ(Drawn(-45, false), Drawn(135, false));
    EXPECT_EQ(Drawn(725, false), Drawn(5, false));
    // A line looks the same after half a turn, so angles reduce to 0 up to but not including 180:
    // 725 - 4 * 180 = 5, and -45 + 180 = 135.
    const struct {
        double in, out;
    } cases[] = {{270, 90}, {-45, 135}, {360, 0}, {-360, 0}, {725, 5}, {179.5, 179.5}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(GuideLinePreviewRenderer::LineAngle(c.in), c.out) << c.in;
}

TEST(GuideLinePreview, TheSelectedLineIsWiderInItsOwnColour) {
    const std::vector<bool> normal = Drawn(90, false), selected = Drawn(90, true);
    EXPECT_GT(std::count(selected.begin(), selected.end(), true), std::count(normal.begin(), normal.end(), true));
    GuideLinePreviewRenderer renderer(MemoryDC(), RECT{0, 0, 101, 101});
    renderer.SetSelectedColour(RGB(255, 0, 0));
    renderer.Clear();
    renderer.DrawGuideLine(0, true);
    EXPECT_EQ(RIPGetPixel(renderer.GetImage(), 10, 50), RGB(255, 0, 0));  // on the middle row
    // Without a device context the renderer can still be constructed, but drawing returns false.
    EXPECT_FALSE(GuideLinePreviewRenderer(nullptr, RECT{0, 0, 10, 10}).DrawGuideLine(0, false)) << "no raster";
}
