/*
 * Creates and destroys rasters and gives access to their size, resolution, type, pixels and clip.
 * A raster from RIPCreateImageEx belongs to the caller until RIPDestroyImage. The clip is just
 * stored here; the drawing code applies it.
 */
#include "Raster/RIPImage.h"
#include "Raster/RIPImageData.h"

#include <algorithm>
#include <optional>

RIPRect RIPIntersect(const RIPRect& a, const RIPRect& b) {
    RIPRect r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    // Any empty result becomes the same default rectangle, so empty intersections compare equal.
    // Spans 0 to 9 and 5 to 20 meet in 5 to 9.
    return r.IsEmpty() ? RIPRect{} : r;
}

RIPImage* RIPCreateImageEx(int planes, int width, int height, int resolutionX, int resolutionY, int type,
                           COLORREF background) {
    // Sides of up to 32768 pixels are accepted.
    if (planes != 1 || width <= 0 || height <= 0 || width > 1 << 15 || height > 1 << 15) return nullptr;
    auto* image = new RIPImage;
    // The try form reports a failed allocation instead of aborting, so the image can be freed and
    // null returned.
    if (!image->pixels.tryAllocN32Pixels(width, height)) {
        delete image;
        return nullptr;
    }
    image->pixels.eraseColor(RIPDetail::ToSkColor(background));
    image->resolutionX = resolutionX;
    image->resolutionY = resolutionY;
    image->type = type;
    return image;
}

void RIPDestroyImage(RIPImage* image) { delete image; }

int RIPGetWidth(const RIPImage* image) { return image ? image->pixels.width() : 0; }
int RIPGetHeight(const RIPImage* image) { return image ? image->pixels.height() : 0; }
int RIPGetType(const RIPImage* image) { return image ? image->type : 0; }
void RIPSetType(RIPImage* image, int type) {
    if (image) image->type = type;
}
int RIPGetResolutionX(const RIPImage* image) { return image ? image->resolutionX : 0; }
int RIPGetResolutionY(const RIPImage* image) { return image ? image->resolutionY : 0; }
RIPRect RIPGetBounds(const RIPImage* image) {
    return image ? RIPRect{0, 0, image->pixels.width() - 1, image->pixels.height() - 1} : RIPRect{};
}
// Unlike the getters above, this needs a non-null image; the reference is good only while the
// image lives.
SkBitmap& RIPGetBitmap(RIPImage* image) { return image->pixels; }

COLORREF RIPGetPixel(const RIPImage* image, int x, int y) {
    if (!image || x < 0 || y < 0 || x >= image->pixels.width() || y >= image->pixels.height()) return CLR_INVALID;
    // The bitmap's top row comes first, so y is flipped. The colour comes back unpremultiplied and
    // without its alpha.
    const SkColor c = image->pixels.getColor(x, image->pixels.height() - 1 - y);
    return RGB(BYTE(SkColorGetR(c)), BYTE(SkColorGetG(c)), BYTE(SkColorGetB(c)));
}

// Stored without trimming to the raster. An empty clip stops all drawing, which differs from
// having no clip.
void RIPSetClipRect(RIPImage* image, const RIPRect& clip) {
    if (image) image->clip = clip;
}
bool RIPGetClipRect(const RIPImage* image, RIPRect* clip) {
    if (!image || !image->clip || !clip) return false;
    *clip = *image->clip;
    return true;
}
void RIPRemoveClip(RIPImage* image) {
    if (image) image->clip.reset();
}

RIPRect RIPRectFromDeviceRect(const RECT& d, int rasterHeight) {
    // On a raster 100 high, left 10, top 20, right 30, bottom 50 becomes x 10 to 29 and y 50 to
    // 79, still 20 by 30 pixels. A device rectangle of no width or height comes out empty.
    return {d.left, rasterHeight - d.bottom, d.right - 1, rasterHeight - 1 - d.top};
}
