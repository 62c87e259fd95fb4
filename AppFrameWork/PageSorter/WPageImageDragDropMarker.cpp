/*
 * Draws the insertion marker from one stored position, size and colour, either with GDI rectangles
 * on a device context or as polygons on a transient surface. Both ways return false without a
 * target, and true without drawing when the marker is hidden. Positions are client pixels, which
 * the surface version converts to logical points as it builds each polygon.
 */
#include "AppFrameWork/PageSorter/WPageImageDragDropMarker.h"

#include <cmath>
#include <vector>

#include "Win32/Gdi.h"

bool WPageImageDragDropMarker::Display(HDC dc) const {
    if (!dc) return false;
    if (m_width == 0 && m_height == 0) return true;
    HBRUSH brush = CreateSolidBrush(m_colour);
    const int half = m_width / 2;
    // The bar, with its ends rounded off by a shorter bar on each end.
    RECT bar{m_x - half, m_y, m_x + half, m_y + m_height};
    // At width 6 half is 3: the bar spans x-3 to x+3, and each end piece x-2 to x+2, 3 pixels
    // high.
    RECT top{m_x - half + 1, m_y - half, m_x + half - 1, m_y};
    RECT bottom{m_x - half + 1, m_y + m_height, m_x + half - 1, m_y + m_height + half};
    FillRect(dc, &bar, brush);
    FillRect(dc, &top, brush);
    FillRect(dc, &bottom, brush);
    DeleteObject(brush);
    return true;
}

bool WPageImageDragDropMarker::Display(Transient::ISurface* surface, int) {
    if (!surface || !GetCurrentView()) return false;
    if (m_width == 0 && m_height == 0) return true;
    const Transient::CPenStyle savedPen = surface->GetPen();
    const Transient::CBrushStyle savedBrush = surface->GetBrush();
    surface->SetPen(Transient::CPenStyle(m_colour));
    surface->SetBrush(Transient::CBrushStyle(m_colour));
    const int half = m_width / 2;
    auto logical = [surface](double x, double y) {
        return surface->DeviceToLogical(POINT{LONG(std::lround(x)), LONG(std::lround(y))});
    };
    // The bar from just above the cell's top to the bottom of the image square.
    const double top = m_y - half, bottom = m_y + m_height;
    surface->DrawPolygon({logical(m_x - half, top), logical(m_x + half, top), logical(m_x + half, bottom),
                          logical(m_x - half, bottom)});
    // Its round ends: a half disc on each end.
    auto cap = [&](double centreY, double direction) {
        // Nine points from angle 0 to pi run from the right edge to the left; direction -1 bulges
        // the arc upward, 1 downward, since device y grows down.
        std::vector<Transient::LPoint> points;
        constexpr int kSteps = 8;
        for (int i = 0; i <= kSteps; ++i) {
            const double angle = M_PI * i / kSteps;
            points.push_back(logical(m_x + half * std::cos(angle), centreY + direction * half * std::sin(angle)));
        }
        surface->DrawPolygon(points);
    };
    cap(top, -1);
    cap(bottom, 1);
    surface->SetPen(savedPen);
    surface->SetBrush(savedBrush);
    return true;
}
