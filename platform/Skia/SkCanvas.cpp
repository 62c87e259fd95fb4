#include "Skia/SkCanvas.h"

#include <cairo.h>

#include <cmath>
#include <cstring>

namespace {
cairo_surface_t* SurfaceOver(const SkBitmap& bitmap) {
    if (bitmap.isNull() || bitmap.empty()) return nullptr;
    cairo_surface_t* s = cairo_image_surface_create_for_data(static_cast<unsigned char*>(bitmap.getPixels()),
                                                             CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(),
                                                             int(bitmap.rowBytes()));
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return s;
}

// Odd whole stroke widths sit on pixel centres so that non-smoothed strokes
// cover whole pixels.
double StrokeOffset(const SkPaint& paint) {
    const double w = paint.getStrokeWidth() <= 0 ? 1.0 : paint.getStrokeWidth();
    const long whole = std::lround(w);
    return (std::fabs(w - double(whole)) < 1e-6 && whole % 2 == 1) ? 0.5 : 0.0;
}
}  // namespace

SkCanvas::SkCanvas(const SkBitmap& bitmap) : fBitmap(bitmap), fClip(bitmap.bounds()) {
    fSurface = SurfaceOver(fBitmap);
    if (fSurface) fCairo = cairo_create(fSurface);
}

SkCanvas::~SkCanvas() {
    if (fCairo) cairo_destroy(fCairo);
    if (fSurface) {
        cairo_surface_flush(fSurface);
        cairo_surface_destroy(fSurface);
    }
}

void SkCanvas::applyClip() {
    cairo_surface_mark_dirty(fSurface);
    cairo_reset_clip(fCairo);
    cairo_new_path(fCairo);
    cairo_rectangle(fCairo, fClip.fLeft, fClip.fTop, fClip.width(), fClip.height());
    cairo_clip(fCairo);
    cairo_set_operator(fCairo, CAIRO_OPERATOR_OVER);
    cairo_set_dash(fCairo, nullptr, 0, 0);
}

void SkCanvas::setSource(const SkPaint& paint) {
    const SkColor c = paint.getColor();
    cairo_set_source_rgba(fCairo, SkColorGetR(c) / 255.0, SkColorGetG(c) / 255.0, SkColorGetB(c) / 255.0,
                          SkColorGetA(c) / 255.0);
    cairo_set_antialias(fCairo, paint.isAntiAlias() ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(fCairo, paint.getStrokeWidth() <= 0 ? 1.0 : paint.getStrokeWidth());
    cairo_set_line_cap(fCairo, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(fCairo, CAIRO_LINE_JOIN_MITER);
    if (const auto& effect = paint.getPathEffect()) {
        const auto& on_off = effect->dashIntervals();
        std::vector<double> dashes(on_off.begin(), on_off.end());
        cairo_set_dash(fCairo, dashes.data(), int(dashes.size()), effect->dashPhase());
    }
}

void SkCanvas::finish() {
    cairo_new_path(fCairo);
    cairo_surface_flush(fSurface);
}

void SkCanvas::drawRect(const SkRect& r, const SkPaint& paint) {
    if (!fCairo || fClip.isEmpty()) return;
    applyClip();
    setSource(paint);
    const bool fill = paint.getStyle() != SkPaint::kStroke_Style;
    const bool stroke = paint.getStyle() != SkPaint::kFill_Style;
    if (fill && !r.isEmpty()) {
        cairo_set_dash(fCairo, nullptr, 0, 0);
        cairo_rectangle(fCairo, r.fLeft, r.fTop, r.width(), r.height());
        cairo_fill(fCairo);
        setSource(paint);
    }
    if (stroke) {
        const double o = StrokeOffset(paint);
        cairo_rectangle(fCairo, r.fLeft + o, r.fTop + o, r.width(), r.height());
        cairo_stroke(fCairo);
    }
    finish();
}

void SkCanvas::drawLine(SkScalar x0, SkScalar y0, SkScalar x1, SkScalar y1, const SkPaint& paint) {
    if (!fCairo || fClip.isEmpty()) return;
    applyClip();
    setSource(paint);
    const double o = StrokeOffset(paint);
    cairo_move_to(fCairo, x0 + o, y0 + o);
    cairo_line_to(fCairo, x1 + o, y1 + o);
    cairo_stroke(fCairo);
    finish();
}

void SkCanvas::drawPolygon(const std::vector<SkScalar>& xy, bool closed, const SkPaint& paint) {
    if (!fCairo || fClip.isEmpty() || xy.size() < 4) return;
    applyClip();
    setSource(paint);
    const bool fill = paint.getStyle() != SkPaint::kStroke_Style;
    const bool stroke = paint.getStyle() != SkPaint::kFill_Style;
    const double o = stroke && !fill ? StrokeOffset(paint) : 0.0;
    cairo_move_to(fCairo, xy[0] + o, xy[1] + o);
    for (size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(fCairo, xy[i] + o, xy[i + 1] + o);
    if (closed) cairo_close_path(fCairo);
    if (fill && stroke) cairo_fill_preserve(fCairo);
    else if (fill) cairo_fill(fCairo);
    if (stroke) cairo_stroke(fCairo);
    finish();
}

void SkCanvas::drawText(const char* utf8, SkScalar x, SkScalar y, SkScalar size, const SkPaint& paint) {
    if (!fCairo || fClip.isEmpty() || !utf8 || size <= 0) return;
    applyClip();
    setSource(paint);
    cairo_select_font_face(fCairo, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(fCairo, size);
    cairo_move_to(fCairo, x, y);
    cairo_show_text(fCairo, utf8);
    finish();
}

SkRect SkCanvas::measureText(const char* utf8, SkScalar size) const {
    if (!fCairo || !utf8 || size <= 0) return SkRect{};
    cairo_save(fCairo);
    cairo_select_font_face(fCairo, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(fCairo, size);
    cairo_text_extents_t extents;
    cairo_text_extents(fCairo, utf8, &extents);
    cairo_restore(fCairo);
    return SkRect::MakeXYWH(SkScalar(extents.x_bearing), SkScalar(extents.y_bearing), SkScalar(extents.width),
                            SkScalar(extents.height));
}

void SkCanvas::clear(SkColor colour) {
    if (!fCairo || fClip.isEmpty()) return;
    applyClip();
    SkPaint paint(colour);
    setSource(paint);
    cairo_set_operator(fCairo, CAIRO_OPERATOR_SOURCE);
    cairo_paint(fCairo);
    finish();
}

void SkCanvas::drawColor(SkColor colour) {
    if (!fCairo || fClip.isEmpty()) return;
    applyClip();
    setSource(SkPaint(colour));
    cairo_paint(fCairo);
    finish();
}

void SkCanvas::drawBitmap(const SkBitmap& bitmap, SkScalar x, SkScalar y) {
    if (!fCairo || fClip.isEmpty()) return;
    cairo_surface_t* source = SurfaceOver(bitmap);
    if (!source) return;
    applyClip();
    cairo_set_source_surface(fCairo, source, x, y);
    cairo_pattern_set_filter(cairo_get_source(fCairo), CAIRO_FILTER_NEAREST);
    cairo_paint(fCairo);
    finish();
    cairo_set_source_rgb(fCairo, 0, 0, 0);
    cairo_surface_destroy(source);
}

bool SkCanvas::readPixels(const SkBitmap& dst, int x, int y) const {
    if (dst.isNull() || fBitmap.isNull()) return false;
    SkIRect area = SkIRect::MakeXYWH(x, y, dst.width(), dst.height());
    if (!area.intersect(fBitmap.bounds())) return false;
    for (int row = area.fTop; row < area.fBottom; ++row)
        std::memcpy(dst.getAddr32(area.fLeft - x, row - y), fBitmap.getAddr32(area.fLeft, row),
                    size_t(area.width()) * 4);
    return true;
}

int SkCanvas::save() {
    fSaved.push_back(fClip);
    return int(fSaved.size());
}

void SkCanvas::restore() {
    if (fSaved.empty()) return;
    fClip = fSaved.back();
    fSaved.pop_back();
}

void SkCanvas::clipRect(const SkRect& r) {
    clipIRect(SkIRect::MakeLTRB(int32_t(std::floor(r.fLeft)), int32_t(std::floor(r.fTop)),
                                int32_t(std::ceil(r.fRight)), int32_t(std::ceil(r.fBottom))));
}

void SkCanvas::clipIRect(const SkIRect& r) {
    if (!fClip.intersect(r)) fClip = SkIRect{};
}

SkIRect SkCanvas::getDeviceClipBounds() const { return fClip; }

void SkCanvas::flush() {
    if (fSurface) cairo_surface_flush(fSurface);
}
