#include "DocEngine/RenderLens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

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

// The lens over the pixels of the context's target, which it reads back and
// changes inside the current path (device coordinates).
void ReadBackLens(cairo_t* cr, const KBN_LENS& lens, const ColorConverter& colours, double x0, double y0, double x1,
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

// DrawLens's pixel code can read back image targets of 32-bit pixels.
bool ReadsBack(cairo_t* cr) {
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    const cairo_format_t format = cairo_image_surface_get_format(target);
    return format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24;
}

// An image's pixels are at most this many a side: the image of a huge lens
// is coarser rather than larger.
constexpr double kLargestImageSide = 4096;

// The device area an image of what lies beneath covers, and its pixels per
// device unit.
struct BeneathArea {
    double left, top, right, bottom, scale;
    int width, height;
};

std::optional<BeneathArea> AreaBeneath(cairo_t* cr, const KBN_LENS& lens, double x0, double y0, double x1, double y1,
                                       double viewpointX, double viewpointY) {
    double left = std::min(x0, x1), top = std::min(y0, y1), right = std::max(x0, x1), bottom = std::max(y0, y1);
    if (lens.kind == LENS_MAGNIFY) {
        // The part of the drawing the lens shows enlarged.
        const double factor = lens.rate / 10.0;
        auto source = [&](double d, double c) { return c + (d - c) / factor; };
        left = std::min(left, source(left, viewpointX) - 1), right = std::max(right, source(right, viewpointX) + 1);
        top = std::min(top, source(top, viewpointY) - 1), bottom = std::max(bottom, source(bottom, viewpointY) + 1);
    }
    double clipLeft, clipTop, clipRight, clipBottom;
    cairo_clip_extents(cr, &clipLeft, &clipTop, &clipRight, &clipBottom);
    // Whole device units, a unit more each way: on pixel targets the image's
    // pixels are the target's.
    left = std::floor(std::max(left, clipLeft)) - 1, top = std::floor(std::max(top, clipTop)) - 1;
    right = std::ceil(std::min(right, clipRight)) + 1, bottom = std::ceil(std::min(bottom, clipBottom)) + 1;
    if (!(right > left && bottom > top) || !std::isfinite(right - left) || !std::isfinite(bottom - top))
        return std::nullopt;
    // A vector target's device unit is a point; cairo rasterises what it
    // cannot draw as vectors at the surface's fallback resolution, and so
    // does the lens. Other pixel targets keep their own pixels.
    double scale = 1;
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) {
        double xPerInch = 300, yPerInch = 300;
        cairo_surface_get_fallback_resolution(target, &xPerInch, &yPerInch);
        scale = std::max(xPerInch, yPerInch) / 72;
    }
    scale = std::min({scale, kLargestImageSide / (right - left), kLargestImageSide / (bottom - top)});
    const int width = std::max(1, static_cast<int>(std::ceil((right - left) * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil((bottom - top) * scale)));
    return BeneathArea{left, top, right, bottom, scale, width, height};
}

// The lens onto a target that cannot be read back (or whose blank areas the
// lens must tell from white ones): what lies beneath drawn into an image,
// the lens run over that image, and the image painted inside the lens.
void LensThroughImage(cairo_t* cr, const KBN_LENS& lens, const ColorConverter& colours, double x0, double y0,
                      double x1, double y1, double viewpointX, double viewpointY, const DrawBeneath& drawBeneath) {
    const std::optional<BeneathArea> area = AreaBeneath(cr, lens, x0, y0, x1, y1, viewpointX, viewpointY);
    if (!area) return;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area->width, area->height);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return;
    }
    cairo_matrix_t deviceToImage;
    cairo_matrix_init_scale(&deviceToImage, area->scale, area->scale);
    cairo_matrix_translate(&deviceToImage, -area->left, -area->top);
    cairo_t* beneath = cairo_create(image);
    // Magnify and fish-eye lenses show a blank page as the page, white; a
    // tint lens tells it from white objects by its face.
    if (lens.kind != LENS_TINT) {
        cairo_set_source_rgb(beneath, 1, 1, 1);
        cairo_paint(beneath);
    }
    cairo_save(beneath);
    cairo_set_matrix(beneath, &deviceToImage);
    drawBeneath(beneath);
    cairo_restore(beneath);
    // The lens's outline, the box and the view point in the image's pixels.
    cairo_path_t* outline = cairo_copy_path(cr);
    cairo_new_path(beneath);
    cairo_set_matrix(beneath, &deviceToImage);
    cairo_append_path(beneath, outline);
    cairo_path_destroy(outline);
    cairo_identity_matrix(beneath);
    cairo_set_fill_rule(beneath, cairo_get_fill_rule(cr));
    for (double* x : {&x0, &x1, &viewpointX}) *x = (*x - area->left) * area->scale;
    for (double* y : {&y0, &y1, &viewpointY}) *y = (*y - area->top) * area->scale;
    ReadBackLens(beneath, lens, colours, x0, y0, x1, y1, viewpointX, viewpointY);
    cairo_destroy(beneath);
    cairo_surface_flush(image);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image);
    cairo_pattern_set_matrix(pattern, &deviceToImage);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
    cairo_surface_destroy(image);
}

}  // namespace

bool IsDrawnAsLens(const KBN_LENS& lens) {
    return lens.kind == LENS_TINT || lens.kind == LENS_MAGNIFY || lens.kind == LENS_FISHEYE ||
           lens.kind == LENS_WIREFRAME;
}

void DrawLens(cairo_t* cr, const KBN_LENS& lens, const ColorConverter& colours, double x0, double y0, double x1,
              double y1, double viewpointX, double viewpointY, const DrawBeneath& drawBeneath) {
    const bool shows = lens.kind == LENS_TINT || (lens.kind == LENS_MAGNIFY && lens.rate > 0) ||
                       (lens.kind == LENS_FISHEYE && lens.rate != 0);
    if (!shows) {
        // What lies beneath shows unchanged.
    } else if (ReadsBack(cr) && (lens.face || lens.kind != LENS_TINT)) {
        ReadBackLens(cr, lens, colours, x0, y0, x1, y1, viewpointX, viewpointY);
    } else {
        LensThroughImage(cr, lens, colours, x0, y0, x1, y1, viewpointX, viewpointY, drawBeneath);
    }
    cairo_new_path(cr);
}

double TransparencyLensOpacity(const KBN_LENS& lens) { return 1 - std::clamp(lens.rate, 0, 100) / 100.0; }
