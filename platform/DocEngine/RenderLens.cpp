#include "DocEngine/RenderLens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "DocEngine/LensCalls.h"
#include "Graphics/LensTint.h"

namespace {

// A copy of a pixel surface's area from pixel (x, y), w by h pixels, read
// from its memory (its device offset does not apply).
cairo_surface_t* CopyArea(cairo_surface_t* target, int x, int y, int w, int h) {
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    const bool opaque = cairo_image_surface_get_format(target) == CAIRO_FORMAT_RGB24;
    const unsigned char* from = cairo_image_surface_get_data(target);
    const int fromStride = cairo_image_surface_get_stride(target);
    unsigned char* to = cairo_image_surface_get_data(copy);
    const int toStride = cairo_image_surface_get_stride(copy);
    for (int row = 0; row < h; ++row) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(from + (y + row) * fromStride) + x;
        auto* out = reinterpret_cast<std::uint32_t*>(to + row * toStride);
        for (int col = 0; col < w; ++col) out[col] = opaque ? in[col] | 0xFF000000u : in[col];
    }
    cairo_surface_mark_dirty(copy);
    return copy;
}

void TintPixels(cairo_surface_t* image, const TINT& tint, bool face) {
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            if (a == 0 && !face) continue;
            // Premultiplied colour over white: a blank page shows as white.
            auto over = [&](int shift) { return ((p >> shift) & 0xFF) + (255 - a); };
            const std::uint32_t rgb = over(16) << 16 | over(8) << 8 | over(0);
            row[x] = 0xFF000000u | TNTApplyTintToRGB(tint, rgb);
        }
    }
    cairo_surface_mark_dirty(image);
}

// A fish-eye over the circle the box holds: a point at a fraction r of the
// radius shows the point at r raised to a power, above 1 for a positive
// rate (the middle grows), below 1 for a negative one; the rim stays put.
void DrawFisheye(cairo_t* cr, cairo_surface_t* target, int rate, double x0, double y0, double x1, double y1, double ox,
                 double oy) {
    const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
    const int left = std::clamp(static_cast<int>(std::floor(std::min(x0, x1) + ox)), 0, width);
    const int top = std::clamp(static_cast<int>(std::floor(std::min(y0, y1) + oy)), 0, height);
    const int right = std::clamp(static_cast<int>(std::ceil(std::max(x0, x1) + ox)), 0, width);
    const int bottom = std::clamp(static_cast<int>(std::ceil(std::max(y0, y1) + oy)), 0, height);
    if (right <= left || bottom <= top) return;
    const double cx = (x0 + x1) / 2 + ox, cy = (y0 + y1) / 2 + oy;
    const double radius = std::min(std::abs(x1 - x0), std::abs(y1 - y0)) / 2;
    if (radius < 1) return;
    const double s = std::clamp(rate, -1000, 1000) / 100.0;
    const double power = 1 + s / (1 + std::abs(s));
    cairo_surface_t* beneath = CopyArea(target, left, top, right - left, bottom - top);
    cairo_surface_t* bent = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, right - left, bottom - top);
    const auto* from = cairo_image_surface_get_data(beneath);
    auto* to = cairo_image_surface_get_data(bent);
    const int fromStride = cairo_image_surface_get_stride(beneath), toStride = cairo_image_surface_get_stride(bent);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, r = std::hypot(dx, dy) / radius;
            const double scale = r > 0 && r < 1 ? std::pow(r, power) / r : 1;
            const int sx = std::clamp(static_cast<int>(std::floor(cx + dx * scale)), left, right - 1);
            const int sy = std::clamp(static_cast<int>(std::floor(cy + dy * scale)), top, bottom - 1);
            reinterpret_cast<std::uint32_t*>(to + (y - top) * toStride)[x - left] =
                reinterpret_cast<const std::uint32_t*>(from + (sy - top) * fromStride)[sx - left];
        }
    cairo_surface_mark_dirty(bent);
    cairo_set_source_surface(cr, bent, left - ox, top - oy);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_surface_destroy(bent);
    cairo_surface_destroy(beneath);
}

std::uint32_t Rgb(const ColorConverter& colours, const CLR_COLORSPEC& colour, std::uint32_t fallback) {
    return colours.ToDisplayRgb(colour).value_or(fallback);
}

}  // namespace

bool LensDrawnOn(cairo_t* cr, const KBN_LENS& lens) {
    if (lens.kind == LENS_WIREFRAME) return true;  // drawn again as vectors
    if (lens.kind != LENS_TINT && lens.kind != LENS_MAGNIFY && lens.kind != LENS_FISHEYE) return false;
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    const cairo_format_t format = cairo_image_surface_get_format(target);
    return format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24;
}

void DrawLens(cairo_t* cr, const KBN_LENS& lens, const ColorConverter& colours, double x0, double y0, double x1,
              double y1, double viewpointX, double viewpointY) {
    cairo_surface_t* target = cairo_get_group_target(cr);
    cairo_surface_flush(target);
    double ox = 0, oy = 0;
    cairo_surface_get_device_offset(target, &ox, &oy);
    const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
    cairo_save(cr);
    cairo_clip(cr);
    if (lens.kind == LENS_TINT) {
        // Only the pixels under the lens's box are read and changed.
        const int left = std::clamp(static_cast<int>(std::floor(std::min(x0, x1) + ox)), 0, width);
        const int top = std::clamp(static_cast<int>(std::floor(std::min(y0, y1) + oy)), 0, height);
        const int right = std::clamp(static_cast<int>(std::ceil(std::max(x0, x1) + ox)), 0, width);
        const int bottom = std::clamp(static_cast<int>(std::ceil(std::max(y0, y1) + oy)), 0, height);
        if (right > left && bottom > top) {
            cairo_surface_t* beneath = CopyArea(target, left, top, right - left, bottom - top);
            TINT tint;
            TNTSetTint(tint, Rgb(colours, lens.color1, 0x000000), lens.rate, lens.subKind, Rgb(colours, lens.color2, 0xFFFFFF));
            TintPixels(beneath, tint, lens.face);
            cairo_set_source_surface(cr, beneath, left - ox, top - oy);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_paint(cr);
            cairo_surface_destroy(beneath);
        }
    } else if (lens.kind == LENS_MAGNIFY && lens.rate > 0) {
        // Device point d shows the point c + (d - c) / factor of what lies
        // beneath; only the pixels the lens's box shows are copied.
        const double factor = lens.rate / 10.0;
        auto source = [&](double d, double c, double offset) { return c + (d - c) / factor + offset; };
        const int left = std::clamp(static_cast<int>(std::floor(source(std::min(x0, x1), viewpointX, ox))) - 1, 0, width);
        const int top = std::clamp(static_cast<int>(std::floor(source(std::min(y0, y1), viewpointY, oy))) - 1, 0, height);
        const int right = std::clamp(static_cast<int>(std::ceil(source(std::max(x0, x1), viewpointX, ox))) + 1, 0, width);
        const int bottom = std::clamp(static_cast<int>(std::ceil(source(std::max(y0, y1), viewpointY, oy))) + 1, 0, height);
        if (right > left && bottom > top) {
            cairo_surface_t* beneath = CopyArea(target, left, top, right - left, bottom - top);
            cairo_pattern_t* pattern = cairo_pattern_create_for_surface(beneath);
            cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
            cairo_matrix_t m;
            cairo_matrix_init_translate(&m, viewpointX + ox - left, viewpointY + oy - top);
            cairo_matrix_scale(&m, 1 / factor, 1 / factor);
            cairo_matrix_translate(&m, -viewpointX, -viewpointY);
            cairo_pattern_set_matrix(pattern, &m);
            cairo_set_source(cr, pattern);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_paint(cr);
            cairo_pattern_destroy(pattern);
            cairo_surface_destroy(beneath);
        }
    } else if (lens.kind == LENS_FISHEYE && lens.rate != 0) {
        DrawFisheye(cr, target, lens.rate, x0, y0, x1, y1, ox, oy);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
}
