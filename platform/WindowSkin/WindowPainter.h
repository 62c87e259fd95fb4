// Display metrics of a window and the logical sizes of the window skin.
// Logical sizes are given for kScreenDpi; headless, every display has that
// density unless a test sets another. They are made physical through the
// metrics.
#pragma once

#include <algorithm>

#include "Math/Units.h"
#include "Win32/Types.h"

namespace WindowPainter {

// What code that scales sizes asks of a display.
class IMetrics {
public:
    virtual ~IMetrics() = default;
    virtual int DpiX() const = 0;
    virtual int DpiY() const = 0;
};

class Metrics : public IMetrics {
public:
    explicit Metrics(int dpiX = kScreenDpi, int dpiY = kScreenDpi) : m_dpiX(dpiX), m_dpiY(dpiY) {}
    int DpiX() const override { return m_dpiX; }
    int DpiY() const override { return m_dpiY; }

    // A logical size at this density: 0 and -1 (the "none" and "default"
    // markers) stay as they are; any other becomes at least one pixel.
    static int ToPhysical(int logical, int dpi) {
        if (logical == 0 || logical == -1) return logical;
        return std::max(1, static_cast<int>(static_cast<long long>(logical) * dpi / kScreenDpi));
    }
    int PhysicalX(int logical) const { return ToPhysical(logical, m_dpiX); }
    int PhysicalY(int logical) const { return ToPhysical(logical, m_dpiY); }

private:
    int m_dpiX;
    int m_dpiY;
};

// The density every display reports (tests may change it).
inline int& DisplayDpi() {
    static int dpi = kScreenDpi;
    return dpi;
}
// The metrics of the display a window is on.
inline Metrics MetricsOf(HWND) { return Metrics(DisplayDpi(), DisplayDpi()); }
inline Metrics MetricsPrimaryDisplay() { return Metrics(DisplayDpi(), DisplayDpi()); }

// Sizes of the skin's parts in logical units (kScreenDpi).
struct LogicalDimensions {
    static constexpr int ScrollbarThickness = 16;
};

}  // namespace WindowPainter
