/*
 * Draws object pictures scaled into a row's rectangle and caches row images by node and name. A
 * key made by ThumbnailKey carries two things: the row number before the first dash, which the
 * maker needs to draw a missing image, and the node and name after it, which find the image in the
 * map. Since the row is no part of the cache key, an image stays as it was made until it is
 * removed.
 */
#include "objectmanager/ThumbnailImages.h"

#include <algorithm>

namespace ObjectManager {

namespace {
// The closing "(" ends the node's text, so that a node printed as 0x12 is no prefix of one printed
// as 0x123 when RemoveNode compares beginnings.
std::wstring NodePart(const WNodeHandle& node) { return QvoString::Format(L"%p(", reinterpret_cast<void*>(node.GetId())).wstr(); }
}  // namespace

void DrawThumbnail(cairo_t* cr, const ThumbnailImage& image, double x, double y, double width, double height,
                   bool disabled) {
    cairo_surface_t* raster = image.raster.get();
    if (!cr || !raster || width <= 0 || height <= 0) return;
    const double pixelsWide = cairo_image_surface_get_width(raster), pixelsHigh = cairo_image_surface_get_height(raster);
    // The smaller ratio keeps the whole picture inside: 200 x 100 pixels in a 50 x 50 rectangle
    // give 0.25, drawn as 50 x 25 and moved down by 12.5.
    const double scale = std::min(width / pixelsWide, height / pixelsHigh);
    const double left = x + (width - pixelsWide * scale) / 2, top = y + (height - pixelsHigh * scale) / 2;
    cairo_save(cr);
    cairo_translate(cr, left, top);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, raster, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    if (disabled) {
        // Saturation from a grey, through the picture's own coverage.
        cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
        // Grey has no saturation, so the picture keeps its lightness and loses its colour. Masking
        // with the raster leaves the background colour where the picture is transparent.
        cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
        cairo_mask_surface(cr, raster, 0, 0);
    }
    cairo_restore(cr);
    if (image.frame || image.crossedOut) {
        cairo_save(cr);
        cairo_set_line_width(cr, 1);
        cairo_set_source_rgb(cr, 0, 0, 0);
        // Drawn after the scale is restored, so the line stays one pixel wide. The half-pixel
        // inset keeps the stroke, which straddles its path, within the picture's edges.
        cairo_rectangle(cr, left + 0.5, top + 0.5, pixelsWide * scale - 1, pixelsHigh * scale - 1);
        if (image.crossedOut) {
            cairo_move_to(cr, left, top + pixelsHigh * scale);
            cairo_line_to(cr, left + pixelsWide * scale, top);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

QvoString ThumbnailKey(std::size_t row, const WNodeHandle& node, const QvoString& name) {
    return QvoString::Format(L"%zu-", row) + QvoString(NodePart(node)) + name + L")";
}

std::wstring ObjectManagerImageList::CacheKey(const QvoString& key) {
    // Only the first dash splits the key, so dashes in the name survive: "3-<node>(a-b)" is cached
    // as "<node>(a-b)". A key without a dash is used whole.
    const std::size_t dash = key.Find(L'-');
    return dash == QvoString::npos ? key.wstr() : std::wstring(key.view().substr(dash + 1));
}

ThumbnailPtr ObjectManagerImageList::GetItem(const QvoString& key) {
    if (key.IsEmpty()) return nullptr;
    const std::wstring cacheKey = CacheKey(key);
    if (auto found = m_items.find(cacheKey); found != m_items.end()) return found->second;
    const std::size_t dash = key.Find(L'-');
    ThumbnailPtr image = m_maker ? m_maker(dash == QvoString::npos ? key : QvoString(key.view().substr(0, dash))) : nullptr;
    // A null result is not stored, so the next request for the key asks the maker again.
    if (image) m_items[cacheKey] = image;
    return image;
}

bool ObjectManagerImageList::ItemExists(const QvoString& key) const { return m_items.count(CacheKey(key)) != 0; }

void ObjectManagerImageList::RemoveItem(const QvoString& key) { m_items.erase(CacheKey(key)); }

void ObjectManagerImageList::RemoveNode(const WNodeHandle& node) {
    const std::wstring prefix = NodePart(node);
    // The map is sorted, so the keys that share the prefix are neighbours from lower_bound on, and
    // the walk stops at the first other key.
    for (auto it = m_items.lower_bound(prefix); it != m_items.end() && it->first.starts_with(prefix);) it = m_items.erase(it);
}

}  // namespace ObjectManager
