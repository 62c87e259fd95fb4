/*
 * Drives text-mode editing on the horizontal ruler with mouse messages and then reads what the
 * ruler stored. The fixture lays out two columns and paints once, because the marker rectangles
 * come from painting. Tests turn internal units into pixels, click or drag there, and compare the
 * text info and the ruler's call counters. A marker that has moved needs another paint before its
 * new place can be read.
 */
#include <gtest/gtest.h>

#include "Framework/Frames/RulerUnits.h"
#include "RulerTestFixture.h"
#include "Skia/SkCanvas.h"

namespace {

using namespace Framework;
using namespace ruler_test;

constexpr int kInch = int(kInternalUnitsPerInch);

// Two columns of half an inch with a tenth of an inch between them, along
// the horizontal ruler in the text mode, painted once so that the markers
// have their places.
class RulerTextEditing : public RulerTest {
protected:
    void SetUp() override {
        RulerTest::SetUp();
        RulerColumns columns;
        columns.count = 2;
        columns.columns[0] = {kInch / 2, kInch / 10};
        columns.columns[1] = {kInch / 2, 0};
        RulerIndents indents;
        indents.firstLine = kInch / 10;
        Data().style = kRulerStyleText;
        Data().mode = kRulerModeText;
        Data().tabsShown = Data().indentsShown = 1;
        Data().defaultTabKind = 4;  // centre
        Data().resolution[kRulerAxisHorizontal] = 11811024.0 / 3;  // 100 pixels an inch
        m_ruler.SetTextInfo(1, columns, kInch, indents, RulerTabs{}, 0);
        Paint();
    }
    void Paint() {
        SkBitmap bitmap;
        bitmap.allocN32Pixels(400, 20);
        SkCanvas canvas(bitmap);
        __CGIDC context;
        context.canvas = &canvas;
        m_ruler.Horizontal().PaintRuler(&context);
    }
    int Pixel(int internal) { return m_ruler.InternalToPixel(kRulerAxisHorizontal, internal); }
    const RulerTextInfo& Info() { return Data().textInfo; }
    void Click(int x, int y) { Drag(m_ruler.Horizontal(), POINT{x, y}, POINT{x, y}); }
    int Bottom() { return Data().horizontalBand.bottom; }
};

}  // namespace

TEST_F(RulerTextEditing, AClickAddsATabOfTheDefaultKindButNotNearAnother) {
    const int x = Pixel(kInch / 4);
    Click(x, 5);
    ASSERT_EQ(Info().tabs.count, 1);
    // The default kind 4 is the corner's number for centre; a stop stores its own numbering, where
    // centre is 2.
    EXPECT_EQ(Info().tabs.tabs[0].kind, 2);
    // One hundredth of an inch is one pixel here, which leaves room for rounding the click to a
    // whole pixel.
    EXPECT_NEAR(Info().tabs.tabs[0].position, kInch / 4, kInch / 100);
    EXPECT_EQ(m_ruler.tabsSet, 1);
    Click(x + 3, 3);  // within 4 pixels, above the stop's hit box
    EXPECT_EQ(Info().tabs.count, 1);
    Click(Pixel(kInch) + 50, 5);  // outside the edited column
    EXPECT_EQ(Info().tabs.count, 1);
    EXPECT_EQ(m_ruler.tabsSet, 1);
}

TEST_F(RulerTextEditing, ATabDraggedOffTheRulerGoesAndOneDraggedBackStays) {
    Click(Pixel(kInch / 4), 5);
    ASSERT_EQ(Info().tabs.count, 1);
    // The place is taken from the stored stop, not from the click, so that the press lands on the
    // stop itself.
    const int x = Pixel(Info().tabs.tabs[0].position), y = Bottom() - 5;
    // Away and back before the release: moved by 10 pixels.
    CWnd& ruler = m_ruler.Horizontal();
    Send(ruler, WM_LBUTTONDOWN, MK_LBUTTON, x, y);
    Send(ruler, WM_MOUSEMOVE, MK_LBUTTON, x, y + 200);
    // The stop leaves the list during the drag, before the button is released, yet the next move
    // can still put it back.
    EXPECT_EQ(Info().tabs.count, 0);
    Send(ruler, WM_MOUSEMOVE, MK_LBUTTON, x + 10, y);
    Send(ruler, WM_LBUTTONUP, 0, x + 10, y);
    ASSERT_EQ(Info().tabs.count, 1);
    EXPECT_EQ(Pixel(Info().tabs.tabs[0].position), x + 10);
    EXPECT_GE(m_ruler.tabPreviews, 2);
    // Off the ruler at the release: gone.
    Drag(ruler, POINT{x + 10, y}, POINT{x + 10, y + 200});
    EXPECT_EQ(Info().tabs.count, 0);
    EXPECT_EQ(m_ruler.lastTabs.count, 0);
}

TEST_F(RulerTextEditing, TheLeftMarkersLowestRowsMoveBothIndents) {
    const RECT left = Info().leftMarker;
    ASSERT_LT(left.left, left.right);
    const int x = (left.left + left.right) / 2;
    Drag(m_ruler.Horizontal(), POINT{x, Bottom()}, POINT{x + 20, Bottom()});
    EXPECT_EQ(m_ruler.indentsSet, 1);
    const int moved = Info().indents.left;
    // 20 pixels at 100 an inch are a fifth of an inch; the tolerance is two pixels.
    EXPECT_NEAR(moved, kInch / 5, kInch / 50);
    EXPECT_EQ(Info().indents.firstLine - Info().indents.left, kInch / 10) << "their difference stays";
    // Its upper rows move the left indent alone.
    Paint();
    const RECT again = Info().leftMarker;
    const int x2 = (again.left + again.right) / 2;
    Drag(m_ruler.Horizontal(), POINT{x2, Bottom() - 3}, POINT{x2 + 10, Bottom() - 3});
    EXPECT_GT(Info().indents.left, moved);
    // The first line stays where the previous drag left it, although the left indent moves on.
    EXPECT_EQ(Info().indents.firstLine, moved + kInch / 10);
}

TEST_F(RulerTextEditing, DraggingInsideAGutterMovesIt) {
    const int start = Pixel(kInch / 2), end = Pixel(kInch * 6 / 10);  // the gutter, 10 pixels wide
    // With a width of 10 the press in the middle is 5 pixels from both edges, so it takes the
    // gutter and not a column edge.
    ASSERT_EQ(end - start, 10);
    // Above the right indent marker, which stands at the column's end.
    Drag(m_ruler.Horizontal(), POINT{(start + end) / 2, 3}, POINT{(start + end) / 2 + 10, 3});
    EXPECT_EQ(m_ruler.columnsSet, 1);
    const RulerColumns& columns = Info().columns[1];
    // Ten pixels are a tenth of an inch: the first column grows from 0.5 to 0.6 inch and the
    // second gives the same amount.
    EXPECT_NEAR(columns.columns[0].width, kInch * 6 / 10, kInch / 50);
    EXPECT_EQ(columns.columns[0].width + columns.columns[1].width, kInch);
    EXPECT_EQ(columns.columns[0].gutter, kInch / 10);
}

TEST_F(RulerTextEditing, TheCornerStepsLeftRightCentreDecimal) {
    // SetUp leaves 4 here; starting from 1 lets four clicks walk the whole cycle and come back.
    Data().defaultTabKind = 1;
    for (int expected : {2, 4, 3, 1}) {
        Send(m_ruler.Corner(), WM_LBUTTONDOWN, MK_LBUTTON, 5, 5);
        Send(m_ruler.Corner(), WM_LBUTTONUP, 0, 5, 5);
        EXPECT_EQ(Data().defaultTabKind, expected);
    }
}
