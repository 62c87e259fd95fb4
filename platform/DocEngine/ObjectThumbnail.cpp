/*
 * Draws a node's subtree into a new cairo image in two passes over one list of objects. The first
 * unites their world bounds, which fix the scale and the picture's size; the second draws a copy
 * of each object under its world matrix. Both passes apply the same rule for hidden objects, so
 * one that is left out does not enlarge the frame.
 */
#include "DocEngine/ObjectThumbnail.h"

#include <algorithm>
#include <cmath>

#include "DocEngine/DrawRenderer.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/ObjectWorldBounds.h"

namespace {

std::vector<WNodeHandle> ObjectsOf(const CDrawModel& model, const WNodeHandle& top) {
    std::vector<WNodeHandle> objects;
    // The walk starts with the top node itself. Groups are not listed, but objects inside them
    // are.
    for (WNodeHandle node = top; node; node = model.GetNextInTree(node, top)) {
        const NodeData* data = model.GetData(node);
        if (data && data->treeType == TREE_OBJECT) objects.push_back(node);
    }
    return objects;
}

}  // namespace

ThumbnailSurface RenderObjectThumbnail(const CDrawModel& model, const WNodeHandle& node, const ThumbnailLook& look,
                                       int size) {
    if (!model.Contains(node) || size <= 0) return nullptr;
    const std::vector<WNodeHandle> objects = ObjectsOf(model, node);
    std::optional<DrawBox> box;
    for (const WNodeHandle& object : objects) {
        if (!look.showHidden && (model.GetData(object)->flags & NODE_HIDDEN)) continue;
        // An object without bounds adds nothing to the box but is still drawn later.
        if (const auto bounds = ObjectWorldBounds(model, object))
            box = box ? DrawBox{std::min(box->minX, bounds->minX), std::min(box->minY, bounds->minY),
                                std::max(box->maxX, bounds->maxX), std::max(box->maxY, bounds->maxY)}
                      : *bounds;
    }
    if (!box) return nullptr;
    // The floor of 1 avoids dividing by zero when the box has no extent.
    const double width = std::max(box->maxX - box->minX, 1.0), height = std::max(box->maxY - box->minY, 1.0);
    // The longer side fills the size: a box of 400 by 100 at size 128 gives a scale of 0.32 and
    // 128 by 32 pixels.
    const double scale = size / std::max(width, height);
    // A very thin box could round to 0 pixels, so each side keeps at least one.
    const int pixelsWide = std::max(1, static_cast<int>(std::lround(width * scale)));
    const int pixelsHigh = std::max(1, static_cast<int>(std::lround(height * scale)));
    ThumbnailSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsWide, pixelsHigh),
                             cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_t* cr = cairo_create(surface.get());
    // Document units, y up, onto the picture's pixels.
    cairo_translate(cr, 0, pixelsHigh);
    // Points meet these calls in reverse order: moved to the origin, scaled and flipped, then
    // shifted down by the picture's height.
    cairo_scale(cr, scale, -scale);
    cairo_translate(cr, -box->minX, -box->minY);
    RenderOptions options;
    options.includeNonPrintables = false;
    const DrawRenderer renderer(model, options);
    for (const WNodeHandle& object : objects) {
        NodeData data = *model.GetData(object);
        // The flag is cleared on the copy alone, so the renderer receives the object as a visible
        // one.
        if (data.flags & NODE_HIDDEN) {
            if (!look.showHidden) continue;
            data.flags &= ~NODE_HIDDEN;
        }
        if (look.outline) data.outline = *look.outline;
        renderer.DrawObject(cr, data, WorldMatrixOf(model, object));
    }
    cairo_destroy(cr);
    // Flushing completes pending drawing before a caller reads the pixels directly.
    cairo_surface_flush(surface.get());
    return surface;
}
