/*
 * Owns the raster behind a view and converts between document units and its pixels. The scales are
 * worked out from the current attributes at each call, so new attributes change the mapping at
 * once, while the raster is remade only for a new pixel size. Blits need type 1 and a raster.
 * Shifting the pixels and recording a scroll offset are separate steps: the uncovered strips are
 * computed from the offset alone.
 */
#include "DocEngine/DisplayOffScreenImage.h"

#include <algorithm>
#include <cmath>

#include "Math/Units.h"
#include "Raster/RIPDraw.h"

WOffScreenViewImage::WOffScreenViewImage(RIPImage* raster, const ImageAttributes& attributes)
    : m_raster(raster), m_type(raster ? 1 : 0), m_attributes(attributes) {}

WOffScreenViewImage::~WOffScreenViewImage() { RIPDestroyImage(m_raster); }

bool WOffScreenViewImage::ConvertToType(int type) {
    if (type == 0) {
        m_type = 0;
        return true;
    }
    // An existing raster is kept as it is. A size of zero or less makes none, and the type then
    // falls back to 0.
    if (!m_raster && m_attributes.width > 0 && m_attributes.height > 0)
        m_raster = RIPCreateImageEx(1, m_attributes.width, m_attributes.height, kScreenDpi, kScreenDpi, 2, 0xFFFFFF);
    m_type = m_raster ? 1 : 0;
    return m_raster != nullptr;
}

void WOffScreenViewImage::SetImageAttributes(const ImageAttributes& a) {
    const bool resized = a.width != m_attributes.width || a.height != m_attributes.height;
    m_attributes = a;
    if (resized && m_raster) {
        RIPDestroyImage(m_raster);
        // The pointer must be null before the conversion, which makes a raster only when there is
        // none; the attributes are already the new ones, so it gets the new size.
        m_raster = nullptr;
        if (m_type == 1) ConvertToType(1);
    }
}

double WOffScreenViewImage::ScaleX() const {
    const double w = m_attributes.logical.right - m_attributes.logical.left;
    // 800 pixels over 400 units give a scale of 2. A rectangle without width gives 0, which DPtoLP
    // tests before it divides.
    return w == 0 ? 0 : m_attributes.width / w;
}

double WOffScreenViewImage::ScaleY() const {
    const double h = m_attributes.logical.bottom - m_attributes.logical.top;
    return h == 0 ? 0 : m_attributes.height / h;
}

namespace {
double OnPixelEdge(double pixels) {
    const double edge = std::round(pixels);
    // 299.9999999 becomes 300, so the floor in LPtoDP picks pixel 300 and not 299; 299.5 stays as
    // it is.
    return std::fabs(pixels - edge) < 1e-6 ? edge : pixels;
}
}  // namespace

double WOffScreenViewImage::DeviceX(double x) const { return OnPixelEdge((x - m_attributes.logical.left) * ScaleX()); }

double WOffScreenViewImage::DeviceY(double y) const { return OnPixelEdge((y - m_attributes.logical.top) * ScaleY()); }

POINT WOffScreenViewImage::LPtoDP(double x, double y) const {
    // Floor, not a plain cast: -0.5 belongs to pixel -1, while a cast would put it in pixel 0.
    return {LONG(std::floor(DeviceX(x))), LONG(std::floor(DeviceY(y)))};
}

void WOffScreenViewImage::DPtoLP(int px, int py, double* x, double* y) const {
    const double sx = ScaleX(), sy = ScaleY();
    *x = sx == 0 ? m_attributes.logical.left : m_attributes.logical.left + px / sx;
    *y = sy == 0 ? m_attributes.logical.top : m_attributes.logical.top + py / sy;
}

bool WOffScreenViewImage::BlitToDC(RIPImage* target) const {
    return BlitRectToDC(target, {0, 0, m_attributes.width, m_attributes.height});
}

bool WOffScreenViewImage::BlitRectToDC(RIPImage* target, const RECT& rect) const {
    if (!target || !m_raster || m_type != 1) return false;
    // Clipped to both rasters, because the row copies below address pixels directly and the window
    // may be smaller than the image.
    const RECT r{std::max<LONG>(rect.left, 0), std::max<LONG>(rect.top, 0),
                 std::min<LONG>(rect.right, std::min(RIPGetWidth(m_raster), RIPGetWidth(target))),
                 std::min<LONG>(rect.bottom, std::min(RIPGetHeight(m_raster), RIPGetHeight(target)))};
    if (r.right <= r.left || r.bottom <= r.top) return false;
    SkBitmap& from = RIPGetBitmap(m_raster);
    SkBitmap& to = RIPGetBitmap(target);
    for (int y = r.top; y < r.bottom; ++y)
        std::copy_n(from.getAddr32(r.left, y), r.right - r.left, to.getAddr32(r.left, y));
    return true;
}

void WOffScreenViewImage::Scroll(int dx, int dy) {
    if (!m_raster) return;
    SkBitmap& bitmap = RIPGetBitmap(m_raster);
    const int w = bitmap.width(), h = bitmap.height();
    // Source and destination overlap, so the shift reads from a copy. It is taken in one run of w
    // * h pixels, which relies on rows without padding.
    std::vector<uint32_t> copy(static_cast<uint32_t*>(bitmap.getPixels()),
                               static_cast<uint32_t*>(bitmap.getPixels()) + size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        // With dy = 5, row 20 takes old row 15, and rows 0 to 4 have no source and are skipped.
        const int sy = y - dy;
        if (sy < 0 || sy >= h) continue;
        for (int x = 0; x < w; ++x) {
            const int sx = x - dx;
            if (sx >= 0 && sx < w) *bitmap.getAddr32(x, y) = copy[size_t(sy) * w + sx];
        }
    }
}

std::vector<RECT> WOffScreenViewImage::GetComplexScrollInvalidRects() const {
    const LONG w = m_attributes.width, h = m_attributes.height;
    const LONG dx = m_scrollOffset.x, dy = m_scrollOffset.y;
    std::vector<RECT> strips;
    // For a 100 by 80 image shifted by (10, -5) the strips are {0,0,10,80} and {0,75,100,80}; they
    // may overlap in a corner. A shift larger than the image is clamped to the whole image.
    if (dx > 0) strips.push_back({0, 0, std::min(dx, w), h});
    if (dx < 0) strips.push_back({std::max<LONG>(w + dx, 0), 0, w, h});
    if (dy > 0) strips.push_back({0, 0, w, std::min(dy, h)});
    if (dy < 0) strips.push_back({0, std::max<LONG>(h + dy, 0), w, h});
    return strips;
}
