/*
 * Checks the baseline grid, evenly spaced lines and the line and dot grids. The baseline and
 * even-line tests use a port that records coordinates, while the pixel tests draw through the Skia
 * port onto a small bitmap and read colours back. Drawing calls return how many lines or dots were
 * drawn, which is compared with what arrived. Spacings that cannot give a finite grid must draw
 * nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AppFunctionalCore/Grid/GridDrawing.h"
#include "AppFunctionalCore/Grid/GridSkiaPort.h"
#include "FakeGridDocument.h"

using namespace QZGrid;
using QZGridTest::FakeGridDocument;

namespace {
// Records the lines a drawing asks for.
class RecordingPort final : public IGridPort {
public:
    void SetSimpleOutline(GridColour c) override { colour = c; }
    void PolyCurve(const GridPoint* points, size_t count) override {
        // Each grid line must arrive as exactly two points. A failure returns at once, before
        // points[1] is read.
        ASSERT_EQ(count, 2u);
        lines.push_back({points[0], points[1]});
    }
    void Dot(GridPoint p) override { dots.push_back(p); }

    struct Line {
        GridPoint from, to;
    };
    GridColour colour = 0;
    std::vector<Line> lines;
    std::vector<GridPoint> dots;
};

constexpr SkColor kGridColour = 0xFF0000FF;
constexpr SkColor kPaper = SK_ColorWHITE;
}  // namespace

struct BaselineCase {
    const char* name;
    bool hasPreferences;
    double offset;
    double spacing;
    // The heights of the lines in drawing order, from the top down; empty when nothing may be
    // drawn.
    std::vector<double> expectedY;
};

class BaselineGridTest : public ::testing::TestWithParam<BaselineCase> {};

TEST_P(BaselineGridTest, DrawsFromTheTopDownToTheBottom) {
    const BaselineCase& c = GetParam();
    FakeGridDocument document;
    document.hasPreferences = c.hasPreferences;
    document.baseline = {c.offset, c.spacing, 0xFF112233};
    RecordingPort port;
    // Left, top, right, bottom, with y growing upwards. The first line is at top minus offset:
    // 1000 - 100 = 900, then 600, 300 and 0, where the bottom edge still counts. With an offset of
    // 1200 the start is -200, already below the page.
    const GridRect page{0, 1000, 500, 0};
    EXPECT_EQ(DrawBaselineGrid(document, port, page), c.expectedY.size());
    // Fatal, so that the loop cannot index past the recorded lines.
    ASSERT_EQ(port.lines.size(), c.expectedY.size());
    for (size_t i = 0; i < c.expectedY.size(); ++i) {
        EXPECT_DOUBLE_EQ(port.lines[i].from.y, c.expectedY[i]);
        EXPECT_DOUBLE_EQ(port.lines[i].to.y, c.expectedY[i]);
        EXPECT_EQ(port.lines[i].from.x, 0);
        EXPECT_EQ(port.lines[i].to.x, 500);
    }
    // A grid without lines need not set an outline colour, so it is checked just when something
    // was drawn.
    if (!c.expectedY.empty()) {
        EXPECT_EQ(port.colour, 0xFF112233u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grid, BaselineGridTest,
    ::testing::Values(BaselineCase{"everySpacing", true, 100, 300, {900, 600, 300, 0}},
                      BaselineCase{"noOffset", true, 0, 400, {1000, 600, 200}},
                      BaselineCase{"offsetBelowThePage", true, 1200, 100, {}},
                      BaselineCase{"noPreferences", false, 0, 100, {}},
                      BaselineCase{"zeroSpacing", true, 0, 0, {}},
                      BaselineCase{"negativeSpacing", true, 0, -10, {}},
                      BaselineCase{"tooDenseToDraw", true, 0, 1e-9, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridDrawingTest, DrawEvenLinesDrawsCountPlusOne) {
    RecordingPort port;
    // The 2 counts steps, not lines. Both end points move by (5, 1) per step, so the third line
    // runs from (10, 2) to (10, 12).
    DrawEvenLines({0, 0}, {0, 10}, {5, 1}, 2, port, 7);
    ASSERT_EQ(port.lines.size(), 3u);
    EXPECT_EQ(port.lines[2].from.x, 10);
    EXPECT_EQ(port.lines[2].to.y, 12);
    EXPECT_EQ(port.colour, 7u);
}

// One pixel is 1000 internal units; the view's top-left corner is (0, 100000).
class GridPixelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        bitmap.allocN32Pixels(100, 100);
        bitmap.eraseColor(kPaper);
    }
    size_t Draw(GridStyle style, GridSpacings spacings) {
        SkCanvas canvas(bitmap);
        // The port subtracts the view's corner, flips y and scales: the point (20000, 75000) lands
        // on pixel (20, 25).
        GridSkiaPort port(canvas, {0, 100000}, 0.001);
        // The area ends at 99000 and 1000, which are pixel 99 in each direction, so it covers the
        // bitmap exactly.
        const size_t drawn = DrawGridLayer(spacings, {0, 0}, {0, 100000, 99000, 1000}, style, kGridColour, port);
        canvas.flush();
        return drawn;
    }
    SkBitmap bitmap;
};

TEST_F(GridPixelsTest, LinesFallOnTheExpectedPixels) {
    // Vertical lines at 0, 20000 ... 80000 make five, as 100000 is beyond the area. Horizontal
    // ones at 100000 down to 25000 make four, as 0 is below it.
    EXPECT_EQ(Draw(GridStyle::Lines, {20000, 25000}), 5u + 4u);
    // Row 7, like column 7 below, lies on no line of the other direction, so a coloured pixel can
    // come from the tested direction alone.
    for (int x : {0, 20, 40, 60, 80}) EXPECT_EQ(bitmap.getColor(x, 7), kGridColour) << x;
    for (int x : {1, 19, 21, 99}) EXPECT_EQ(bitmap.getColor(x, 7), kPaper) << x;
    for (int y : {0, 25, 50, 75}) EXPECT_EQ(bitmap.getColor(7, y), kGridColour) << y;  // y = 100000 ... 25000
    for (int y : {1, 24, 26, 99}) EXPECT_EQ(bitmap.getColor(7, y), kPaper) << y;
}

TEST_F(GridPixelsTest, DotsFallOnTheCrossings) {
    // One dot per crossing, so the counts multiply where those for lines add up.
    EXPECT_EQ(Draw(GridStyle::Dots, {20000, 25000}), 5u * 4u);
    EXPECT_EQ(bitmap.getColor(20, 25), kGridColour);
    EXPECT_EQ(bitmap.getColor(80, 75), kGridColour);
    EXPECT_EQ(bitmap.getColor(21, 25), kPaper);
    EXPECT_EQ(bitmap.getColor(20, 26), kPaper);
    EXPECT_EQ(bitmap.getColor(7, 7), kPaper);
}

TEST_F(GridPixelsTest, AZeroOrNegativeSpacingDrawsNothing) {
    EXPECT_EQ(Draw(GridStyle::Lines, {0, -5}), 0u);
    // One bad spacing is enough to suppress the dots, even though the other is valid.
    EXPECT_EQ(Draw(GridStyle::Dots, {0, 20000}), 0u);
    // The diagonal starts at (0, 0), where both line directions would fall if a grid were drawn.
    for (int i = 0; i < 100; i += 9) EXPECT_EQ(bitmap.getColor(i, i), kPaper);
}
