// A grid port drawing on a device context of the GDI layer, and the grid
// drawn on a context for the scroll preview.
#pragma once

#include "AppFunctionalCore/Grid/Grid.h"
#include "AppFunctionalCore/Grid/GridDrawing.h"
#include "AppFunctionalCore/Grid/GridPort.h"
#include "Win32/GdiTypes.h"

namespace QZGrid {

// How internal units map to a context's logical units: the internal point at
// logical (0, 0) and the zoom (logical units per internal unit), y down.
struct GridDcMapping {
    GridPoint topLeft;
    double logicalPerUnit = 1.0;
};

class GridGdiPort final : public IGridPort {
public:
    GridGdiPort(HDC dc, GridDcMapping mapping);
    ~GridGdiPort() override;
    GridGdiPort(const GridGdiPort&) = delete;
    GridGdiPort& operator=(const GridGdiPort&) = delete;

    void SetSimpleOutline(GridColour colour) override;
    void PolyCurve(const GridPoint* points, size_t count) override;
    void Dot(GridPoint point) override;

private:
    POINT ToLogical(GridPoint point) const;

    HDC m_dc;
    GridDcMapping m_mapping;
    COLORREF m_colour = 0;
    HPEN m_pen = nullptr;
    HGDIOBJ m_previousPen = nullptr;
};

// The grid of a page on a context: nothing when the clip box is empty;
// otherwise the spacings are grown so that cells are at least the logical
// size of a 20 by 20 device-pixel square (doubled on a high-resolution
// display), and the lines or dots are drawn inside the clip box. Returns
// the number of lines or dots drawn.
size_t DrawGridOnDC(HDC dc, const GridRecord& grid, GridPoint origin, const GridDcMapping& mapping,
                    bool highResolution, GridStyle style, GridColour colour);

}  // namespace QZGrid
