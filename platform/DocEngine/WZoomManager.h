// The engine's zoom of a view: the mapping between document coordinates
// (y grows upwards) and the view's client pixels (y grows downwards), the
// zoom rectangle it shows, zoom steps, fits, the zoom history and the limits
// of a pan. A view's own zoom manager derives from it.
#pragma once

#include <cstddef>
#include <vector>

#include "Math/Units.h"

struct ZoomPoint {
    double x = 0, y = 0;
};

// A document rectangle: top lies above bottom (top >= bottom).
struct ZoomRect {
    double left = 0, top = 0, right = 0, bottom = 0;
    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
    ZoomPoint Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // The rectangle of two corners in any order.
    static ZoomRect FromCorners(ZoomPoint a, ZoomPoint b);
};

class WZoomManager {
public:
    // Pixels per document unit the zoom keeps within: from 1/1024 to 1024
    // times 100 %.
    static constexpr double kMinScale = DocUnits::ScaleAtZoom(1.0 / 1024);
    static constexpr double kMaxScale = DocUnits::ScaleAtZoom(1024);
    static constexpr double kZoomStep = 2;
    // A fit leaves this share of the fitted size free around it, per side.
    static constexpr double kFitMargin = 0.05;
    static constexpr std::size_t kHistoryLimit = 32;

    WZoomManager() = default;
    virtual ~WZoomManager() = default;
    WZoomManager(const WZoomManager&) = delete;
    WZoomManager& operator=(const WZoomManager&) = delete;

    // ---- the mapping ----
    double GetScale() const noexcept { return m_scale; }
    // Scales that are not positive and finite are refused; others are kept
    // within the limits. Keeps the origin.
    bool SetScale(double pixelsPerUnit) noexcept;
    // The document point shown at the client's top-left pixel.
    ZoomPoint GetOrigin() const noexcept { return m_origin; }
    void SetOrigin(ZoomPoint origin) noexcept { m_origin = origin; }
    ZoomPoint DPtoLP(double x, double y) const noexcept {
        return {m_origin.x + x / m_scale, m_origin.y - y / m_scale};
    }
    void LPtoDP(ZoomPoint p, double* x, double* y) const noexcept {
        *x = (p.x - m_origin.x) * m_scale;
        *y = (m_origin.y - p.y) * m_scale;
    }

    // ---- the client area and the zoom rectangle ----
    void SetClientSize(int width, int height) noexcept;
    int GetClientWidth() const noexcept { return m_clientWidth; }
    int GetClientHeight() const noexcept { return m_clientHeight; }
    // The document rectangle the client area shows.
    ZoomRect GetRealZoomRect() const noexcept;
    ZoomPoint GetZoomCenter() const noexcept { return GetRealZoomRect().Center(); }
    // Moves the shown area by a document distance.
    void OffsetZoomCenter(double dx, double dy) noexcept {
        m_origin.x += dx;
        m_origin.y += dy;
    }
    // The area the document extends over, for the pan limits and the scroll
    // bars; empty (right <= left) while unknown.
    void SetExtentRect(const ZoomRect& extent) noexcept { m_extent = extent; }
    const ZoomRect& GetExtentRect() const noexcept { return m_extent; }

    // ---- zooming (each change is remembered in the history) ----
    // The scale about a document point that comes to the client centre.
    // `remember` false leaves the history alone (a resize keeping the view).
    bool ZoomAbout(double pixelsPerUnit, ZoomPoint center, bool remember = true);
    // The rectangle fills the client area as far as its aspect allows,
    // centred; a rectangle without width and height only centres.
    bool ZoomToRect(const ZoomRect& rect, bool remember = true);
    bool ZoomIn();
    bool ZoomOut();
    // 100 % (an inch is kScreenPixelsPerInch pixels), about the current centre.
    bool ZoomActualSize();
    // Fits the rectangle with a margin around it.
    bool ZoomToFit(const ZoomRect& rect);
    // Back to the zoom before the last change, and forward again.
    bool ZoomPrevious();
    bool ZoomNext();
    std::size_t GetHistoryDepth() const noexcept { return m_previous.size(); }

    // Recomputes the mapping after the client area changed: the top-left
    // stays. True when the zoom changed.
    virtual bool CalculateZoom() { return false; }

    // ---- panning ----
    // Limits a pan (device pixels; a positive dx moves the drawing right)
    // so that the centre of the shown area stays within the extent.
    virtual void AdjustScrollAmounts(int& dx, int& dy) const;
    void AddScrollOffsets(int dx, int dy) noexcept {
        m_scrollOffsetX += dx;
        m_scrollOffsetY += dy;
    }
    void SetScrollingActive(bool on) noexcept { m_scrolling = on; }
    bool IsScrollingActive() const noexcept { return m_scrolling; }
    void SetPanningActive(bool on) noexcept { m_panning = on; }
    bool IsPanningActive() const noexcept { return m_panning; }
    void SetZoomingActive(bool on) noexcept { m_zooming = on; }
    bool IsZoomingActive() const noexcept { return m_zooming; }

protected:
    // Called after every change of scale or shown area made by a zoom.
    virtual void OnZoomChanged() {}

private:
    struct State {
        double scale;
        ZoomPoint origin;
    };
    State Current() const noexcept { return {m_scale, m_origin}; }
    void Remember();
    void Apply(const State& state);
    static double Clamp(double scale) noexcept;

    double m_scale = DocUnits::ScaleAtZoom(1.0);
    ZoomPoint m_origin{};
    int m_clientWidth = 0, m_clientHeight = 0;
    ZoomRect m_extent{};
    std::vector<State> m_previous, m_next;
    int m_scrollOffsetX = 0, m_scrollOffsetY = 0;
    bool m_scrolling = false, m_panning = false, m_zooming = false;
};
