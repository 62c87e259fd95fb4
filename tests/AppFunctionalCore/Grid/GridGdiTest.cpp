/*
 * Draws the grid into a small in-memory bitmap and reads the pixels back, so the tests compare
 * what was really painted. Draw builds a grid with equal spacings and hands it over at 0.001
 * pixels per unit; Row turns one row of pixels into text, and Marks builds the text to expect. The
 * fixture holds the context and its bitmap for the length of one test.
 */
#include <gtest/gtest.h>

#include <string>

#include "AppFunctionalCore/Grid/GridGdiPort.h"
#include "Win32/Gdi.h"

using namespace QZGrid;

namespace {
// The grid colour carries red in its third byte while a COLORREF keeps red in the lowest, so the
// two constants are the same red in different layouts.
constexpr GridColour kGridColour = 0xFFFF0000;
constexpr COLORREF kInk = RGB(255, 0, 0);

// A 100 by 100 white memory context; one pixel is 1000 internal units.
class GridGdiTest : public ::testing::Test {
protected:
    void SetUp() override {
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateCompatibleBitmap(dc, 100, 100);
        old = SelectObject(dc, bitmap);
        RECT all{0, 0, 100, 100};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    void TearDown() override {
        // The old bitmap goes back first, since GDI does not delete a bitmap that is still
        // selected into a context.
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    // '#' where a column of row y has the grid's colour.
    std::string Row(int y) const {
        std::string s;
        for (int x = 0; x < 100; ++x) s += GetPixel(dc, x, y) == kInk ? '#' : '.';
        return s;
    }
    static std::string Marks(std::initializer_list<int> columns) {
        std::string s(100, '.');
        for (int x : columns) s[size_t(x)] = '#';
        return s;
    }
    size_t Draw(double spacing, bool highResolution, GridStyle style = GridStyle::Lines) {
        GridRecord grid{nullptr, spacing, spacing};
        return DrawGridOnDC(dc, grid, {0, 0}, {{0, 100000}, 0.001}, highResolution, style, kGridColour);
    }
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
};
}  // namespace

TEST_F(GridGdiTest, CellsAreAtLeastTwentyDevicePixels) {
    // 10000 units are 10 pixels, so the step doubles once to reach 20 and five lines fit each way,
    // at 0, 20, 40, 60 and 80.
    EXPECT_EQ(Draw(10000, false), 5u + 5u);
    EXPECT_EQ(Row(5), Marks({0, 20, 40, 60, 80}));
    EXPECT_EQ(Row(20), std::string(100, '#'));
    EXPECT_EQ(Row(99), Marks({0, 20, 40, 60, 80}));
}

TEST_F(GridGdiTest, AHighResolutionDisplayDoublesTheMinimum) {
    Draw(10000, true);
    EXPECT_EQ(Row(5), Marks({0, 40, 80}));
}

TEST_F(GridGdiTest, DotsSitOnTheCrossings) {
    // 25 pixels already pass the minimum of 20, so the step stays and 4 columns by 4 rows give 16
    // dots.
    EXPECT_EQ(Draw(25000, false, GridStyle::Dots), 4u * 4u);
    EXPECT_EQ(Row(25), Marks({0, 25, 50, 75}));
    EXPECT_EQ(Row(26), Marks({}));
}

TEST_F(GridGdiTest, AnEmptyClipDrawsNothing) {
    IntersectClipRect(dc, 10, 10, 10, 10);
    EXPECT_EQ(Draw(10000, false), 0u);
    SelectClipRgn(dc, nullptr);
    EXPECT_EQ(Row(0), Marks({}));
}
