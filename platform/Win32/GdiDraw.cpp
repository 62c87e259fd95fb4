/*
 * Draws shapes, lines and pixels on the bitmap selected into a context, and keeps the context's
 * drawing state, origins and clip. Shape calls resolve the handle, convert logical points to
 * device points and pass a small cairo routine to Paint, which applies the drawable area and the
 * raster operation. Single pixels bypass Paint and use the pixel array, so cairo is flushed before
 * a read and told of a write. The clip is held in device units, so moving an origin later does not
 * move it.
 */
#include "Win32/Gdi.h"
#include "Win32/GdiInternal.h"

#include <algorithm>
#include <cmath>

namespace GdiDetail {

// With a window origin of 100 and a viewport origin of 10, logical 120 becomes device 30. DPtoLP
// is the inverse and has to change along with this.
POINT ToDevice(const Context& dc, POINT p) {
    return {p.x - dc.windowOrg.x + dc.viewportOrg.x, p.y - dc.windowOrg.y + dc.viewportOrg.y};
}

// The bitmap's bounds cut by the clip, right and bottom exclusive. The clip may reach past the
// bitmap, so the direct pixel loops rely on this cut to stay inside the array. With no bitmap or
// no overlap the result is empty, never inverted.
RECT DrawableArea(const Context& dc) {
    RECT area{0, 0, dc.bitmap ? dc.bitmap->width : 0, dc.bitmap ? dc.bitmap->height : 0};
    if (dc.clip) {
        area.left = std::max(area.left, dc.clip->left);
        area.top = std::max(area.top, dc.clip->top);
        area.right = std::min(area.right, dc.clip->right);
        area.bottom = std::min(area.bottom, dc.clip->bottom);
    }
    if (area.right < area.left) area.right = area.left;
    if (area.bottom < area.top) area.bottom = area.top;
    return area;
}

namespace {
// The result of a binary raster operation, bit by bit, from its truth table.
uint32_t Rop2(int mode, uint32_t pen, uint32_t dst) {
    // Modes run from 1 to 16, so the mode less one is a four-bit table with a bit for each pairing
    // of pen and destination. R2_XORPEN is 7 and gives 6: the two cases where exactly one of them
    // is set.
    const unsigned table = unsigned(mode - 1) & 0xF;
    uint32_t r = 0;
    if (table & 1) r |= ~pen & ~dst;
    if (table & 2) r |= ~pen & dst;
    if (table & 4) r |= pen & ~dst;
    if (table & 8) r |= pen & dst;
    return r;
}

// A COLORREF has red in its low byte and a pixel has it in bits 16 to 23, so red and blue change
// places: 0x0000FF becomes 0xFFFF0000.
uint32_t PixelOf(COLORREF c) { return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c); }

void Prepare(cairo_t* cr, const RECT& area) {
    cairo_rectangle(cr, area.left, area.top, area.right - area.left, area.bottom - area.top);
    cairo_clip(cr);
    // Without antialiasing a pixel is either painted whole or left, which the pixel-exact shapes
    // below count on.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
}
}  // namespace

// Runs draw under the context's clip and raster operation. The callback adds a path and fills or
// strokes it; it may be given the bitmap or a mask, so it should not depend on which surface it
// draws on.
void Paint(Context& dc, COLORREF colour, const std::function<void(cairo_t*)>& draw) {
    if (!dc.bitmap || dc.rop2 == R2_NOP) return;
    const RECT area = DrawableArea(dc);
    if (area.right <= area.left || area.bottom <= area.top) return;
    Bitmap& b = *dc.bitmap;
    // Blits and SetPixel write straight into the pixel memory, so cairo is told not to trust what
    // it has cached.
    cairo_surface_mark_dirty(b.surface);
    if (dc.rop2 == R2_COPYPEN) {
        cairo_t* cr = cairo_create(b.surface);
        Prepare(cr, area);
        cairo_set_source_rgb(cr, GetRValue(colour) / 255.0, GetGValue(colour) / 255.0, GetBValue(colour) / 255.0);
        draw(cr);
        cairo_destroy(cr);
        cairo_surface_flush(b.surface);
        return;
    }
    // Other operations combine bits: draw a coverage mask, then apply the
    // operation to every covered pixel.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, b.width, b.height);
    // The mask is as large as the bitmap, so the same device coordinates fit both.
    cairo_t* cr = cairo_create(mask);
    Prepare(cr, area);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(mask);
    const unsigned char* m = cairo_image_surface_get_data(mask);
    // Mask rows may be padded and are stepped by cairo's stride, while bitmap rows are exactly
    // width pixels long.
    const int stride = cairo_image_surface_get_stride(mask);
    const uint32_t pen = PixelOf(colour);
    // Working from the mask combines each pixel once per call, even where a shape crosses itself;
    // a second XOR there would undo the first.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (m[size_t(y) * size_t(stride) + size_t(x)] >= 128) {
                uint32_t& px = b.pixels[size_t(y) * size_t(b.width) + size_t(x)];
                // The operation runs over the top byte too, so that byte is masked off and set to
                // 0xFF again. XOR of two 0xFF bytes would leave 0.
                px = 0xFF000000u | (Rop2(dc.rop2, pen, px) & 0x00FFFFFFu);
            }
    cairo_surface_destroy(mask);
}

}  // namespace GdiDetail

using namespace GdiDetail;

namespace {
// Looks the handle up and runs f on its context, or returns the failure value for a bad handle.
// The cast to R lets a lambda that returns int serve a call with another result type.
template <class R, class F>
R WithContext(HDC dc, R failed, F f) {
    Context* c = ContextOf(dc);
    return c ? R(f(*c)) : failed;
}

// Butt caps stop a stroke exactly at its ends, as the half-pixel steps in AddSegment require. A
// width of 0 draws as 1. Dash lengths are in pixels and do not grow with the pen's width.
void SetStrokeOf(cairo_t* cr, const Pen& pen) {
    cairo_set_line_width(cr, std::max(1, pen.width));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    static const double dash[] = {6, 2};
    static const double dot[] = {1, 1};
    static const double dashDot[] = {6, 2, 1, 2};
    switch (pen.style) {
    case PS_DASH: cairo_set_dash(cr, dash, 2, 0); break;
    case PS_DOT: cairo_set_dash(cr, dot, 2, 0); break;
    case PS_DASHDOT: cairo_set_dash(cr, dashDot, 4, 0); break;
    default: break;
    }
}

bool Draws(const Pen* pen) { return pen && pen->style != PS_NULL; }
bool Draws(const Brush* brush) { return brush && !brush->null; }

// Strokes from a to b so that the pixels from a up to, not including, b are
// covered: the line runs through pixel centres and starts half a pixel back.
void AddSegment(cairo_t* cr, POINT a, POINT b, bool first) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    // Two equal points give no direction, and the division below would be by zero.
    if (len == 0) return;
    // From (2, 5) to (6, 5) the half step is (0.5, 0): the stroke runs from x 2.0 to 6.0 at y 5.5
    // and covers pixels 2 to 5, leaving out 6.
    const double ux = dx / len * 0.5, uy = dy / len * 0.5;
    if (first) cairo_move_to(cr, a.x + 0.5 - ux, a.y + 0.5 - uy);
    cairo_line_to(cr, b.x + 0.5 - ux, b.y + 0.5 - uy);
}
}  // namespace

int SetROP2(HDC dc, int mode) {
    return WithContext(dc, 0, [mode](Context& c) {
        // An unknown mode returns 0 and leaves the old one in force.
        if (mode < R2_BLACK || mode > R2_WHITE) return 0;
        return std::exchange(c.rop2, mode);
    });
}
int GetROP2(HDC dc) { return WithContext(dc, 0, [](Context& c) { return c.rop2; }); }
COLORREF SetTextColor(HDC dc, COLORREF v) {
    // Keeping 24 bits means a stored colour can never equal CLR_INVALID, the failure value.
    return WithContext(dc, CLR_INVALID, [v](Context& c) { return std::exchange(c.textColour, v & 0xFFFFFF); });
}
COLORREF GetTextColor(HDC dc) { return WithContext(dc, CLR_INVALID, [](Context& c) { return c.textColour; }); }
COLORREF SetBkColor(HDC dc, COLORREF v) {
    return WithContext(dc, CLR_INVALID, [v](Context& c) { return std::exchange(c.bkColour, v & 0xFFFFFF); });
}
COLORREF GetBkColor(HDC dc) { return WithContext(dc, CLR_INVALID, [](Context& c) { return c.bkColour; }); }
int SetBkMode(HDC dc, int mode) {
    return WithContext(dc, 0, [mode](Context& c) {
        if (mode != TRANSPARENT && mode != OPAQUE) return 0;
        return std::exchange(c.bkMode, mode);
    });
}
int GetBkMode(HDC dc) { return WithContext(dc, 0, [](Context& c) { return c.bkMode; }); }
int SetStretchBltMode(HDC dc, int mode) {
    // Stored without a check: StretchBlt smooths for HALFTONE and takes the nearest pixel for any
    // other value.
    return WithContext(dc, 0, [mode](Context& c) { return std::exchange(c.stretchMode, mode); });
}
int GetMapMode(HDC dc) { return WithContext(dc, 0, [](Context&) { return MM_TEXT; }); }

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous) {
    return WithContext(dc, FALSE, [&](Context& c) {
        if (previous) *previous = c.viewportOrg;
        c.viewportOrg = {x, y};
        return TRUE;
    });
}
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous) {
    return WithContext(dc, FALSE, [&](Context& c) {
        if (previous) *previous = c.windowOrg;
        c.windowOrg = {x, y};
        return TRUE;
    });
}
BOOL LPtoDP(HDC dc, POINT* points, int count) {
    return WithContext(dc, FALSE, [&](Context& c) {
        if (!points || count < 0) return FALSE;
        for (int i = 0; i < count; ++i) points[i] = ToDevice(c, points[i]);
        return TRUE;
    });
}
BOOL DPtoLP(HDC dc, POINT* points, int count) {
    return WithContext(dc, FALSE, [&](Context& c) {
        if (!points || count < 0) return FALSE;
        for (int i = 0; i < count; ++i)
            points[i] = {points[i].x - c.viewportOrg.x + c.windowOrg.x, points[i].y - c.viewportOrg.y + c.windowOrg.y};
        return TRUE;
    });
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    return WithContext(dc, ERROR, [&](Context& c) {
        const POINT a = ToDevice(c, {left, top}), b = ToDevice(c, {right, bottom});
        RECT now = c.clip.value_or(RECT{0, 0, c.bitmap->width, c.bitmap->height});
        RECT r{std::max(now.left, a.x), std::max(now.top, a.y), std::min(now.right, b.x), std::min(now.bottom, b.y)};
        // Rectangles that do not meet leave an empty clip instead of an inverted one. This call
        // can only shrink the clip; SelectClipRgn is what widens or removes it.
        if (r.right < r.left) r.right = r.left;
        if (r.bottom < r.top) r.bottom = r.top;
        c.clip = r;
        return (r.right > r.left && r.bottom > r.top) ? SIMPLEREGION : NULLREGION;
    });
}

int SelectClipRgn(HDC dc, HRGN region) {
    return WithContext(dc, ERROR, [&](Context& c) {
        if (!region) {
            c.clip.reset();
            return SIMPLEREGION;
        }
        auto* r = As<Region>(region, Kind::Region);
        if (!r) return ERROR;
        // The box replaces the old clip and is taken as device units, without the origins. It is
        // copied, so the region may be deleted afterwards.
        c.clip = r->box;
        return (r->box.right > r->box.left && r->box.bottom > r->box.top) ? SIMPLEREGION : NULLREGION;
    });
}

int GetClipBox(HDC dc, RECT* box) {
    return WithContext(dc, ERROR, [&](Context& c) {
        if (!box) return ERROR;
        const RECT area = DrawableArea(c);
        POINT pts[2] = {{area.left, area.top}, {area.right, area.bottom}};
        // Only the points go back to logical units; area stays in device units for the empty test.
        DPtoLP(dc, pts, 2);
        *box = {pts[0].x, pts[0].y, pts[1].x, pts[1].y};
        return (area.right > area.left && area.bottom > area.top) ? SIMPLEREGION : NULLREGION;
    });
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brushHandle) {
    Context* c = ContextOf(dc);
    auto* brush = As<Brush>(brushHandle, Kind::Brush);
    if (!c || !rect || !brush) return 0;
    // A null brush or an empty rectangle counts as success with nothing drawn; 0 is kept for bad
    // arguments.
    if (brush->null) return 1;
    const POINT a = ToDevice(*c, {rect->left, rect->top}), b = ToDevice(*c, {rect->right, rect->bottom});
    if (b.x <= a.x || b.y <= a.y) return 1;
    // FillRect copies the brush whatever the raster operation.
    const int rop = std::exchange(c->rop2, R2_COPYPEN);
    Paint(*c, brush->colour, [&](cairo_t* cr) {
        cairo_rectangle(cr, a.x, a.y, b.x - a.x, b.y - a.y);
        cairo_fill(cr);
    });
    c->rop2 = rop;
    return 1;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    Context* c = ContextOf(dc);
    if (!c) return FALSE;
    POINT a = ToDevice(*c, {left, top}), b = ToDevice(*c, {right, bottom});
    // Any two opposite corners will do, since they are put in order here.
    if (a.x > b.x) std::swap(a.x, b.x);
    if (a.y > b.y) std::swap(a.y, b.y);
    // The interior leaves out the last column and row; a pen outlines the
    // whole rectangle up to them.
    if (Draws(c->brush) && b.x - 1 > a.x && b.y - 1 > a.y)
        Paint(*c, c->brush->colour, [&](cairo_t* cr) {
            cairo_rectangle(cr, a.x, a.y, b.x - 1 - a.x, b.y - 1 - a.y);
            cairo_fill(cr);
        });
    if (Draws(c->pen) && b.x > a.x && b.y > a.y)
        Paint(*c, c->pen->colour, [&](cairo_t* cr) {
            SetStrokeOf(cr, *c->pen);
            // Corners 0 and 10 with a pen one pixel wide stroke from 0.5 to 9.5 and cover columns
            // 0 and 9. The fill before it covers 0 to 8, so the outline has to come second to lie
            // on top.
            cairo_rectangle(cr, a.x + 0.5, a.y + 0.5, b.x - 1 - a.x, b.y - 1 - a.y);
            cairo_stroke(cr);
        });
    return TRUE;
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
    return WithContext(dc, FALSE, [&](Context& c) {
        if (previous) *previous = c.current;
        // Kept in logical units and converted when a line is drawn, so an origin moved in between
        // shifts the line's start too.
        c.current = {x, y};
        return TRUE;
    });
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
    Context* c = ContextOf(dc);
    if (!c || !points || count < 2) return FALSE;
    if (Draws(c->pen)) {
        std::vector<POINT> device(points, points + count);
        for (POINT& p : device) p = ToDevice(*c, p);
        Paint(*c, c->pen->colour, [&](cairo_t* cr) {
            SetStrokeOf(cr, *c->pen);
            // A solid line a pixel wide covers each segment's own pixels and
            // nothing more: its segments are not joined (joins of the
            // half-pixel offsets would stick out where a line turns back).
            const bool separate = c->pen->style == PS_SOLID && c->pen->width <= 1;
            bool first = true;
            for (int i = 1; i < count; ++i) {
                // Skipped before first is cleared: otherwise a repeated opening point would use up
                // the move, and the next segment would have no start.
                if (device[i].x == device[i - 1].x && device[i].y == device[i - 1].y) continue;
                AddSegment(cr, device[i - 1], device[i], first || separate);
                first = false;
            }
            // One stroke for the whole path lets a dash pattern run on around the corners of
            // joined segments.
            cairo_stroke(cr);
        });
    }
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    Context* c = ContextOf(dc);
    if (!c) return FALSE;
    const POINT line[2] = {c->current, {x, y}};
    Polyline(dc, line, 2);
    // The current point moves even when nothing shows, as with a null pen or a line outside the
    // clip. Polyline itself leaves it alone.
    c->current = {x, y};
    return TRUE;
}

COLORREF GetPixel(HDC dc, int x, int y) {
    Context* c = ContextOf(dc);
    if (!c || !c->bitmap) return CLR_INVALID;
    const POINT p = ToDevice(*c, {x, y});
    // Reading ignores the clip and fails only off the bitmap, whereas SetPixel refuses clipped
    // points as well.
    if (p.x < 0 || p.y < 0 || p.x >= c->bitmap->width || p.y >= c->bitmap->height) return CLR_INVALID;
    cairo_surface_flush(c->bitmap->surface);
    const uint32_t px = c->bitmap->pixels[size_t(p.y) * size_t(c->bitmap->width) + size_t(p.x)];
    return RGB(BYTE(px >> 16), BYTE(px >> 8), BYTE(px));
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) {
    Context* c = ContextOf(dc);
    if (!c || !c->bitmap) return CLR_INVALID;
    const POINT p = ToDevice(*c, {x, y});
    const RECT area = DrawableArea(*c);
    if (p.x < area.left || p.y < area.top || p.x >= area.right || p.y >= area.bottom) return CLR_INVALID;
    // The colour is stored as it is, whatever raster operation the context has.
    c->bitmap->pixels[size_t(p.y) * size_t(c->bitmap->width) + size_t(p.x)] =
        0xFF000000u | (uint32_t(GetRValue(colour)) << 16) | (uint32_t(GetGValue(colour)) << 8) | GetBValue(colour);
    cairo_surface_mark_dirty(c->bitmap->surface);
    return colour & 0xFFFFFF;
}
