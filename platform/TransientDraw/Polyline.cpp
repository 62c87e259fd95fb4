/*
 * Holds a point list and a closed flag, and draws them on a surface with the object's effective
 * pen and brush.
 */
#include "TransientDraw/Polyline.h"

namespace Transient {

void TransientPolyline::SetPoints(std::vector<LPoint> points) {
    m_points = std::move(points);
    Changed();
}

void TransientPolyline::SetClosed(bool closed) {
    // Setting the same state again does not count as a change.
    if (closed == m_closed) return;
    m_closed = closed;
    Changed();
}

bool TransientPolyline::Display(ISurface* surface, int) {
    if (!surface) return false;
    // Having no points is a success; only a missing surface fails.
    if (m_points.empty()) return true;
    surface->SetPen(EffectivePen());
    surface->SetBrush(EffectiveBrush());
    if (m_closed) surface->DrawPolygon(m_points);
    else surface->DrawPolyline(m_points);
    return true;
}

}  // namespace Transient
