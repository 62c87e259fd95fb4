// Drawing the baseline grid and the grid layer through a grid port.
#pragma once

#include <cstddef>

#include "AppFunctionalCore/Grid/GridPort.h"
#include "AppFunctionalCore/Grid/GridZoom.h"

namespace QZGrid {

// More lines than this in one direction are not drawn: a spacing that small
// would only fill the area and keep the view busy.
constexpr size_t kMaxGridLines = 1u << 16;

// Horizontal lines across `page`, the first at its top minus the baseline
// offset, each next one lower by the baseline spacing, down to its bottom.
// Nothing for a document without preferences or a spacing that is not
// positive. Returns the number of lines drawn.
size_t DrawBaselineGrid(const IGridDocument& document, IGridPort& port, const GridRect& page);

// count + 1 lines from `from`–`to`, each next one moved by `offset`.
void DrawEvenLines(GridPoint from, GridPoint to, GridPoint offset, size_t count, IGridPort& port, GridColour colour);

enum class GridStyle { Lines, Dots };

// The grid lines (or the dots at their crossings) inside `area`, through the
// grid origin at the given spacings. Returns the number of lines (or dots)
// drawn; nothing for a spacing that is not positive.
size_t DrawGridLayer(const GridSpacings& spacings, GridPoint origin, const GridRect& area, GridStyle style,
                     GridColour colour, IGridPort& port);

}  // namespace QZGrid
