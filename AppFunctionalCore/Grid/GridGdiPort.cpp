/*
 * Draws grid geometry on a GDI device context, mapping internal units with y up to logical units
 * with y down. DrawGridOnDC takes the visible area from the clip box, widens spacings too dense
 * for the display and passes both to DrawGridLayer with a temporary GridGdiPort. The port owns the
 * pen it selects and puts the earlier one back when it is destroyed, so the context has to outlive
 * it.
 */
#include "AppFunctionalCore/Grid/GridGdiPort.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Win32/Gdi.h"

namespace QZGrid {

namespace {
// Drops the alpha and reverses the byte order: 0xFF00C0C0 becomes the COLORREF 0x00C0C000.
COLORREF ToColorRef(GridColour colour) { return RGB(BYTE(colour >> 16), BYTE(colour >> 8), BYTE(colour)); }

// The device square whose logical size bounds a grid cell.
constexpr int kMinCellDevicePixels = 20;
}  // namespace

GridGdiPort::GridGdiPort(HDC dc, GridDcMapping mapping) : m_dc(dc), m_mapping(mapping) {}

GridGdiPort::~GridGdiPort() {
    if (!m_pen) return;
    // GDI does not delete a pen that is still selected, so the earlier object goes back first.
    SelectObject(m_dc, m_previousPen);
    DeleteObject(m_pen);
}

POINT GridGdiPort::ToLogical(GridPoint point) const {
    // Floor keeps the steps even across zero, where truncation would put both -0.5 and 0.5 at 0.
    return {LONG(std::floor((point.x - m_mapping.topLeft.x) * m_mapping.logicalPerUnit)),
            LONG(std::floor((m_mapping.topLeft.y - point.y) * m_mapping.logicalPerUnit))};
}

void GridGdiPort::SetSimpleOutline(GridColour colour) {
    m_colour = ToColorRef(colour);
    HPEN pen = CreatePen(PS_SOLID, 1, m_colour);
    if (!pen) return;
    HGDIOBJ replaced = SelectObject(m_dc, pen);
    // Only the first call replaces a pen that belongs to the context, and that one is kept for the
    // destructor. Later calls replace the port's own pen, which can be deleted now that it is no
    // longer selected.
    if (m_pen) {
        DeleteObject(m_pen);
    } else {
        m_previousPen = replaced;
    }
    m_pen = pen;
}

void GridGdiPort::PolyCurve(const GridPoint* points, size_t count) {
    if (count < 2) return;
    const POINT first = ToLogical(points[0]);
    MoveToEx(m_dc, first.x, first.y, nullptr);
    for (size_t i = 1; i < count; ++i) {
        const POINT next = ToLogical(points[i]);
        LineTo(m_dc, next.x, next.y);
    }
    // LineTo leaves the end point out; a grid line reaches it.
    const POINT last = ToLogical(points[count - 1]);
    SetPixel(m_dc, last.x, last.y, m_colour);
}

void GridGdiPort::Dot(GridPoint point) {
    const POINT at = ToLogical(point);
    SetPixel(m_dc, at.x, at.y, m_colour);
}

size_t DrawGridOnDC(HDC dc, const GridRecord& grid, GridPoint origin, const GridDcMapping& mapping,
                    bool highResolution, GridStyle style, GridColour colour) {
    RECT clip{};
    GetClipBox(dc, &clip);
    if (clip.right <= clip.left || clip.bottom <= clip.top) return 0;
    // The zoom is a divisor below; the negated test also turns NaN away.
    if (!(mapping.logicalPerUnit > 0) || !std::isfinite(mapping.logicalPerUnit)) return 0;

    POINT square[2] = {{0, 0}, {kMinCellDevicePixels, kMinCellDevicePixels}};
    DPtoLP(dc, square, 2);
    // The smaller side counts, and the absolute values allow for a context whose axes are flipped.
    // If 20 pixels are 20 logical units at a zoom of 0.01, the minimum is 2000 internal units, or
    // 4000 at high resolution.
    double minLogical = std::min(std::abs(double(square[1].x - square[0].x)), std::abs(double(square[1].y - square[0].y)));
    if (highResolution) minLogical *= 2;
    const double minimum = minLogical / mapping.logicalPerUnit;
    const GridSpacings spacings{DoubleSpacingToMinimum(grid.horizontalSpacing, minimum),
                                DoubleSpacingToMinimum(grid.verticalSpacing, minimum)};

    // The clip box in internal units (the right column and bottom row are out).
    const GridRect area{mapping.topLeft.x + clip.left / mapping.logicalPerUnit,
                        mapping.topLeft.y - clip.top / mapping.logicalPerUnit,
                        mapping.topLeft.x + (clip.right - 1) / mapping.logicalPerUnit,
                        mapping.topLeft.y - (clip.bottom - 1) / mapping.logicalPerUnit};
    GridGdiPort port(dc, mapping);
    return DrawGridLayer(spacings, origin, area, style, colour, port);
}

}  // namespace QZGrid
