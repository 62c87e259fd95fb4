// What feedback objects need of the view they are drawn on, and the view's
// override of their pen.
#pragma once

#include <vector>

#include "Math/Units.h"
#include "TransientDraw/Geometry.h"
#include "TransientDraw/PenStyle.h"

struct RIPImage;

namespace Transient {

// The view window's metrics; the scale enlarges marker sizes on dense displays.
struct WindowMetrics {
    int dpi = kScreenDpi;
    double scale = 1.0;
};

// Marker sizes in device pixels for the window's scale.
inline double ApplyTransientUIScaling(double value, double scale) { return value * (scale > 0 ? scale : 1.0); }
inline double ApplyTransientUIScaling(double value, const WindowMetrics& metrics) {
    return ApplyTransientUIScaling(value, metrics.scale);
}

// A set of logical rectangles (an area to bound).
struct Region {
    std::vector<LPoint> corners;  // two per rectangle
};

class IView {
public:
    virtual ~IView() = default;
    // The window's client rectangle (device pixels).
    virtual RECT GetClientRect() const = 0;
    // True when the view draws through an off-screen image (feedback then
    // goes over the blitted pixels).
    virtual bool IsDrawingBuffered() const = 0;
    // The logical-to-device mapping of the view now; ReleaseCurrentDC ends its use.
    virtual Matrix GetCurrentDC() = 0;
    // The pixels feedback is drawn on (the window's surface); null when none.
    virtual RIPImage* GetTransientDC() = 0;
    // Asks for a repaint of a device area (null: the whole view), without
    // drawing the document again.
    virtual void RequestRedraw(const RECT* deviceRect) = 0;
    virtual void ReleaseCurrentDC() = 0;
    virtual bool IsTransientDrawingEnabled() const { return true; }
    virtual WindowMetrics GetWindowMetrics() const = 0;
    // The device bounding box of a logical region.
    virtual RECT GetRegionBoundingBox(const Region& region) = 0;
};

// A view may make every feedback object's pen its own (the active layer's
// wireframe colour).
class IPenStyleOverride {
public:
    virtual ~IPenStyleOverride() = default;
    virtual bool IsPenStyleOverridden() const = 0;
    virtual CPenStyle GetOverridePenStyle() const = 0;
};

}  // namespace Transient
