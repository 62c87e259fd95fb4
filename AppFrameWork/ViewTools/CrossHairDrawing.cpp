/*
 * Paints the cross hair's segments by two routes. Display passes them unmapped to a transient
 * surface, while Draw maps both ends with toDevice for a GDI context. Both get the segments from
 * Lines and return true even when hidden, without a target or after a caught exception.
 */
#include "AppFrameWork/ViewTools/CrossHair.h"
#include "Win32/Gdi.h"

namespace QZCore {

bool CTransientCrossHair::Display(Transient::ISurface* surface, int) {
    try {
        if (m_hidden || !surface) return true;
        surface->SetPen(Transient::DefaultSurfaceStyle::kQZBlackPen);
        // An object built without a view has no plane axes to ask for, so Lines gets nullopt.
        for (const CrossHairSegment& line : Lines(m_view ? m_view->DrawingPlaneAxes() : std::nullopt))
            surface->DrawLine(line.from, line.to);
        surface->EndDrawing();
    } catch (...) {
    }
    return true;
}

bool CTransientCrossHair::Draw(HDC dc, const std::optional<std::vector<std::pair<double, double>>>& axes,
                               const std::function<POINT(POINT)>& toDevice) const {
    try {
        if (m_hidden || !dc) return true;
        HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_PEN));
        for (const CrossHairSegment& line : Lines(axes)) {
            const POINT from = toDevice(line.from), to = toDevice(line.to);
            MoveToEx(dc, from.x, from.y, nullptr);
            LineTo(dc, to.x, to.y);
        }
        SelectObject(dc, old);
    } catch (...) {
    }
    return true;
}

}  // namespace QZCore
