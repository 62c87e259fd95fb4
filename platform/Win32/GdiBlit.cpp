/*
 * Copies and fills rectangles between device contexts, after turning logical points into device
 * points. BitBlt moves pixels row by row between the two pixel arrays and so does its own
 * clipping, while fills and scaled copies go through Paint and use the clipping there. A stretch
 * between equal sizes is handed to BitBlt.
 */
#include "Win32/Gdi.h"
#include "Win32/GdiInternal.h"

#include <algorithm>
#include <cstring>

using namespace GdiDetail;

namespace {
BOOL FillDestination(Context& dst, POINT at, int width, int height, COLORREF colour) {
    // Paint obeys the context's raster operation, which would mix the colour with what is there
    // or, for R2_NOP, draw nothing. Copy mode is set for this one call and the old mode put back
    // after it.
    const int rop = std::exchange(dst.rop2, R2_COPYPEN);
    Paint(dst, colour, [&](cairo_t* cr) {
        cairo_rectangle(cr, at.x, at.y, width, height);
        cairo_fill(cr);
    });
    dst.rop2 = rop;
    return TRUE;
}
}  // namespace

BOOL BitBlt(HDC dstDc, int x, int y, int width, int height, HDC srcDc, int srcX, int srcY, DWORD rop) {
    Context* dst = ContextOf(dstDc);
    if (!dst || !dst->bitmap || width < 0 || height < 0) return FALSE;
    const POINT at = ToDevice(*dst, {x, y});
    switch (rop) {
    case BLACKNESS: return FillDestination(*dst, at, width, height, RGB(0, 0, 0));
    case WHITENESS: return FillDestination(*dst, at, width, height, RGB(255, 255, 255));
    case PATCOPY:
        if (!dst->brush || dst->brush->null) return TRUE;
        return FillDestination(*dst, at, width, height, dst->brush->colour);
    case SRCCOPY: break;
    default: return FALSE;
    }
    // Looked up only now, since the fills above need no source and accept a null one.
    Context* src = ContextOf(srcDc);
    if (!src || !src->bitmap) return FALSE;
    const POINT from = ToDevice(*src, {srcX, srcY});
    Bitmap& s = *src->bitmap;
    Bitmap& d = *dst->bitmap;
    // Cairo may hold drawing back, so both surfaces are flushed before their memory is used
    // directly.
    cairo_surface_flush(s.surface);
    cairo_surface_flush(d.surface);
    // Pixels are copied exactly; parts outside either bitmap or the clip are left.
    const RECT area = DrawableArea(*dst);
    // Each edge is the tightest of three: the destination rectangle, the drawable area and the
    // source bitmap's own edge in destination coordinates. With at.x 10, width 50, from.x -5 and a
    // source 20 wide, x0 is 15 and x1 is 35 if the area allows.
    const int x0 = std::max({at.x, int(area.left), at.x + (0 - from.x)});
    const int y0 = std::max({at.y, int(area.top), at.y + (0 - from.y)});
    const int x1 = std::min({at.x + width, int(area.right), at.x + (s.width - from.x)});
    const int y1 = std::min({at.y + height, int(area.bottom), at.y + (s.height - from.y)});
    if (x1 <= x0 || y1 <= y0) return TRUE;
    const size_t rowBytes = size_t(x1 - x0) * 4;
    // All rows are read before the first is written, so source and destination may overlap in one
    // bitmap.
    std::vector<uint32_t> rows(size_t(x1 - x0) * size_t(y1 - y0));
    for (int row = y0; row < y1; ++row)
        std::memcpy(&rows[size_t(row - y0) * size_t(x1 - x0)],
                    &s.pixels[size_t(row - at.y + from.y) * size_t(s.width) + size_t(x0 - at.x + from.x)], rowBytes);
    for (int row = y0; row < y1; ++row)
        std::memcpy(&d.pixels[size_t(row) * size_t(d.width) + size_t(x0)], &rows[size_t(row - y0) * size_t(x1 - x0)],
                    rowBytes);
    cairo_surface_mark_dirty(d.surface);
    return TRUE;
}

BOOL StretchBlt(HDC dstDc, int x, int y, int width, int height, HDC srcDc, int srcX, int srcY, int srcWidth,
                int srcHeight, DWORD rop) {
    Context* dst = ContextOf(dstDc);
    Context* src = ContextOf(srcDc);
    if (!dst || !src || !dst->bitmap || !src->bitmap || width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0)
        return FALSE;
    if (rop != SRCCOPY) return FALSE;
    if (width == srcWidth && height == srcHeight) return BitBlt(dstDc, x, y, width, height, srcDc, srcX, srcY, rop);
    const POINT at = ToDevice(*dst, {x, y});
    const POINT from = ToDevice(*src, {srcX, srcY});
    Bitmap& s = *src->bitmap;
    cairo_surface_flush(s.surface);
    // Sampling is limited to the source rectangle. With the pad mode below, smoothing at its edges
    // repeats the border pixels instead of blending in neighbours from outside it.
    cairo_surface_t* part = cairo_surface_create_for_rectangle(s.surface, from.x, from.y, srcWidth, srcHeight);
    const int rop2 = std::exchange(dst->rop2, R2_COPYPEN);
    const bool smooth = dst->stretchMode == HALFTONE;
    Paint(*dst, 0, [&](cairo_t* cr) {
        cairo_rectangle(cr, at.x, at.y, width, height);
        cairo_clip(cr);
        cairo_translate(cr, at.x, at.y);
        cairo_scale(cr, double(width) / srcWidth, double(height) / srcHeight);
        cairo_set_source_surface(cr, part, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
    });
    dst->rop2 = rop2;
    cairo_surface_destroy(part);
    return TRUE;
}
