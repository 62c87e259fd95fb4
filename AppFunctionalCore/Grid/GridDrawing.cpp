/*
 * Lays out grids as evenly spaced lines or dots and sends them to a port in internal units.
 * DrawGridLayer gets the first position and the number of further ones per direction from
 * LinesBetween, then has DrawEvenLines draw them or places dots at the crossings. DrawBaselineGrid
 * works out its own count, from the top of the page down. These counts leave out the first line,
 * so one more is drawn than they say.
 */
#include "AppFunctionalCore/Grid/GridDrawing.h"

#include <cmath>

namespace QZGrid {

namespace {
// NaN fails the first test and infinity the second.
bool UsableSpacing(double spacing) { return spacing > 0 && std::isfinite(spacing); }

// The first multiple of spacing past origin at or above `low`, and how many
// more fit up to `high`; false when none does or too many would.
bool LinesBetween(double origin, double spacing, double low, double high, double& first, size_t& extra) {
    if (!UsableSpacing(spacing) || !(high >= low)) return false;
    // With origin 10, spacing 25 and a range of 0 to 100, k0 is 0 and k1 is 3: first is 10 and
    // extra is 3, for lines at 10, 35, 60 and 85.
    const double k0 = std::ceil((low - origin) / spacing);
    const double k1 = std::floor((high - origin) / spacing);
    if (!(k1 >= k0) || k1 - k0 >= double(kMaxGridLines)) return false;
    first = origin + k0 * spacing;
    extra = size_t(k1 - k0);
    return true;
}
}  // namespace

size_t DrawBaselineGrid(const IGridDocument& document, IGridPort& port, const GridRect& page) {
    if (!document.HasPreferences()) return 0;
    const BaselineGridSettings baseline = document.GetBaselineGridSettings();
    if (!UsableSpacing(baseline.spacing)) return 0;
    // With top 1000, offset 100, bottom 0 and spacing 200, the first line is at 900 and 4 more
    // fit, down to 100, so 5 is returned.
    const double firstY = page.top - baseline.offset;
    if (!(firstY >= page.bottom)) return 0;
    const double lines = std::floor((firstY - page.bottom) / baseline.spacing);
    if (lines >= double(kMaxGridLines)) return 0;
    DrawEvenLines({page.left, firstY}, {page.right, firstY}, {0, -baseline.spacing}, size_t(lines), port,
                  baseline.colour);
    return size_t(lines) + 1;
}

void DrawEvenLines(GridPoint from, GridPoint to, GridPoint offset, size_t count, IGridPort& port, GridColour colour) {
    port.SetSimpleOutline(colour);
    for (size_t i = 0; i <= count; ++i) {
        // Each position is multiplied out from the start instead of added up, so rounding errors
        // do not build up over many lines.
        const GridPoint line[2] = {{from.x + double(i) * offset.x, from.y + double(i) * offset.y},
                                   {to.x + double(i) * offset.x, to.y + double(i) * offset.y}};
        port.PolyCurve(line, 2);
    }
}

size_t DrawGridLayer(const GridSpacings& spacings, GridPoint origin, const GridRect& area, GridStyle style,
                     GridColour colour, IGridPort& port) {
    double firstX = 0, firstY = 0;
    size_t extraX = 0, extraY = 0;
    // The directions are judged separately: in the line style one can still be drawn when the
    // other has no usable spacing.
    const bool columns = LinesBetween(origin.x, spacings.horizontal, area.left, area.right, firstX, extraX);
    const bool rows = LinesBetween(origin.y, spacings.vertical, area.bottom, area.top, firstY, extraY);
    if (style == GridStyle::Lines) {
        size_t drawn = 0;
        if (columns) {
            DrawEvenLines({firstX, area.top}, {firstX, area.bottom}, {spacings.horizontal, 0}, extraX, port, colour);
            drawn += extraX + 1;
        }
        if (rows) {
            DrawEvenLines({area.left, firstY}, {area.right, firstY}, {0, spacings.vertical}, extraY, port, colour);
            drawn += extraY + 1;
        }
        return drawn;
    }
    // Dots need both directions. The limit is 65536 * 16 = 1048576, so 2000 columns by 1000 rows
    // draw nothing.
    if (!columns || !rows || (extraX + 1) * (extraY + 1) > kMaxGridLines * 16) return 0;
    port.SetSimpleOutline(colour);
    for (size_t j = 0; j <= extraY; ++j)
        for (size_t i = 0; i <= extraX; ++i)
            port.Dot({firstX + double(i) * spacings.horizontal, firstY + double(j) * spacings.vertical});
    return (extraX + 1) * (extraY + 1);
}

}  // namespace QZGrid
