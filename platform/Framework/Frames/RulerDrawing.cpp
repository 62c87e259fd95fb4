/*
 * Draws the rulers' lines, pixels, text and images on a context that carries a Skia canvas, a GDI
 * device context or both. A canvas has no current pen, point or colours, so with one these live in
 * the caller's `RulerDrawState`, and a run of calls has to pass the same state; otherwise the
 * device context holds them. Lines and pixels go to the canvas first, level text to the device
 * context first. Turned text is rendered level in a scratch bitmap and copied pixel by pixel.
 */
#include "Framework/Frames/RulerDrawing.h"

#include <utility>
#include <vector>

#include "Skia/SkCanvas.h"
#include "Skia/SkPathEffect.h"
#include "Win32/Gdi.h"
#include "WindowSkin/WindowPainterDraw.h"
#include "WindowSkin/WindowSchemes.h"

namespace Framework::RulerDraw {

namespace {

// The same value as the colour defaults in `RulerDrawState`. `ToArgb` cannot return it, since its
// alpha is always 0xFF.
constexpr uint32_t kUnsetColour = 0x0FF00000;

// A COLORREF keeps red in its low byte, so red and blue change places: 0x00563412 becomes
// 0xFF123456.
uint32_t ToArgb(COLORREF colour) {
    return 0xFF000000u | (uint32_t(GetRValue(colour)) << 16) | (uint32_t(GetGValue(colour)) << 8) | GetBValue(colour);
}

// Only a context without a canvas needs a GDI handle; for a canvas the colour and style are
// enough. The caller owns the handle and releases it with `DeletePen`.
Pen MakePen(__CGIDC* dc, uint32_t argb, int style) {
    Pen pen;
    pen.colour = argb, pen.style = style, pen.valid = true;
    if (dc && !dc->hasSkCanvas() && dc->hasCgiHDC())
        pen.handle = CreatePen(style == 2 ? PS_DOT : PS_SOLID, 0, WindowPainter::ToColorRef(argb));
    return pen;
}

// The text level in a scratch bitmap of the background colour; the pixels
// that differ from it are the ink.
struct InkImage {
    // Both zero when nothing could be rendered; `pixels` is then empty.
    SIZE size{0, 0};
    // Row by row from the top: (x, y) is at y * size.cx + x.
    std::vector<COLORREF> pixels;
    COLORREF background = 0;
};

// The font has to be selected before measuring, as the extent sets the bitmap's size.
InkImage RenderText(HFONT font, const QvoString& text, COLORREF ink) {
    InkImage image;
    HDC scratch = CreateCompatibleDC(nullptr);
    if (!scratch) return image;
    HGDIOBJ oldFont = font ? SelectObject(scratch, font) : nullptr;
    GetTextExtentPoint32W(scratch, text.c_str(), int(text.GetLength()), &image.size);
    HBITMAP bitmap = image.size.cx > 0 && image.size.cy > 0
                         ? CreateCompatibleBitmap(scratch, image.size.cx, image.size.cy)
                         : nullptr;
    if (bitmap) {
        HGDIOBJ oldBitmap = SelectObject(scratch, bitmap);
        // Black under white ink and white under any other, so the ink colour is never the one
        // `TextOut` skips as background.
        image.background = ink == RGB(255, 255, 255) ? RGB(0, 0, 0) : RGB(255, 255, 255);
        HBRUSH brush = CreateSolidBrush(image.background);
        const RECT all{0, 0, image.size.cx, image.size.cy};
        FillRect(scratch, &all, brush);
        DeleteObject(brush);
        SetBkMode(scratch, TRANSPARENT);
        SetTextColor(scratch, ink);
        TextOutW(scratch, 0, 0, text.c_str(), int(text.GetLength()));
        image.pixels.resize(size_t(image.size.cx) * size_t(image.size.cy));
        for (int y = 0; y < image.size.cy; ++y)
            for (int x = 0; x < image.size.cx; ++x)
                image.pixels[size_t(y) * image.size.cx + x] = GetPixel(scratch, x, y);
        // GDI does not delete a bitmap that is still selected, so the old one goes back first.
        SelectObject(scratch, oldBitmap);
        DeleteObject(bitmap);
    } else {
        image.size = SIZE{0, 0};
    }
    if (oldFont) SelectObject(scratch, oldFont);
    DeleteDC(scratch);
    return image;
}

}  // namespace

bool CanDraw(const __CGIDC* dc) { return dc && (dc->hasSkCanvas() || dc->hasCgiHDC()); }

Pen SolidPen(__CGIDC* dc, uint32_t argb) { return MakePen(dc, argb, 0); }
Pen DottedPen(__CGIDC* dc, uint32_t argb) { return MakePen(dc, argb, 2); }

// On a canvas the pen is copied into the state, and the answer is valid even the first time, so
// `ScopedPen` has something to restore. On a device context a pen without a handle selects nothing
// and the answer stays invalid.
Pen SelectPen(__CGIDC* dc, RulerDrawState& state, const Pen& pen) {
    Pen previous;
    if (!dc) return previous;
    if (dc->hasSkCanvas()) {
        previous.colour = 0xFF000000u;  // the default pen: solid black
        if (state.penValid) {
            previous.colour = state.penColour, previous.style = state.penStyle, previous.width = state.penWidth;
        }
        previous.valid = true;  // a default pen stands for "none yet"
        state.penColour = pen.colour, state.penStyle = pen.style, state.penWidth = pen.width;
        state.penValid = pen.valid;
        return previous;
    }
    if (dc->hasCgiHDC() && pen.handle) {
        previous.handle = static_cast<HPEN>(SelectObject(dc->getCgiHDC(), pen.handle));
        previous.valid = previous.handle != nullptr;
    }
    return previous;
}

// The pen must no longer be selected. Clearing it makes a second call harmless.
void DeletePen(Pen& pen) {
    if (pen.handle) DeleteObject(pen.handle);
    pen = Pen{};
}

// With both surfaces only the state changes, and the previous colour comes from it.
uint32_t SetBackgroundColour(__CGIDC* dc, RulerDrawState& state, uint32_t argb) {
    if (dc && dc->hasSkCanvas()) return std::exchange(state.backgroundColour, argb);
    if (dc && dc->hasCgiHDC()) return ToArgb(SetBkColor(dc->getCgiHDC(), WindowPainter::ToColorRef(argb)));
    return kUnsetColour;
}

uint32_t SetTextColour(__CGIDC* dc, RulerDrawState& state, uint32_t argb) {
    uint32_t previous = kUnsetColour;
    if (dc && dc->hasSkCanvas()) previous = std::exchange(state.textColour, argb);
    // Text goes to the device context in either case.
    if (dc && dc->hasCgiHDC()) {
        const COLORREF old = SetTextColor(dc->getCgiHDC(), WindowPainter::ToColorRef(argb));
        if (!dc->hasSkCanvas()) previous = ToArgb(old);
    }
    return previous;
}

// -1 means that no mode is known: there is no surface, or the canvas state has not been given one.
int SetBackgroundMode(__CGIDC* dc, RulerDrawState& state, int mode) {
    int previous = -1;
    if (dc && dc->hasSkCanvas()) previous = std::exchange(state.backgroundMode, mode);
    if (dc && dc->hasCgiHDC()) {
        const int old = SetBkMode(dc->getCgiHDC(), mode);
        if (!dc->hasSkCanvas()) previous = old;
    }
    return previous;
}

void MoveTo(__CGIDC* dc, RulerDrawState& state, int x, int y) {
    if (!dc) return;
    if (dc->hasSkCanvas()) {
        state.x = x, state.y = y, state.pointValid = true;
    } else if (dc->hasCgiHDC()) {
        ::MoveToEx(dc->getCgiHDC(), x, y, nullptr);
    }
}

// The end becomes the current point, so calls chain: MoveTo(10, 0), LineTo(10, 5), LineTo(20, 5)
// gives two segments. On a canvas without a current point the call only records one.
void LineTo(__CGIDC* dc, RulerDrawState& state, int x, int y) {
    if (!dc) return;
    if (SkCanvas* canvas = dc->getSkCanvas()) {
        if (state.pointValid) {
            SkPaint paint(state.penValid ? state.penColour : 0xFF000000u);
            paint.setStyle(SkPaint::kStroke_Style);
            if (state.penValid && state.penStyle == 2) {
                // Five units drawn, three skipped, from the start of each segment: a line of 16
                // shows 0 to 5 and 8 to 13.
                static constexpr SkScalar kDash[] = {5, 3};
                paint.setPathEffect(SkDashPathEffect::Make(kDash, 2, 0));
            }
            canvas->drawLine(SkScalar(state.x), SkScalar(state.y), SkScalar(x), SkScalar(y), paint);
        }
        state.x = x, state.y = y, state.pointValid = true;
    } else if (dc->hasCgiHDC()) {
        ::LineTo(dc->getCgiHDC(), x, y);
    }
}

void Line(__CGIDC* dc, RulerDrawState& state, int x0, int y0, int x1, int y1) {
    MoveTo(dc, state, x0, y0);
    LineTo(dc, state, x1, y1);
}

// The rectangle's right and bottom edges are exclusive, so it covers one pixel. The pen and
// current point play no part.
void SetPixelAt(__CGIDC* dc, int x, int y, uint32_t argb) {
    if (!dc) return;
    if (SkCanvas* canvas = dc->getSkCanvas())
        canvas->drawIRect(SkIRect::MakeLTRB(x, y, x + 1, y + 1), SkPaint(argb));
    else if (dc->hasCgiHDC())
        ::SetPixel(dc->getCgiHDC(), x, y, WindowPainter::ToColorRef(argb));
}

// Without a canvas the font already selected in the device context measures and `font` is ignored;
// with one, `font` is selected in a scratch context.
SIZE TextExtent(__CGIDC* dc, HFONT font, const QvoString& text, bool vertical) {
    SIZE size{0, 0};
    if (!CanDraw(dc) || text.IsEmpty()) return size;
    if (!dc->hasSkCanvas()) {
        ::GetTextExtentPoint32W(dc->getCgiHDC(), text.c_str(), int(text.GetLength()), &size);
    } else {
        // The text measurer: a scratch context with the font.
        HDC scratch = CreateCompatibleDC(nullptr);
        HGDIOBJ old = font && scratch ? SelectObject(scratch, font) : nullptr;
        if (scratch) ::GetTextExtentPoint32W(scratch, text.c_str(), int(text.GetLength()), &size);
        if (old) SelectObject(scratch, old);
        if (scratch) DeleteDC(scratch);
    }
    // Turned text of 40 by 12 takes up 12 by 40.
    if (vertical) std::swap(size.cx, size.cy);
    return size;
}

// `font` counts only when there is no device context, or it reports no current font. Upward text
// starts at (x, y) and runs towards smaller y, with its rows going right.
void TextOut(__CGIDC* dc, RulerDrawState& state, HFONT font, int x, int y, const QvoString& text, bool upward) {
    if (!CanDraw(dc) || text.IsEmpty()) return;
    if (dc->hasCgiHDC() && !upward) {
        ::TextOutW(dc->getCgiHDC(), x, y, text.c_str(), int(text.GetLength()));
        return;
    }
    // Turned text, and text on a canvas without a device context: the ink
    // of the level text, copied across pixel by pixel.
    HDC hdc = dc->getCgiHDC();
    const COLORREF ink =
        hdc ? GetTextColor(hdc)
            : WindowPainter::ToColorRef(state.textColour == kUnsetColour ? 0xFF000000u : state.textColour);
    HFONT current = hdc ? static_cast<HFONT>(GetCurrentObject(hdc, OBJ_FONT)) : nullptr;
    const InkImage image = RenderText(current ? current : font, text, ink);
    if (image.size.cx <= 0) return;
    // A quarter turn anticlockwise: level column 3, row 2 lands at (x + 2, y - 3).
    auto place = [&](int column, int row) { return upward ? POINT{x + row, y - column} : POINT{x + column, y + row}; };
    if (hdc) {
        for (int row = 0; row < image.size.cy; ++row)
            for (int column = 0; column < image.size.cx; ++column) {
                const COLORREF c = image.pixels[size_t(row) * image.size.cx + column];
                // Skipping the background leaves what is already drawn between the letters.
                if (c == image.background) continue;
                const POINT p = place(column, row);
                ::SetPixel(hdc, p.x, p.y, c);
            }
        return;
    }
    SkCanvas* canvas = dc->getSkCanvas();
    const int width = upward ? image.size.cy : image.size.cx, height = upward ? image.size.cx : image.size.cy;
    SkBitmap inkBitmap;
    if (!inkBitmap.tryAllocN32Pixels(width, height)) return;
    // The top-left of the area covered. For upward text 30 wide at y = 100 it is 71, so columns 0
    // to 29 fill bitmap rows 29 to 0; without the + 1, column 0 would fall one row past the end.
    const POINT origin = upward ? POINT{x, y - image.size.cx + 1} : POINT{x, y};
    for (int row = 0; row < image.size.cy; ++row)
        for (int column = 0; column < image.size.cx; ++column) {
            const COLORREF c = image.pixels[size_t(row) * image.size.cx + column];
            if (c == image.background) continue;
            const POINT p = place(column, row);
            *inkBitmap.getAddr32(p.x - origin.x, p.y - origin.y) = SkPremultiplyColor(ToArgb(c));
        }
    canvas->drawBitmap(inkBitmap, SkScalar(origin.x), SkScalar(origin.y));
}

bool DrawImage(__CGIDC* dc, HIMAGELIST list, int index, int x, int y, uint32_t backgroundArgb) {
    if (!list) return false;
    // The colour stays set on the list after the call.
    ImageList_SetBkColor(list, WindowPainter::ToColorRef(backgroundArgb));
    return WWindowPainter::DrawImage(dc, list, index, x, y);
}

// Takes over the pen and its handle. If nothing was selected, `m_selected` stays false and the
// destructor restores nothing.
ScopedPen::ScopedPen(__CGIDC* dc, RulerDrawState& state, Pen pen) : m_dc(dc), m_state(state), m_pen(pen) {
    m_previous = SelectPen(dc, state, m_pen);
    m_selected = m_previous.valid;
}

ScopedPen::~ScopedPen() {
    // Restoring comes first, because a GDI pen must not be deleted while selected. Nested scopes
    // thus return to the outer pen.
    if (m_selected) SelectPen(m_dc, m_state, m_previous);
    DeletePen(m_pen);
}

}  // namespace Framework::RulerDraw
