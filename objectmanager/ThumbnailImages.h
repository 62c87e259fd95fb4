// The small images of the object manager's rows: a fixed icon (layers,
// pseudo rows, texts and other kinds) or a picture of the object, and the
// list that caches them by node and name, so a row that moves in the tree
// keeps its image. An image removed from the list stays alive for whoever
// still holds it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "DocEngine/ObjectThumbnail.h"
#include "Strings/QvoString.h"

namespace ObjectManager {

struct ThumbnailImage {
    ThumbnailSurface raster;  // null for an icon
    QvoString icon;           // a "guid://" identifier; empty for a picture
    bool frame = false;
    bool crossedOut = false;
};
using ThumbnailPtr = std::shared_ptr<const ThumbnailImage>;

// Draws a picture fitted into the rectangle (device pixels), its aspect
// kept and centred; `disabled` draws it in greys. The frame flag adds a
// one-pixel frame, the crossed-out flag a frame and a diagonal. Icons are
// the framework's to draw: nothing is drawn for them here.
void DrawThumbnail(cairo_t* cr, const ThumbnailImage& image, double x, double y, double width, double height,
                   bool disabled);

// The key of a row's image: "<row>-<node>(<name>)". The list caches by the
// part after the first "-"; the row tells a cache miss what to draw.
QvoString ThumbnailKey(std::size_t row, const WNodeHandle& node, const QvoString& name);

class ObjectManagerImageList {
public:
    // Makes the image of a row (its index as text) on a cache miss.
    using Maker = std::function<ThumbnailPtr(const QvoString& row)>;
    explicit ObjectManagerImageList(Maker maker) : m_maker(std::move(maker)) {}

    // Null for an empty key, or when the row has no image.
    ThumbnailPtr GetItem(const QvoString& key);
    bool ItemExists(const QvoString& key) const;
    void RemoveItem(const QvoString& key);
    // Removes the images of a node under any name.
    void RemoveNode(const WNodeHandle& node);
    void DeleteAllItems() { m_items.clear(); }
    std::size_t GetCount() const noexcept { return m_items.size(); }

private:
    static std::wstring CacheKey(const QvoString& key);

    Maker m_maker;
    std::map<std::wstring, ThumbnailPtr> m_items;
};

}  // namespace ObjectManager
