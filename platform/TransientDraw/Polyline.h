// A line through logical points, drawn with the object's pen; closed and
// filled with the object's brush as a polygon.
#pragma once

#include <vector>

#include "TransientDraw/Object.h"

namespace Transient {

class TransientPolyline : public WBaseObject {
public:
    TransientPolyline() = default;
    explicit TransientPolyline(const CPenStyle& pen) : WBaseObject(pen) {}
    TransientPolyline(IPenStyleOverride* penOverride, bool overrideBrush) : WBaseObject(penOverride, overrideBrush) {}

    void SetPoints(std::vector<LPoint> points);
    const std::vector<LPoint>& GetPoints() const { return m_points; }
    // Forgets the points (nothing is drawn).
    void ClearInfo() { SetPoints({}); }
    void SetClosed(bool closed);
    bool IsClosed() const { return m_closed; }

    bool Display(ISurface* surface, int displayType) override;

private:
    std::vector<LPoint> m_points;
    bool m_closed = false;
};

class TransientPolygon : public TransientPolyline {
public:
    explicit TransientPolygon(const CPenStyle& pen = DefaultSurfaceStyle::kQZLightBluePen) : TransientPolyline(pen) {
        SetClosed(true);
    }
    // The four corners of the rectangle of two opposite logical corners.
    void SetRectangle(LPoint a, LPoint b) { SetPoints({{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}}); }
};

using WPolyline = TransientPolyline;

}  // namespace Transient
