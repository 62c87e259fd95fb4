/*
 * Converts logical shapes to device points and passes them through Emit, which adds their extent
 * to the drawn bounds before the subclass's PutShape sees them. Text is measured first, its box is
 * filled through the same route, and PutText then draws the characters. The bounds are gathered in
 * the base class, so a surface that only measures reports the same area as one that paints, and
 * clipping does not shrink it. The raster surface paints with cairo directly into the image's
 * memory; without a cairo context its Put methods do nothing.
 */
#include "TransientDraw/Surface.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "Raster/RIPImage.h"
#include "Skia/SkBitmap.h"
#include "Win32/TextLine.h"

namespace Transient {

namespace {
// Arcs become polylines of this many segments per full turn.
constexpr int kArcSegmentsPerTurn = 72;
}  // namespace

void SurfaceBase::Emit(const std::vector<POINT>& points, bool closed, bool fill) {
    if (points.empty()) return;
    const bool stroke = !m_pen.IsNull();
    // With neither a visible pen nor a visible fill, the bounds must stay as they are, or areas
    // where nothing was drawn would be repainted.
    if (!stroke && !(fill && !m_brush.IsNull())) return;
    RECT box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const POINT& p : points) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    // The pen's half width and a pixel of rounding on every side.
    const LONG grow = (stroke ? m_pen.GetWidth() / 2 : 0) + 1;
    // Right and bottom are exclusive, hence the extra 1. A pen 3 wide gives grow = 1 + 1 = 2, so a
    // single point at (10, 10) covers 8 to 13 on both axes.
    m_drawn = Union(m_drawn, RECT{box.left - grow, box.top - grow, box.right + grow + 1, box.bottom + grow + 1});
    PutShape(points, closed, fill);
}

void SurfaceBase::DrawPolyline(const std::vector<LPoint>& points) {
    std::vector<POINT> device;
    device.reserve(points.size());
    for (const LPoint& p : points) device.push_back(LogicalToDevice(p));
    Emit(device, false, false);
}

void SurfaceBase::DrawPolygon(const std::vector<LPoint>& points) {
    std::vector<POINT> device;
    device.reserve(points.size());
    for (const LPoint& p : points) device.push_back(LogicalToDevice(p));
    Emit(device, true, true);
}

void SurfaceBase::DrawRectangle(LPoint a, LPoint b) { DrawPolygon({a, {b.x, a.y}, b, {a.x, b.y}}); }

void SurfaceBase::DrawArc(LPoint centre, double radius, double startAngle, double sweepAngle) {
    // A quarter turn gives 72 / 4 = 18 segments. The absolute value admits negative sweeps, and
    // the minimum of 1 avoids dividing by zero below when the sweep is 0.
    const int segments =
        std::max(1, int(std::ceil(std::fabs(sweepAngle) / (2 * M_PI) * kArcSegmentsPerTurn)));
    std::vector<LPoint> points;
    // The end is inclusive: n segments need n + 1 points, the last one at the end angle.
    for (int i = 0; i <= segments; ++i) {
        const double angle = startAngle + sweepAngle * i / segments;
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    DrawPolyline(points);
}

void SurfaceBase::DrawDeviceText(POINT at, const QvoString& text, int pixelHeight, int margin) {
    if (text.IsEmpty() || pixelHeight < 0) return;
    const SIZE size = MeasureTextLine(text, pixelHeight);
    // The margin counts on both sides: text measuring 40 by 12 with a margin of 5 gets a box of 50
    // by 22.
    const RECT box{at.x, at.y, at.x + size.cx + 2 * margin, at.y + size.cy + 2 * margin};
    const CPenStyle pen = m_pen;
    // The box is filled without an outline. The caller's pen has to be back before PutText, which
    // takes the text colour from it.
    m_pen = CPenStyle::Null();
    DrawDeviceRectangle(box);
    m_pen = pen;
    // Emit records nothing when the brush is null, so the box is added here to keep the text
    // itself inside the bounds.
    m_drawn = Union(m_drawn, box);
    PutText(POINT{at.x + margin, at.y + margin}, text, pixelHeight);
}

void SurfaceBase::DrawDeviceRectangle(const RECT& r) {
    Emit({{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}, true, true);
}

RasterSurface::RasterSurface(RIPImage* pixels, const Matrix& lpToDp, const RECT* clip) : SurfaceBase(lpToDp) {
    if (!pixels) return;
    m_pixels = RIPGetBitmap(pixels);
    const SkBitmap& bitmap = m_pixels;
    if (bitmap.isNull() || bitmap.empty()) return;
    m_surface = cairo_image_surface_create_for_data(static_cast<unsigned char*>(bitmap.getPixels()),
                                                    CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(),
                                                    int(bitmap.rowBytes()));
    // On failure cairo returns a surface in an error state, not null. Dropping it here leaves
    // m_cairo null, which is what IsValid and the Put methods test.
    if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(m_surface);
        m_surface = nullptr;
        return;
    }
    m_cairo = cairo_create(m_surface);
    cairo_set_antialias(m_cairo, CAIRO_ANTIALIAS_NONE);
    if (clip) {
        cairo_rectangle(m_cairo, clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top);
        cairo_clip(m_cairo);
    }
}

RasterSurface::~RasterSurface() {
    // The context refers to the surface, so it goes first. The flush then completes any pending
    // drawing into the shared pixels.
    if (m_cairo) cairo_destroy(m_cairo);
    if (m_surface) {
        cairo_surface_flush(m_surface);
        cairo_surface_destroy(m_surface);
    }
}

void RasterSurface::PutShape(const std::vector<POINT>& points, bool closed, bool fill) {
    if (!m_cairo) return;
    cairo_t* cr = m_cairo;
    auto source = [cr](COLORREF c, uint8_t alpha) {
        cairo_set_source_rgba(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0, alpha / 255.0);
    };
    const CPenStyle& pen = GetPen();
    // Odd widths sit on pixel centres so that unsmoothed strokes cover whole pixels.
    const double offset = pen.GetWidth() % 2 == 1 ? 0.5 : 0.0;
    cairo_new_path(cr);
    for (size_t i = 0; i < points.size(); ++i) {
        const double x = points[i].x + offset, y = points[i].y + offset;
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    if (points.size() == 1) cairo_line_to(cr, points[0].x + offset, points[0].y + offset);
    if (closed) cairo_close_path(cr);
    if (fill && !GetBrush().IsNull()) {
        source(GetBrush().GetColor(), GetBrush().GetAlpha());
        // The path is kept because the outline may still have to be stroked along it, on top of
        // the fill.
        cairo_fill_preserve(cr);
    }
    if (!pen.IsNull()) {
        source(pen.GetColor(), pen.GetAlpha());
        cairo_set_line_width(cr, pen.GetWidth());
        // Square caps lengthen an open line by half its width at each end; a closed path has no
        // ends to extend.
        cairo_set_line_cap(cr, closed ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_SQUARE);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        const DashPattern& dashes = pen.GetDashes();
        double lengths[4];
        for (int i = 0; i < dashes.count; ++i) lengths[i] = dashes.lengths[size_t(i)];
        // Set for every stroke because the context remembers the previous pattern; a count of 0
        // turns dashing off.
        cairo_set_dash(cr, dashes.count ? lengths : nullptr, dashes.count, 0);
        // Dashes with square caps would run into their gaps.
        if (dashes.count) cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_stroke(cr);
    }
    // After a fill without a stroke the path is still there, so it is dropped here.
    cairo_new_path(cr);
}

void RasterSurface::PutText(POINT at, const QvoString& text, int pixelHeight) {
    if (m_cairo) DrawTextLine(m_cairo, at.x, at.y, text, GetPen().GetColor(), pixelHeight);
}

}  // namespace Transient
