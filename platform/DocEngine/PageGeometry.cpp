/*
 * Turns a page's stored size and orientation into a rectangle centred on the document origin, each
 * function building on the one before.
 */
#include "DocEngine/PageGeometry.h"

#include <algorithm>

#include "DocEngine/DrawModel.h"

// The stored sides may be in either order: 200 by 100 without the landscape flag shows as 100 by
// 200.
ZoomPoint ShownPageSize(const PageProperties& page) {
    const double longer = std::max(page.width, page.height), shorter = std::min(page.width, page.height);
    return page.landscape ? ZoomPoint{longer, shorter} : ZoomPoint{shorter, longer};
}

ZoomRect PageRectOfSize(const PageProperties& page) {
    const ZoomPoint size = ShownPageSize(page);
    // A shown size of 100 by 200 gives left -50, top 100, right 50 and bottom -100.
    return {-size.x / 2, size.y / 2, size.x / 2, -size.y / 2};
}

ZoomRect PageRect(const CDrawModel& model, const WNodeHandle& page) { return PageRectOfSize(model.GetPageSize(page)); }

ZoomRect ActivePageRect(const CDrawModel& model) { return PageRect(model, model.GetActivePage()); }

ZoomPoint PageOrigin(const CDrawModel& model, const WNodeHandle& page) {
    const ZoomRect rect = PageRect(model, page);
    return {rect.left, rect.bottom};
}
