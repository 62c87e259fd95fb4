/*
 * Draws rectangles, lines and scaled images into rasters, and shows a raster on a device context.
 * Drawing calls count y from the bottom while the bitmap stores its top row first, so rows are
 * flipped on access. Fills, lines and blits are limited by Drawable to the raster and its clip.
 * Pixels are overwritten, not blended with what was there.
 */
#include "Raster/RIPDraw.h"
#include "Raster/RIPImageData.h"
#include "Win32/Gdi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace RIPDetail {
// The clip may reach past the raster, so both limits apply. The result is empty when nothing is
// left, and callers must test for that before addressing pixels.
RIPRect Drawable(const RIPImage& image, const RIPRect& rect) {
    RIPRect r = RIPIntersect(rect, RIPRect{0, 0, image.pixels.width() - 1, image.pixels.height() - 1});
    return image.clip ? RIPIntersect(r, *image.clip) : r;
}
}  // namespace RIPDetail

using namespace RIPDetail;

namespace {
void Put(RIPImage& image, int x, int y, uint32_t pixel) {
    const RIPRect d = Drawable(image, {x, y, x, y});
    if (!d.IsEmpty()) *image.pixels.getAddr32(x, image.pixels.height() - 1 - y) = pixel;
}
}  // namespace

RIPFillMode* RIPCreateFillMode(COLORREF colour, int style) {
    if (style != RIP_FILL_SOLID) return nullptr;
    // The mask drops the top byte of the COLORREF, leaving the three colour channels.
    return new RIPFillMode{colour & 0xFFFFFF, style};
}

void RIPDestroyFillMode(RIPFillMode* mode) { delete mode; }

void RIPFastSolidRect(RIPImage* image, const RIPRect& rect, COLORREF colour) {
    if (!image) return;
    const RIPRect d = Drawable(*image, rect);
    if (d.IsEmpty()) return;
    const uint32_t pixel = SkPremultiplyColor(ToSkColor(colour));
    const int h = image->pixels.height();
    // Bottom-up y becomes a top-down row: in a raster 10 high, y 0 is row 9. Corners are
    // inclusive, so x 2 to 5 fills 5 - 2 + 1 = 4 pixels.
    for (int y = d.y0; y <= d.y1; ++y) std::fill_n(image->pixels.getAddr32(d.x0, h - 1 - y), d.x1 - d.x0 + 1, pixel);
}

void RIPFillRect(RIPImage* image, const RIPRect& rect, const RIPFillMode* mode) {
    if (mode) RIPFastSolidRect(image, rect, mode->colour);
}

void RIPRectangle(RIPImage* image, int x, int y, int width, int height, COLORREF outline, const RIPFillMode* fill) {
    if (!image || width <= 0 || height <= 0) return;
    const int x1 = x + width - 1, y1 = y + height - 1;
    // The fill is inset by one pixel on each side; a width or height of 1 or 2 leaves no inside.
    if (fill && width > 2 && height > 2) RIPFillRect(image, {x + 1, y + 1, x1 - 1, y1 - 1}, fill);
    RIPFastSolidRect(image, {x, y, x1, y}, outline);
    RIPFastSolidRect(image, {x, y1, x1, y1}, outline);
    RIPFastSolidRect(image, {x, y, x, y1}, outline);
    RIPFastSolidRect(image, {x1, y, x1, y1}, outline);
}

// Steps from one end to the other with an integer error term (Bresenham), in any direction. From
// (0, 0) to (3, 1), dx is 3, dy is -1 and err starts at 2; the pixels set are (0, 0), (1, 0), (2,
// 1) and (3, 1).
void RIPLine(RIPImage* image, int x0, int y0, int x1, int y1, COLORREF colour) {
    if (!image) return;
    const uint32_t pixel = SkPremultiplyColor(ToSkColor(colour));
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        // Each pixel is clipped by itself, so a line that starts or ends outside keeps its exact
        // course inside.
        Put(*image, x0, y0, pixel);
        if (x0 == x1 && y0 == y1) break;
        // Kept from before either step, so both tests judge the same error; when both pass, the
        // move is diagonal.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

namespace {
// Reads one pixel at a fractional position, taking the pixel it falls in or, when smooth, a blend
// of the four nearest by distance.
uint32_t Sample(const SkBitmap& bitmap, int left, int top, int width, int height, double u, double v, bool smooth) {
    // u, v are positions inside the source part, in pixels from its top-left corner.
    auto at = [&](int x, int y) {
        // Neighbours beyond the edge repeat the edge pixel, so smoothing at the border stays
        // within the source part.
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return *bitmap.getAddr32(left + x, top + y);
    };
    if (!smooth) return at(int(std::floor(u)), int(std::floor(v)));
    // Pixel centres lie at half positions: u = 1.5 gives fx = 1 and ax = 0, which is pixel 1
    // unmixed.
    const double fx = u - 0.5, fy = v - 0.5;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const double ax = fx - ix, ay = fy - iy;
    const uint32_t p[4] = {at(ix, iy), at(ix + 1, iy), at(ix, iy + 1), at(ix + 1, iy + 1)};
    uint32_t out = 0;
    // The four bytes are blended alike, so their channel order does not matter. The values are
    // premultiplied, so transparent pixels add no colour of their own.
    for (int shift = 0; shift < 32; shift += 8) {
        auto ch = [shift](uint32_t v) { return double((v >> shift) & 0xFF); };
        const double top = ch(p[0]) * (1 - ax) + ch(p[1]) * ax;
        const double bottom = ch(p[2]) * (1 - ax) + ch(p[3]) * ax;
        out |= uint32_t(std::lround(top * (1 - ay) + bottom * ay)) << shift;
    }
    return out;
}
}  // namespace

bool RIPStretchBlit(RIPImage* target, const RIPRect& targetRect, const RIPImage* source, const RIPRect& sourceRect,
                    bool smooth) {
    if (!target || !source || targetRect.IsEmpty() || sourceRect.IsEmpty()) return false;
    // The source must lie wholly inside its raster, whereas the target rectangle may overhang and
    // is clipped below.
    if (RIPIntersect(sourceRect, RIPGetBounds(source)) != sourceRect) return false;
    const int sw = sourceRect.x1 - sourceRect.x0 + 1, sh = sourceRect.y1 - sourceRect.y0 + 1;
    const int tw = targetRect.x1 - targetRect.x0 + 1, th = targetRect.y1 - targetRect.y0 + 1;
    // y1 is the upper edge in bottom-up coordinates, so it gives the first row in the bitmap's
    // order.
    const int sourceTop = source->pixels.height() - 1 - sourceRect.y1;
    const int targetTop = target->pixels.height() - 1 - targetRect.y1;
    const RIPRect d = Drawable(*target, targetRect);
    // Having nothing visible to draw counts as success.
    if (d.IsEmpty()) return true;
    // Copy first so that a raster can be blitted onto itself.
    SkBitmap copy;
    copy.allocN32Pixels(sw, sh);
    for (int row = 0; row < sh; ++row)
        std::memcpy(copy.getAddr32(0, row), source->pixels.getAddr32(sourceRect.x0, sourceTop + row), size_t(sw) * 4);
    const int h = target->pixels.height();
    for (int y = d.y0; y <= d.y1; ++y) {
        const int row = h - 1 - y;  // top-down row in the target
        // Positions are measured from the full target rectangle, not the clipped one, so clipping
        // does not shift or rescale the picture. Across, 2 source pixels over 4 target pixels give
        // u = 0.25, 0.75, 1.25 and 1.75, which unsmoothed picks pixels 0, 0, 1, 1.
        const double v = (row - targetTop + 0.5) * sh / th;
        uint32_t* out = target->pixels.getAddr32(d.x0, row);
        for (int x = d.x0; x <= d.x1; ++x) {
            const double u = (x - targetRect.x0 + 0.5) * sw / tw;
            *out++ = Sample(copy, 0, 0, sw, sh, u, v, smooth);
        }
    }
    return true;
}

bool RIPDisplayImageRect(const RIPImage* image, HDC dc, const RECT& target) {
    if (!image || !dc || target.right <= target.left || target.bottom <= target.top) return false;
    const int w = image->pixels.width(), h = image->pixels.height();
    BITMAPINFO info{};
    info.bmiHeader.biWidth = w;
    // A negative height asks for top-down rows, matching the order of the copy loop.
    info.bmiHeader.biHeight = -h;
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!section) return false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const SkColor c = image->pixels.getColor(x, y);
            // SkColor's low three bytes already have the order of a 32-bit DIB pixel; the alpha is
            // replaced by opaque. Such rows need no padding, so w pixels make a row.
            static_cast<uint32_t*>(bits)[size_t(y) * size_t(w) + size_t(x)] = 0xFF000000u | (c & 0x00FFFFFFu);
        }
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, section);
    const BOOL ok = StretchBlt(dc, target.left, target.top, target.right - target.left, target.bottom - target.top,
                               memory, 0, 0, w, h, SRCCOPY);
    // The old bitmap is put back first, so that the section is no longer selected when it is
    // deleted.
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(section);
    return ok != FALSE;
}

// The caller owns the brush and frees it with DeleteObject.
HBRUSH RIPCreateDitherBrush(COLORREF colour) { return CreateSolidBrush(colour); }
