// A view's off-screen raster image: the pixels of its client area and the
// logical rectangle that they show.
#pragma once

#include <vector>

#include "Raster/RIPImage.h"
#include "Win32/Types.h"

class WOffScreenViewImage {
public:
    // The document area an image shows: left and top at its top-left pixel's
    // corner, right and bottom at the far corner (document units, kept
    // unrounded so that drawing and handles agree at any zoom).
    struct LogicalRect {
        double left = 0, top = 0, right = 0, bottom = 0;
        friend bool operator==(const LogicalRect&, const LogicalRect&) = default;
    };
    struct ImageAttributes {
        LogicalRect logical{};
        int width = 0;  // pixels
        int height = 0;
        int flag = 0;
        friend bool operator==(const ImageAttributes&, const ImageAttributes&) = default;
    };

    WOffScreenViewImage() = default;
    // Wraps a raster made elsewhere, taking it over.
    WOffScreenViewImage(RIPImage* raster, const ImageAttributes& attributes);
    ~WOffScreenViewImage();
    WOffScreenViewImage(const WOffScreenViewImage&) = delete;
    WOffScreenViewImage& operator=(const WOffScreenViewImage&) = delete;

    // Type 0: no raster kept; type 1: a raster for direct access. False when
    // the raster cannot be made.
    bool ConvertToType(int type);
    int GetType() const noexcept { return m_type; }
    RIPImage* GetRaster() const noexcept { return m_raster; }
    // Hands the raster over to the caller; the image keeps none.
    RIPImage* DetachRaster() noexcept {
        RIPImage* raster = m_raster;
        m_raster = nullptr;
        m_type = 0;
        return raster;
    }

    const ImageAttributes& GetImageAttributes() const noexcept { return m_attributes; }
    // A new pixel size remakes the raster (type 1); pixels are kept otherwise.
    void SetImageAttributes(const ImageAttributes& attributes);

    // Logical (document units) to device pixels of this image, unrounded. A
    // point within a millionth of a pixel of a pixel edge lies on it, so that
    // edges stay where they are whatever the rounding of the scale.
    double DeviceX(double x) const;
    double DeviceY(double y) const;
    // Logical to device pixels (the pixel a point falls in) and back.
    POINT LPtoDP(double x, double y) const;
    void DPtoLP(int px, int py, double* x, double* y) const;
    double ScaleX() const;
    double ScaleY() const;

    // Bracket a drawing into the image.
    void PreDisplay() noexcept { ++m_displayDepth; }
    void PostDisplay() noexcept {
        if (m_displayDepth > 0) --m_displayDepth;
    }

    // Copies the image, or one device rectangle of it, to the target raster
    // (the window) at the same place.
    bool BlitToDC(RIPImage* target) const;
    bool BlitRectToDC(RIPImage* target, const RECT& rect) const;

    // Shifts the pixels by (dx, dy) device pixels; the uncovered strips keep
    // their old content until redrawn.
    void Scroll(int dx, int dy);

    void SetComplexScroll(bool on) noexcept { m_complexScroll = on; }
    bool GetComplexScroll() const noexcept { return m_complexScroll; }
    void ComplexScrollSetPanningInfo(int dx, int dy) noexcept {
        m_scrollOffset.x += dx;
        m_scrollOffset.y += dy;
    }
    POINT GetComplexScrollOffset() const noexcept { return m_scrollOffset; }
    // The strips that the shift uncovered.
    std::vector<RECT> GetComplexScrollInvalidRects() const;
    void ComplexScrollDoBlit() noexcept {}
    void ComplexScrollDestroyOldImage() noexcept {}
    void EndComplexScroll() noexcept {
        m_complexScroll = false;
        m_scrollOffset = {};
    }

private:
    RIPImage* m_raster = nullptr;
    int m_type = 0;
    ImageAttributes m_attributes;
    int m_displayDepth = 0;
    bool m_complexScroll = false;
    POINT m_scrollOffset{};
};
