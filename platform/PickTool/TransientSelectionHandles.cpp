/*
 * Draws the eight selection handles and the centre mark from a snapshot of the document's
 * selection box. Show copies the box and the view's scale into the object, then registers it or
 * marks it dirty; Display works from that copy alone, so a changed selection appears only after
 * another Show. Each point is taken to device pixels, the shape is laid out around it there, and
 * shapes made of lines go back through ToLogical for drawing.
 */
#include "PickTool/TransientSelectionHandles.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace PickTool {

namespace {

using Transient::ISurface;
using Transient::LPoint;

// Shapes are laid out in device pixels, so that handles keep their size at
// every zoom, and drawn through the surface's logical coordinates.
std::vector<LPoint> ToLogical(const ISurface& surface, const std::vector<POINT>& device) {
    std::vector<LPoint> points;
    points.reserve(device.size());
    for (const POINT& p : device) points.push_back(surface.DeviceToLogical(p));
    return points;
}

// Sixteen points, 22.5 degrees apart and rounded to whole pixels; the first is not repeated at the
// end. With radius 4, point 0 lies at centre.x + 4 and point 4 at centre.y + 4.
std::vector<POINT> Circle(POINT centre, double radius) {
    std::vector<POINT> points;
    constexpr int kSteps = 16;
    for (int i = 0; i < kSteps; ++i) {
        const double angle = 2 * std::numbers::pi * i / kSteps;
        points.push_back(POINT{LONG(std::lround(centre.x + radius * std::cos(angle))),
                               LONG(std::lround(centre.y + radius * std::sin(angle)))});
    }
    return points;
}

void Square(ISurface& surface, POINT c, int half) {
    // The right and bottom sides of a RECT are exclusive, hence the extra one: half 3 covers 7
    // pixels each way with c in the middle.
    surface.DrawDeviceRectangle(RECT{c.x - half, c.y - half, c.x + half + 1, c.y + half + 1});
}

// A double-headed arrow through c, horizontal or vertical.
void SkewArrow(ISurface& surface, POINT c, int half, bool horizontal) {
    const int len = half + 3, head = 2;
    // One set of offsets serves both directions: with half 3, at(-6, 0) lies six pixels left of c
    // when horizontal and six above it when vertical.
    auto at = [&](int along, int across) {
        return horizontal ? POINT{c.x + along, c.y + across} : POINT{c.x + across, c.y + along};
    };
    surface.DrawPolyline(ToLogical(surface, {at(-len, 0), at(len, 0)}));
    surface.DrawPolyline(ToLogical(surface, {at(-len + head, -head), at(-len, 0), at(-len + head, head)}));
    surface.DrawPolyline(ToLogical(surface, {at(len - head, -head), at(len, 0), at(len - head, head)}));
}

}  // namespace

TransientSelectionHandles::TransientSelectionHandles() : WBaseObject(Transient::DefaultSurfaceStyle::kQZBlackPen) {
    SetZorder(kZOrder);
}

// The manager was given a bare pointer to this object, so it must be unregistered before the
// members go.
TransientSelectionHandles::~TransientSelectionHandles() { Hide(); }

void TransientSelectionHandles::Show(CDrawlibDoc* document, Transient::IView* view,
                                     const std::shared_ptr<Transient::IObjectMgr>& manager) {
    // Read before the manager is looked at, so GetShape is current even when there is nowhere to
    // draw.
    ReadSelectionBox(document, m_shape);
    m_scale = view ? view->GetWindowMetrics().scale : 1.0;
    // Hide works on m_manager, so it must run before the new manager is stored; otherwise the old
    // one would keep its registration.
    if (m_manager && m_manager != manager) Hide();
    m_manager = manager;
    if (!m_manager) return;
    if (m_manager->IsObjectRegistered(this))
        SetForceDirty(true);
    else
        m_manager->RegisterObject(this);
}

void TransientSelectionHandles::Hide() {
    // m_manager is kept, and the check makes a second Hide do nothing.
    if (m_manager && m_manager->IsObjectRegistered(this)) m_manager->UnregisterObject(this);
}

bool TransientSelectionHandles::Display(ISurface* surface, int) {
    if (!surface) return false;
    const SelectionBoxShape& s = m_shape;
    // Having nothing to draw counts as success; only a missing surface answers false.
    if (s.kind == 0 || s.mode == 4) return true;
    const int half = int(std::lround(Transient::ApplyTransientUIScaling(kHandleHalfSize, m_scale)));
    const bool rotate = s.mode == 2;

    surface->SetPen(EffectivePen());
    // The index gives the position: even ones are corners, odd ones edge middles, with 1 and 5 on
    // the top and bottom. Absent or inactive handles are skipped without shifting the others.
    for (size_t i = 0; i < s.handles.size(); ++i) {
        if (!s.handles[i].Exists() || !s.active[i]) continue;
        const POINT c = surface->LogicalToDevice(LPoint(s.handles[i].x, s.handles[i].y));
        const bool corner = i % 2 == 0;
        if (!rotate) {
            // Scale handles are filled; those of the third mode are open.
            surface->SetBrush(s.mode == 3 ? Transient::DefaultSurfaceStyle::kQZWhiteBrush
                                          : Transient::DefaultSurfaceStyle::kQZBlackBrush);
            Square(*surface, c, half);
        } else if (corner) {
            surface->SetBrush(Transient::DefaultSurfaceStyle::kQZWhiteBrush);
            surface->DrawPolygon(ToLogical(*surface, Circle(c, half + 1)));
        } else {
            // Top and bottom edges skew sideways, the left and right ones up and down.
            SkewArrow(*surface, c, half, i == 1 || i == 5);
        }
    }
    if (s.centre.Exists()) {
        const POINT c = surface->LogicalToDevice(LPoint(s.centre.x, s.centre.y));
        const int arm = half + 3;
        if (rotate) {
            // The filled circle comes first, as its white brush would cover the cross; the arms
            // reach three pixels beyond it.
            surface->SetBrush(Transient::DefaultSurfaceStyle::kQZWhiteBrush);
            surface->DrawPolygon(ToLogical(*surface, Circle(c, half)));
            surface->DrawPolyline(ToLogical(*surface, {POINT{c.x - arm, c.y}, POINT{c.x + arm, c.y}}));
            surface->DrawPolyline(ToLogical(*surface, {POINT{c.x, c.y - arm}, POINT{c.x, c.y + arm}}));
        } else {
            surface->DrawPolyline(ToLogical(*surface, {POINT{c.x - half, c.y - half}, POINT{c.x + half, c.y + half}}));
            surface->DrawPolyline(ToLogical(*surface, {POINT{c.x - half, c.y + half}, POINT{c.x + half, c.y - half}}));
        }
    }
    return true;
}

}  // namespace PickTool
