/*
 * Measures and draws text with Pango, both for device contexts and for callers with their own
 * cairo context. The W functions check the handle, convert the text to UTF-8 and go on to Measure
 * or Draw; DrawTextW measures first, since alignment needs the size. MeasureTextLine and
 * DrawTextLine use a default font of a given height and need no device context. All of them build
 * their layout in MakeLayout, which keeps measured and drawn sizes in agreement.
 */
#include "Win32/Gdi.h"
#include "Math/Units.h"
#include "Win32/GdiInternal.h"
#include "Win32/TextLine.h"

#include <pango/pangocairo.h>

#include <algorithm>

using namespace GdiDetail;

namespace {
// A context without a selected font gets the defaults of Font: DejaVu Sans, 13 pixels, normal
// weight.
const Font& FontOf(const Context& c) {
    static const Font defaultFont;
    return c.font ? *c.font : defaultFont;
}

// Every measurement and every drawing of text goes through this one layout,
// with hinting off so that sizes and pixels do not depend on the display.
PangoLayout* MakeLayout(cairo_t* cr, const Font& font, const std::string& utf8) {
    // The caller owns the returned layout and releases it with g_object_unref.
    PangoLayout* layout = pango_cairo_create_layout(cr);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    PangoContext* context = pango_layout_get_context(layout);
    pango_cairo_context_set_font_options(context, options);
    pango_cairo_context_set_resolution(context, kScreenPixelsPerInch);
    // The layout must be told that its context changed, or it may go on using what it worked out
    // under the old options.
    pango_layout_context_changed(layout);
    cairo_font_options_destroy(options);

    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, font.face.c_str());
    // An absolute size is in device units, so the resolution does not scale it: 13 pixels become
    // 13 * 1024 = 13312 Pango units.
    pango_font_description_set_absolute_size(desc, double(font.pixelHeight) * PANGO_SCALE);
    pango_font_description_set_weight(desc, PangoWeight(std::clamp(font.weight, 100, 1000)));
    pango_font_description_set_style(desc, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout, utf8.c_str(), int(utf8.size()));
    return layout;
}

SIZE Measure(const Font& font, const std::string& utf8) {
    // Pango needs a cairo context to lay out text; nothing is drawn on this one-pixel surface, and
    // its size does not limit the result.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    PangoLayout* layout = MakeLayout(cr, font, utf8);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return {w, h};
}

// Paints the background box first when the mode is OPAQUE, then the glyphs over it. Both device,
// the top left corner of the text, and clip are in device units.
void Draw(Context& c, POINT device, const std::string& utf8, const RECT* clip) {
    const Font& font = FontOf(c);
    if (c.bkMode == OPAQUE) {
        const SIZE size = Measure(font, utf8);
        RECT box{device.x, device.y, device.x + size.cx, device.y + size.cy};
        // Paint applies the context's raster operation, which is for pens and brushes; text is
        // painted as a plain copy and the operation is put back afterwards.
        const int rop = std::exchange(c.rop2, R2_COPYPEN);
        Paint(c, c.bkColour, [&](cairo_t* cr) {
            if (clip) {
                cairo_rectangle(cr, clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top);
                // This narrows the clip Paint has already set; it cannot widen it.
                cairo_clip(cr);
            }
            cairo_rectangle(cr, box.left, box.top, size.cx, size.cy);
            cairo_fill(cr);
        });
        c.rop2 = rop;
    }
    const int rop = std::exchange(c.rop2, R2_COPYPEN);
    Paint(c, c.textColour, [&](cairo_t* cr) {
        if (clip) {
            cairo_rectangle(cr, clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top);
            cairo_clip(cr);
        }
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
        PangoLayout* layout = MakeLayout(cr, font, utf8);
        cairo_move_to(cr, device.x, device.y);
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
    });
    c.rop2 = rop;
}
}  // namespace

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, SIZE* size) {
    Context* c = ContextOf(dc);
    // A negative length is refused here and in TextOutW, while DrawTextW lets ToUtf8 read it as
    // NUL-terminated.
    if (!c || !text || !size || length < 0) return FALSE;
    *size = Measure(FontOf(*c), ToUtf8(text, length));
    return TRUE;
}

BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int length) {
    Context* c = ContextOf(dc);
    if (!c || !text || length < 0) return FALSE;
    if (length == 0) return TRUE;
    Draw(*c, ToDevice(*c, {x, y}), ToUtf8(text, length), nullptr);
    return TRUE;
}

int DrawTextW(HDC dc, LPCWSTR text, int length, RECT* rect, UINT format) {
    Context* c = ContextOf(dc);
    if (!c || !text || !rect) return 0;
    std::string utf8 = ToUtf8(text, length);
    // Line breaks would make Pango start a new line. Replacing single bytes is harmless in UTF-8,
    // where bytes below 0x80 do not occur inside longer sequences.
    if (format & DT_SINGLELINE) std::replace_if(utf8.begin(), utf8.end(), [](char ch) { return ch == '\n' || ch == '\r'; }, ' ');
    const SIZE size = Measure(FontOf(*c), utf8);
    // Only the right and bottom edges are changed, and nothing is drawn.
    if (format & DT_CALCRECT) {
        rect->right = rect->left + size.cx;
        rect->bottom = rect->top + size.cy;
        return size.cy;
    }
    int x = rect->left, y = rect->top;
    // With edges 10 and 110 and text 40 wide, x = 10 + (100 - 40) / 2 = 40. Text 140 wide starts
    // at -10 and overhangs both sides equally.
    if (format & DT_CENTER) x = rect->left + (rect->right - rect->left - size.cx) / 2;
    else if (format & DT_RIGHT) x = rect->right - size.cx;
    // Vertical alignment needs DT_SINGLELINE; otherwise text starts at the top.
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER)) y = rect->top + (rect->bottom - rect->top - size.cy) / 2;
    else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM)) y = rect->bottom - size.cy;
    const POINT a = ToDevice(*c, {rect->left, rect->top}), b = ToDevice(*c, {rect->right, rect->bottom});
    const RECT clip{a.x, a.y, b.x, b.y};
    Draw(*c, ToDevice(*c, {x, y}), utf8, (format & DT_NOCLIP) ? nullptr : &clip);
    return size.cy;
}

namespace {
Font InterfaceFont(int pixelHeight) {
    Font font;
    // Zero or a negative height keeps the default of 13 pixels.
    if (pixelHeight > 0) font.pixelHeight = pixelHeight;
    return font;
}
}  // namespace

SIZE MeasureTextLine(const QvoString& text, int pixelHeight) { return Measure(InterfaceFont(pixelHeight), text.ToUtf8()); }

// Draws the glyphs alone, without background or raster operation; x and y give the top left
// corner. The source colour stays set on cr afterwards.
void DrawTextLine(cairo_t* cr, double x, double y, const QvoString& text, COLORREF colour, int pixelHeight) {
    if (!cr) return;
    PangoLayout* layout = MakeLayout(cr, InterfaceFont(pixelHeight), text.ToUtf8());
    cairo_set_source_rgb(cr, GetRValue(colour) / 255.0, GetGValue(colour) / 255.0, GetBValue(colour) / 255.0);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}
