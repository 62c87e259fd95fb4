// A canvas that draws on a bitmap's pixels. The bitmap's pixels must outlive
// the canvas (the canvas keeps them shared).
#pragma once

#include "Skia/SkBitmap.h"
#include "Skia/SkPaint.h"

#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

class SkCanvas {
public:
    explicit SkCanvas(const SkBitmap& bitmap);
    ~SkCanvas();
    SkCanvas(const SkCanvas&) = delete;
    SkCanvas& operator=(const SkCanvas&) = delete;

    const SkBitmap& bitmap() const { return fBitmap; }
    int width() const { return fBitmap.width(); }
    int height() const { return fBitmap.height(); }

    void drawRect(const SkRect& rect, const SkPaint& paint);
    void drawIRect(const SkIRect& rect, const SkPaint& paint) {
        drawRect(SkRect::MakeLTRB(SkScalar(rect.fLeft), SkScalar(rect.fTop), SkScalar(rect.fRight),
                                  SkScalar(rect.fBottom)),
                 paint);
    }
    void drawLine(SkScalar x0, SkScalar y0, SkScalar x1, SkScalar y1, const SkPaint& paint);
    // The corners (x, y pairs) joined in order; closed joins the last to the
    // first. A fill paint fills it (non-zero winding), a stroke paint outlines it.
    void drawPolygon(const std::vector<SkScalar>& xy, bool closed, const SkPaint& paint);
    // UTF-8 text in the default sans-serif face, `size` pixels high, its
    // baseline starting at (x, y); the paint's colour.
    void drawText(const char* utf8, SkScalar x, SkScalar y, SkScalar size, const SkPaint& paint);
    // The ink box of the text as drawText would draw it at (0, 0).
    SkRect measureText(const char* utf8, SkScalar size) const;
    // Replaces every pixel inside the clip with the colour (no blending).
    void clear(SkColor colour);
    void drawColor(SkColor colour);
    // Draws the bitmap with its top-left corner at (x, y), blended over.
    void drawBitmap(const SkBitmap& bitmap, SkScalar x, SkScalar y);
    // Copies pixels from this canvas's bitmap starting at (x, y) into dst.
    bool readPixels(const SkBitmap& dst, int x, int y) const;

    // Integer clip rectangles, saved and restored in a stack.
    int save();
    void restore();
    void clipRect(const SkRect& rect);
    void clipIRect(const SkIRect& rect);
    SkIRect getDeviceClipBounds() const;
    void flush();

private:
    void applyClip();
    void setSource(const SkPaint& paint);
    void finish();

    SkBitmap fBitmap;
    cairo_surface_t* fSurface = nullptr;
    cairo_t* fCairo = nullptr;
    SkIRect fClip;
    std::vector<SkIRect> fSaved;
};
