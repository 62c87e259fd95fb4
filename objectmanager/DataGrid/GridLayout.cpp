/*
 * Cuts a client rectangle into the grid's parts from the top down: edit line, headers, then the
 * scroll bars the content needs. A separate function maps a drag point to a scroll direction.
 * Neither keeps state, so a changed input needs a new call.
 */
#include "objectmanager/DataGrid/GridLayout.h"

#include <algorithm>

GridLayout LayOutGrid(const GridLayoutInput& in) {
    GridLayout out;
    RECT area = in.client;
    if (in.editLine) {
        const int h = in.textHeight + 12, boxWidth = 9 * in.charWidth;
        out.nameBox = RECT{2, 2, 2 + boxWidth, 2 + h - 4};
        const int editX = boxWidth + 1;
        out.editLine = RECT{editX, 2, editX + std::max(1, int(in.client.right) - 2 - boxWidth - 1), 2 + h - 4};
        area.top += h;
    }
    // The cells' region; each bar takes room from it, which can make the other needed.
    RECT region{area.left + in.headerWidth, area.top + in.headerHeight, area.right, area.bottom};
    auto rangeX = [&] { return std::max(0, in.contentWidth - int(region.right - region.left)); };
    auto rangeY = [&] { return std::max(0, in.contentHeight - int(region.bottom - region.top)); };
    // A bar is switched on at most once, so this ends. With a 100 by 100 region, content 100 by
    // 110 and bars of 17, the vertical bar leaves 83 pixels of width, so the next pass adds the
    // horizontal one.
    for (bool changed = true; changed;) {
        changed = false;
        if (!out.horizontalShown && rangeX() > 0) out.horizontalShown = changed = true, region.bottom -= in.scrollBarHeight;
        if (!out.verticalShown && rangeY() > 0) out.verticalShown = changed = true, region.right -= in.scrollBarWidth;
    }
    // Clamped before the ranges are read again: a negative extent would make the scroll range
    // larger than the content.
    region.right = std::max(region.right, region.left);
    region.bottom = std::max(region.bottom, region.top);
    out.maxScrollX = rangeX();
    out.maxScrollY = rangeY();
    const int left = area.left, top = area.top, rw = in.headerWidth, ch = in.headerHeight;
    // The headers' borders overlap the cells' region by one pixel.
    out.corner = RECT{left, top, left + rw, top + std::min(ch, int(region.bottom) - top)};
    out.rowHeaders = RECT{left - 1, top + ch, left + rw + 1, region.bottom};
    out.columnHeaders = RECT{left + rw, top, region.right + 1, top + ch + 1};
    out.cellArea = RECT{left + rw + 1, top + ch + 1, region.right, region.bottom};
    if (out.horizontalShown) out.horizontalBar = RECT{area.left, region.bottom, region.right, area.bottom};
    if (out.verticalShown) out.verticalBar = RECT{region.right, area.top, area.right, region.bottom};
    return out;
}

int AutoScrollDirection(const RECT& client, POINT point) {
    const int width = client.right - client.left, height = client.bottom - client.top;
    // 10 pixels, less in a grid too small for it.
    const int margin = std::min({10, width / 4, height / 4});
    // The sides are tested before top and bottom, so a corner scrolls sideways.
    if (point.x < client.left + margin) return 1;
    if (point.x >= client.right - margin) return 2;
    if (point.y < client.top + margin) return 3;
    if (point.y >= client.bottom - margin) return 4;
    return 0;
}
