/*
 * Turns a bitmap or a group of bitmaps into a layered image, and makes drawing objects from such
 * an image again. On the way out, CollectBitmapsForEditing fills a group tree and a flat list of
 * entries; BuildEditorImage needs both together with the unchanged model, because it matches them
 * by node and by child order. On the way back, CreateEditorImageObjects makes one new group and
 * AddItems fills it recursively. Both directions reverse the order of siblings and flip the y
 * axis, which points up in the document and down in the image.
 */
#include "AppFrameWork/BitmapEdit/BitmapContainerItem.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "DocEngine/DrawModel.h"

namespace {

// The editor's longest layer name.
constexpr int kMaxLayerName = 66;

// A name of the editor's length.
QvoString Bounded(const QvoString& name, int limit) {
    return name.GetLength() > limit ? name.Left(limit) : name;
}

// Null also for a linked bitmap or one without a pixel size, so such objects make a collection
// fail. The pointer refers to the node's own data and is good only while that stays in place.
const BitmapContent* EmbeddedBitmapOf(const NodeData* data) {
    if (!data || data->objectType != OBJ_BITMAP_IMAGE) return nullptr;
    const BitmapContent& content = data->geometry.bitmap.get();
    return content.linkedFile.IsEmpty() && content.pixelWidth > 0 && content.pixelHeight > 0 ? &content : nullptr;
}

bool Collect(const CDrawModel& model, const WNodeHandle& node, BrmGroup& group, std::uint32_t& nextId,
             std::vector<BitmapExportEntry>& entries, int depth) {
    // The root group's children are at depth 1. A tree nested too deeply fails as a whole instead
    // of losing its inner layers.
    if (depth > kOpenRasterMaxDepth) return false;
    for (const WNodeHandle& child : model.GetChildren(node)) {
        const NodeData* data = model.GetData(child);
        if (!data) return false;
        if (data->objectType == OBJ_GROUP) {
            // Ids follow the order in which groups are met, parents first: under root 1 the first
            // subgroup gets 2, a group inside it 3, and the next sibling 4.
            auto sub = std::make_unique<BrmGroup>(nextId++, &group);
            sub->node = child;
            sub->name = Bounded(data->name, kMaxBrmGroupName);
            sub->opacity = LayerOpacityPercent(data->transparency);
            sub->visible = !(data->flags & NODE_HIDDEN);
            BrmGroup& added = *group.children.emplace_back(std::move(sub));
            if (!Collect(model, child, added, nextId, entries, depth + 1)) return false;
            continue;
        }
        const auto box = ObjectWorldBounds(model, child);
        if (!EmbeddedBitmapOf(data) || !box) return false;  // the editor takes bitmaps only
        entries.push_back({child, *box, group.id});
    }
    return true;
}

}  // namespace

bool CollectBitmapsForEditing(const CDrawModel& model, const WNodeHandle& node, BrmGroup& root,
                              std::vector<BitmapExportEntry>& entries) {
    entries.clear();
    root.children.clear();
    const NodeData* data = model.GetData(node);
    if (!data) return false;
    root.node = node;
    if (data->objectType == OBJ_GROUP) {
        root.name = Bounded(data->name, kMaxBrmGroupName);
        std::uint32_t nextId = root.id + 1;
        // A tree of empty groups has nothing to edit and falls through to the cleanup, so a
        // failure leaves no partial entries or children behind.
        if (Collect(model, node, root, nextId, entries, 1) && !entries.empty()) return true;
    } else if (const auto box = ObjectWorldBounds(model, node); EmbeddedBitmapOf(data) && box) {
        entries.push_back({node, *box, root.id});
        return true;
    }
    entries.clear();
    root.children.clear();
    return false;
}

LayerPlacement PlacementOf(const BitmapExportEntry& entry, int pixelWidth, int pixelHeight) {
    // A box from x 10 to 30 that holds 200 pixels has 10 pixels per unit, so it lands at 100 to
    // 300, exactly its pixel width. A box without extent counts as one unit, which avoids a
    // division by zero.
    const double width = entry.box.maxX - entry.box.minX, height = entry.box.maxY - entry.box.minY;
    const double sx = pixelWidth / (width > 0 ? width : 1.0), sy = pixelHeight / (height > 0 ? height : 1.0);
    return {entry.box.minX * sx, entry.box.maxY * sy, entry.box.maxX * sx, entry.box.minY * sy};
}

// Transparency 30 gives opacity 70; values outside 0 to 100 are clamped.
int LayerOpacityPercent(int transparency) { return std::clamp(100 - transparency, 0, 100); }

bool BuildEditorImage(const CDrawModel& model, const BrmGroup& root, const std::vector<BitmapExportEntry>& entries,
                      OpenRasterImage& image, double& unitsPerPixel) {
    image = OpenRasterImage();
    if (entries.empty()) return false;
    // The canvas spans every placement.
    double left = std::numeric_limits<double>::max(), top = std::numeric_limits<double>::lowest();
    // The edges start inverted, so the first placement replaces all four.
    double right = top, bottom = left;
    std::vector<LayerPlacement> placements;
    for (const BitmapExportEntry& entry : entries) {
        const BitmapContent* content = EmbeddedBitmapOf(model.GetData(entry.node));
        if (!content) return false;
        const LayerPlacement p = PlacementOf(entry, content->pixelWidth, content->pixelHeight);
        placements.push_back(p);
        left = std::min(left, p.left), top = std::max(top, p.top);
        right = std::max(right, p.right), bottom = std::min(bottom, p.bottom);
    }
    // The tolerance stops rounding noise from adding a pixel: 300.0000001 gives 300, while 300.2
    // still gives 301.
    const double width = std::ceil(right - left - 1e-6), height = std::ceil(top - bottom - 1e-6);
    // The negated form also refuses a NaN size, and the limits are checked before the casts to
    // int.
    if (!(width >= 1 && height >= 1 && width <= kLargestBitmapSide && height <= kLargestBitmapSide)) return false;
    image.width = int(width), image.height = int(height);
    // What comes back is placed at the scale of the topmost bitmap.
    const BitmapExportEntry& last = entries.back();
    // A box 20 units wide over 200 pixels gives 0.1. The bitmap cannot be null here, since the
    // loop above has checked every entry.
    unitsPerPixel = (last.box.maxX - last.box.minX) / EmbeddedBitmapOf(model.GetData(last.node))->pixelWidth;

    // The stacks mirror the groups, their items in the tree's order; the
    // file lists the topmost item first.
    std::map<WNodeHandle, size_t> entryOf;
    for (size_t i = 0; i < entries.size(); ++i) entryOf.emplace(entries[i].node, i);
    std::function<void(const BrmGroup&, OpenRasterItem&)> build = [&](const BrmGroup& group, OpenRasterItem& stack) {
        stack.isStack = true;
        stack.name = group.name;
        stack.opacity = group.opacity / 100.0;
        stack.visible = group.visible;
        size_t sub = 0;
        // For a lone bitmap the root stands for the bitmap itself, so it is listed as its own
        // single child; otherwise no layer would be found.
        const std::vector<WNodeHandle> children =
            group.node == entries.front().node ? std::vector<WNodeHandle>{group.node} : model.GetChildren(group.node);
        for (const WNodeHandle& child : children) {
            if (const auto found = entryOf.find(child); found != entryOf.end()) {
                const size_t i = found->second;
                const NodeData* data = model.GetData(child);
                const BitmapContent& content = *EmbeddedBitmapOf(data);
                OpenRasterItem layer;
                layer.name = Bounded(data->name, kMaxLayerName);
                layer.opacity = LayerOpacityPercent(data->transparency) / 100.0;
                layer.visible = !(data->flags & NODE_HIDDEN);
                layer.x = int(std::lround(placements[i].left - left));
                // Offsets count down from the canvas top: with the canvas top at 500, a layer top
                // at 480 gives y 20.
                layer.y = int(std::lround(top - placements[i].top));
                layer.image = {content.pixelWidth, content.pixelHeight, content.pixels.get()};
                stack.children.push_back(std::move(layer));
            } else if (sub < group.children.size()) {
                stack.children.emplace_back();
                build(*group.children[sub++], stack.children.back());
            }
        }
        std::reverse(stack.children.begin(), stack.children.end());
    };
    build(root, image.root);
    image.root.opacity = 1.0;  // the root group's own look stays with its object
    image.root.visible = true;
    return true;
}

namespace {

void AddItems(CDrawModel& model, const OpenRasterItem& stack, double unitsPerPixel, double left, double top,
              const WNodeHandle& parent) {
    // The file lists the topmost first; the tree holds the bottom first.
    for (auto it = stack.children.rbegin(); it != stack.children.rend(); ++it) {
        const OpenRasterItem& item = *it;
        NodeData data;
        data.name = item.name;
        // Opacity 0.7 becomes transparency 30. The clamp keeps an out-of-range opacity from
        // wrapping in the 8-bit field.
        data.transparency = std::uint8_t(std::clamp(std::lround(100 - item.opacity * 100), 0L, 100L));
        if (!item.visible) data.flags |= NODE_HIDDEN;
        if (item.isStack) {
            data.treeType = TREE_GROUP;
            data.objectType = OBJ_GROUP;
            if (const WNodeHandle group = model.CreateNode(parent, data))
                AddItems(model, item, unitsPerPixel, left, top, group);
            continue;
        }
        // A layer without pixels makes no object.
        if (item.image.width <= 0 || item.image.height <= 0) continue;
        data.treeType = TREE_OBJECT;
        data.objectType = OBJ_BITMAP_IMAGE;
        Geometry& g = data.geometry;
        g.w = item.image.width * unitsPerPixel;
        g.h = item.image.height * unitsPerPixel;
        g.x = left + item.x * unitsPerPixel;
        // The item's y marks its upper edge, g.y the lower one, so the height comes off too: top
        // 100, y 20, 40 pixels high at 0.5 gives 100 - 10 - 20 = 70.
        g.y = top - item.y * unitsPerPixel - g.h;
        BitmapContent& content = g.bitmap.edit();
        content.pixelWidth = item.image.width;
        content.pixelHeight = item.image.height;
        content.pixels = item.image.pixels;
        model.CreateNode(parent, data);
    }
}

// Stacks count only through what they hold, so nested empty stacks are no layer.
bool HasLayer(const OpenRasterItem& item) {
    if (!item.isStack) return item.image.width > 0 && item.image.height > 0;
    return std::any_of(item.children.begin(), item.children.end(), HasLayer);
}

}  // namespace

WNodeHandle CreateEditorImageObjects(CDrawModel& model, const OpenRasterImage& image, double unitsPerPixel,
                                     double left, double top, const WNodeHandle& parent, const WNodeHandle& before) {
    // The negated comparison refuses NaN as well. All this is tested before the first node is
    // made, so a refused image leaves the model untouched.
    if (!(unitsPerPixel > 0) || !std::isfinite(unitsPerPixel) || !HasLayer(image.root)) return WNodeHandle();
    NodeData group;
    group.treeType = TREE_GROUP;
    group.objectType = OBJ_GROUP;
    // Only the root's name is taken over, not its opacity or visibility; ReplaceGroup afterwards
    // copies the edited group's look onto the new one.
    group.name = image.root.name;
    const WNodeHandle made = model.CreateNode(parent, group, before);
    if (made) AddItems(model, image.root, unitsPerPixel, left, top, made);
    return made;
}
