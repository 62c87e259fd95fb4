/*
 * Draws through the ruler's drawing helpers on a context that holds a canvas, a device context or
 * neither, and checks pixels and returned values. What a canvas cannot remember, such as the
 * current point, background mode and text colour, lives in a RulerDrawState that the caller passes
 * along from call to call.
 */
#include <gtest/gtest.h>

#include "Framework/Frames/RulerDrawing.h"
#include "Skia/SkCanvas.h"
#include "Win32/Gdi.h"

namespace {

using namespace Framework;

TEST(RulerDrawing, ADottedPenOnACanvasDrawsFiveOnThreeOff) {
    SkBitmap bitmap;
    bitmap.allocN32Pixels(24, 3);
    SkCanvas canvas(bitmap);
    __CGIDC context;
    context.canvas = &canvas;
    RulerDrawState state;
    const RulerDraw::Pen previous =
        RulerDraw::SelectPen(&context, state, RulerDraw::DottedPen(&context, 0xFF000000));
    EXPECT_TRUE(previous.valid);  // none yet: the default pen
    EXPECT_EQ(previous.colour, 0xFF000000u);
    RulerDraw::LineTo(&context, state, 20, 1);  // no current point: nothing
    // Pixels 0 to 15 hold two whole periods of eight, five on and three off. The line's end, 16,
    // becomes the current point in the state.
    RulerDraw::Line(&context, state, 0, 1, 16, 1);
    std::string pattern;
    for (int x = 0; x < 16; ++x) pattern += bitmap.getColor(x, 1) == 0xFF000000 ? '#' : '.';
    EXPECT_EQ(pattern, "#####...#####...");
    EXPECT_EQ(state.x, 16);
}

TEST(RulerDrawing, TheStateKeepsWhatACanvasCannotAndAContextWithNeitherAnswersNone) {
    SkBitmap bitmap;
    bitmap.allocN32Pixels(4, 4);
    SkCanvas canvas(bitmap);
    __CGIDC context;
    context.canvas = &canvas;
    RulerDrawState state;
    // The setters answer the previous value: first -1, because a fresh state has no mode yet, then
    // the mode that this call stored.
    EXPECT_EQ(RulerDraw::SetBackgroundMode(&context, state, RulerDraw::kTransparent), -1);
    EXPECT_EQ(RulerDraw::SetBackgroundMode(&context, state, RulerDraw::kOpaque), RulerDraw::kTransparent);
    EXPECT_EQ(RulerDraw::SetTextColour(&context, state, 0xFF112233), 0x0FF00000u);
    EXPECT_EQ(state.textColour, 0xFF112233u);
    __CGIDC neither;
    EXPECT_FALSE(RulerDraw::CanDraw(&neither));
    EXPECT_EQ(RulerDraw::SetBackgroundMode(&neither, state, RulerDraw::kOpaque), -1);
    // A device context answers its own previous colour, with alpha 255.
    HDC dc = CreateCompatibleDC(nullptr);
    __CGIDC gdi;
    gdi.hdc = dc;
    SetBkColor(dc, RGB(1, 2, 3));
    EXPECT_EQ(RulerDraw::SetBackgroundColour(&gdi, state, 0xFF445566), 0xFF010203u);
    EXPECT_EQ(GetBkColor(dc), RGB(0x44, 0x55, 0x66));
    DeleteDC(dc);
}

}  // namespace
