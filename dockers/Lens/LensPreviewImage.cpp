/*
 * Paints the lens docker's small preview with cairo and hands it on as a raster. Draw asks Render
 * for a fresh raster, Render lets DrawPreview paint on a temporary surface, and ToRaster copies
 * the pixels. BuildLensPreview works ahead of that: it renders the page around the first selected
 * object and leaves the result with the lens data source, where DrawPreview looks first. Without
 * such a raster DrawPreview falls back on a picture made from the source's current kind, colours
 * and rate.
 */
#include "dockers/Lens/LensPreviewImage.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "Colour/ColorSpec.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawRenderer.h"
#include "DocEngine/ObjectBounds.h"
#include "Graphics/LensTint.h"
#include "Raster/RIPDraw.h"
#include "Raster/RIPImage.h"
#include "Raster/RIPImageData.h"
#include "Skia/SkBitmap.h"
#include "ResourceLib/Resources.h"
#include "dockers/Lens/LensSource.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr std::uint32_t kFrame = 0xA0A0A0;  // the window scheme's frame colour

std::uint32_t RgbOf(const CLR_COLORSPEC& colour) { return ColorToRgb(colour) & 0xFFFFFF; }

void SetRgb(cairo_t* cr, std::uint32_t rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}
void Fill(cairo_t* cr, double l, double t, double r, double b, std::uint32_t rgb) {
    SetRgb(cr, rgb);
    cairo_rectangle(cr, l, t, r - l, b - t);
    cairo_fill(cr);
}
// A frame of `width` pixels inside the rectangle.
void Frame(cairo_t* cr, double l, double t, double r, double b, std::uint32_t rgb, double width) {
    SetRgb(cr, rgb);
    cairo_set_line_width(cr, width);
    // Cairo centres a stroke on its path, so the path is moved in by half the width: a 2 pixel
    // frame from 0 to 10 runs along 1 and 9 and covers 0 to 2 and 8 to 10.
    cairo_rectangle(cr, l + width / 2, t + width / 2, r - l - width, b - t - width);
    cairo_stroke(cr);
}
// Adds the circle to the current path without painting; the caller clips or strokes it. The path
// survives cairo_restore, which undoes just the translation.
void Circle(cairo_t* cr, int cx, int cy) {
    cairo_save(cr);
    cairo_translate(cr, cx + 0.5, cy + 0.5);
    cairo_arc(cr, 0, 0, 23.5, 0, 2 * M_PI);
    cairo_restore(cr);
}

// Sixteen bands of the base colour darkening downwards, framed in black,
// over white; each colour passed through the tint when one is given.
void GradientSwatch(cairo_t* cr, int left, int top, int right, int bottom, std::uint32_t base, const TINT* tint) {
    auto through = [&](std::uint32_t rgb) { return tint ? TNTApplyTintToRGB(*tint, rgb) : rgb; };
    const int cx = (left + right) / 2, cy = (top + bottom) / 2;
    const int sl = cx - 36, st = cy - 15, sr = cx + 38, sb = cy + 15;
    Fill(cr, left, top, right, bottom, through(0xFFFFFF));
    Frame(cr, sl - 1, st - 1, sr + 1, sb + 1, through(0x000000), 1);
    for (int i = 0; i < 16; ++i) {
        // Each band reaches one pixel into the next, which then paints over it, so no gap shows:
        // band 0 runs from offset 0 to 2, band 1 from 1 to 4. The last band is set by hand to the
        // bottom row, 29 to 30, in black.
        const int from = i == 15 ? st + 29 : st + i * 31 / 16, to = i == 15 ? sb : st + 1 + (i + 1) * 31 / 16;
        const std::uint32_t f = i == 15 ? 0 : 255 - 16 * i;
        // Example: a red of 200 in band 1 has f = 239 and becomes 200 * 239 / 255 = 187.
        const std::uint32_t r = ((base >> 16) & 0xFF) * f / 255, g = ((base >> 8) & 0xFF) * f / 255, b = (base & 0xFF) * f / 255;
        Fill(cr, sl, from, sr, to, through(r << 16 | g << 8 | b));
    }
}

// The raster of a drawn surface (RGB24).
RIPImage* ToRaster(cairo_surface_t* surface) {
    // Cairo may hold drawing back, so it is flushed before the pixels are read directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    RIPImage* image = RIPCreateImageEx(1, width, height, 96, 96, 0, kWhite);
    if (!image) return nullptr;
    SkBitmap& pixels = RIPGetBitmap(image);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
            *pixels.getAddr32(x, y) = SkPremultiplyColor(SkColorSetRGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
        }
    return image;
}

void DrawPreview(cairo_t* cr, WLensDS& lens, int width, int height) {
    Fill(cr, 0, 0, width, height, 0xFFFFFF);
    Frame(cr, 0, 0, width, height, kFrame, 1);
    const int left = 1, top = 1, right = width - 1, bottom = height - 1;
    if (right <= left || bottom <= top) return;
    if (RIPImage* rendered = lens.GetPreviewRaster()) {
        // The selection as rendered, kept in proportion.
        const int rw = RIPGetWidth(rendered), rh = RIPGetHeight(rendered);
        // The smaller ratio fits both ways: a 123 x 76 raster in a 246 x 76 area gets min(2, 1) =
        // 1 and 61.5 pixels of margin left and right.
        const double scale = std::min(double(right - left) / rw, double(bottom - top) / rh);
        cairo_surface_t* source = cairo_image_surface_create(CAIRO_FORMAT_RGB24, rw, rh);
        auto* to = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(source));
        const int stride = cairo_image_surface_get_stride(source) / 4;
        for (int y = 0; y < rh; ++y)
            for (int x = 0; x < rw; ++x) to[y * stride + x] = RIPGetBitmap(rendered).getColor(x, y) & 0xFFFFFF;
        // The pixels were written without cairo's knowledge, so it must be told before the surface
        // is painted.
        cairo_surface_mark_dirty(source);
        cairo_save(cr);
        cairo_translate(cr, left + (right - left - rw * scale) / 2, top + (bottom - top - rh * scale) / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, source, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(source);
        return;
    }
    const std::uint32_t kind = lens.GetShownKind() == LensKinds::kViewpoint ? lens.GetKindInForce() : lens.GetShownKind();
    if (kind == 0 || kind == 5 || kind == 8 || kind == 12) {
        // The kind's icon; the resource library keeps no images, so the box stays white.
        Fill(cr, left, top, right, bottom, 0xFFFFFF);
        return;
    }
    const int cx = (left + right) / 2, cy = (top + bottom) / 2;
    const std::uint32_t base = RgbOf(lens.GetPreviewBaseColor());
    // Drawn plain over the whole area here and, for the tint kinds, once more with the tint inside
    // the clip circle, so the bands line up across the rim.
    GradientSwatch(cr, left, top, right, bottom, base, nullptr);
    cairo_save(cr);
    Circle(cr, cx, cy);
    cairo_clip(cr);
    if (kind == 11) {
        Fill(cr, cx - 23, cy - 15, cx + 24, cy + 15, RgbOf(lens.GetSecondColor()));
        Frame(cr, cx - 24, cy - 16, cx + 25, cy + 16, RgbOf(lens.GetFirstColor()), 2);
    } else {
        TINT tint;
        TNTSetTint(tint, RgbOf(lens.GetFirstColor()), lens.GetRecordRate(),
                   LensKinds::TintMode(kind, lens.GetPaletteType(), true), RgbOf(lens.GetSecondColor()));
        GradientSwatch(cr, left, top, right, bottom, base, &tint);
        TNTClearTint(tint);
    }
    // The clip ends here, before the rim is stroked, or the outer half of the 2 pixel line would
    // be cut off. cairo_clip used up the first path, so the circle is added again.
    cairo_restore(cr);
    Circle(cr, cx, cy);
    SetRgb(cr, 0x000000);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

}  // namespace

RIPImage* WLensEffectPreviewImage::Render(WLensDS& lens, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    DrawPreview(cr, lens, width, height);
    cairo_destroy(cr);
    RIPImage* image = ToRaster(surface);
    cairo_surface_destroy(surface);
    return image;
}

void WLensEffectPreviewImage::Draw(HDC dc, const RECT& rect) {
    if (!SanitizeDrawParams(dc, rect) || !m_lens) return;
    RIPImage* image = Render(*m_lens, rect.right - rect.left, rect.bottom - rect.top);
    if (!image) return;
    RIPDisplayImageRect(image, dc, rect);
    RIPDestroyImage(image);
}

void BuildLensPreview(CDrawlibDoc* document, WLensDS* lens) {
    if (!lens) return;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const std::optional<Math::Rect> box =
        model && model->GetSelectionCount() > 0 ? ObjectDrawnBounds(*model, model->GetFirstSelected(), true) : std::nullopt;
    // Written as negated comparisons so that a NaN edge also counts as no area. Clearing the
    // raster sends DrawPreview to its fallback picture.
    if (!box || !(box->right > box->left) || !(box->top > box->bottom)) {
        lens->SetPreviewRaster(nullptr);
        return;
    }
    // The object and what lies around it, fitted into the preview's box.
    constexpr int kWidth = 246, kHeight = 76;
    // Example: a box 492 wide and 76 high gets min(0.5, 1) = 0.5, so the raster is 246 x 38.
    const double scale = std::min(kWidth / (box->right - box->left), kHeight / (box->top - box->bottom));
    const int width = std::max(1, int(std::ceil((box->right - box->left) * scale)));
    const int height = std::max(1, int(std::ceil((box->top - box->bottom) * scale)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_matrix_t m;
    // The page's y axis points up and the surface's down, hence the negative scale: the box's left
    // and top land on 0, and its bottom on the lower edge.
    cairo_matrix_init(&m, scale, 0, 0, -scale, -box->left * scale, box->top * scale);
    cairo_set_matrix(cr, &m);
    RenderOptions options;
    options.includeNonPrintables = false;
    DrawRenderer(*model, options).DrawPage(cr, model->GetActivePage());
    cairo_destroy(cr);
    lens->SetPreviewRaster(ToRaster(surface));
    cairo_surface_destroy(surface);
}
