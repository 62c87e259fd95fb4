/*
 * Reads and writes layered OpenRaster images, which are zip archives holding a stack.xml tree and
 * one PNG per layer, and flattens them to a single bitmap. Writing walks the item tree, adding XML
 * nodes and PNG entries side by side, then appends the merged image and a thumbnail made from it.
 * Reading checks the signature, unpacks the entries into a name map, and lets Reader rebuild the
 * tree while it counts layers and pixels over the whole image. Both directions share the same
 * nesting limit.
 */
#include "Filter/OpenRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>

#include <pugixml.hpp>

#include "DocEngine/NativeContainer.h"
#include "Utilities/File.h"

namespace {

constexpr const char* kMimeType = "image/openraster";
constexpr size_t kMaxEntries = 4 * kOpenRasterMaxLayers;
// All entries together, compressed PNGs and the stack.
constexpr size_t kMaxArchiveBytes = size_t(1) << 30;
constexpr size_t kMaxThumbnailSide = 256;

// ---- writing ----

std::string Number(double value) {
    // The classic locale keeps the decimal separator a point whatever the global locale is, so 0.5
    // is written as "0.5000" everywhere.
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(4);
    text << std::fixed << std::clamp(value, 0.0, 1.0);
    return text.str();
}

// Adds the item below parent and recurses into stacks, keeping the children's order. On failure
// the XML and the entries are left half built, so the caller must discard both.
bool AddItem(pugi::xml_node parent, const OpenRasterItem& item, std::vector<NativeContainer::Entry>& entries,
             int depth, std::string& error) {
    if (depth > kOpenRasterMaxDepth) {
        error = "the stacks nest too deep";
        return false;
    }
    pugi::xml_node node = parent.append_child(item.isStack ? "stack" : "layer");
    node.append_attribute("name") = item.name.ToUtf8().c_str();
    node.append_attribute("opacity") = Number(item.opacity).c_str();
    node.append_attribute("visibility") = item.visible ? "visible" : "hidden";
    if (item.isStack) {
        for (const OpenRasterItem& child : item.children)
            if (!AddItem(node, child, entries, depth + 1, error)) return false;
        return true;
    }
    // The entry count serves as a unique number, because each layer adds its entry before the next
    // is named. With mimetype and stack.xml already in the list, the first layer is
    // data/layer2.png.
    const std::string source = "data/layer" + std::to_string(entries.size()) + ".png";
    node.append_attribute("src") = source.c_str();
    node.append_attribute("x") = item.x;
    node.append_attribute("y") = item.y;
    NativeContainer::Entry entry{source, {}, false};
    if (!EncodePng(item.image, entry.data, error)) return false;
    entries.push_back(std::move(entry));
    return true;
}

// Nearest pixels, at most 256 on a side.
DecodedBitmap Thumbnail(const DecodedBitmap& merged) {
    // A 1024 by 512 image gets scale 0.25 and becomes 256 by 128; smaller images keep their size.
    // Both sides must be at least 1 here, which WriteOpenRasterFile checks beforehand.
    const double scale = std::min(1.0, double(kMaxThumbnailSide) / std::max(merged.width, merged.height));
    DecodedBitmap small;
    // A very thin image would round down to nothing: 5000 by 2 scales to a height of 0.1, which is
    // raised to 1.
    small.width = std::max(1, int(merged.width * scale));
    small.height = std::max(1, int(merged.height * scale));
    small.pixels.resize(size_t(small.width) * size_t(small.height));
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x) {
            // Maps back to the source pixel; the upper bound keeps a rounding error in the
            // division from stepping past the last row or column.
            const int sx = std::min(merged.width - 1, int(x / scale)), sy = std::min(merged.height - 1, int(y / scale));
            small.pixels[size_t(y) * size_t(small.width) + size_t(x)] =
                merged.pixels[size_t(sy) * size_t(merged.width) + size_t(sx)];
        }
    return small;
}

// ---- reading ----

struct Reader {
    // The map is borrowed and its values point into the entry list, so both must outlive the
    // reader.
    const std::map<std::string, const std::string*>& files;
    // The layer and pixel totals run across the whole tree, so splitting layers among nested
    // stacks does not raise the limits.
    size_t layers = 0;
    long long pixels = 0;
    std::string error;

    bool Fail(const std::string& why) {
        error = why;
        return false;
    }

    static double Opacity(const pugi::xml_node& node) {
        const double value = node.attribute("opacity").as_double(1.0);
        // The finite test comes first because clamp would let NaN through.
        return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 1.0;
    }

    // Fills one item from its node and recurses for stacks. The top stack is depth 0 and its
    // children depth 1, the same count the writer uses, so a tree that passes one depth check
    // passes the other.
    bool Item(const pugi::xml_node& node, OpenRasterItem& item, int depth) {
        if (depth > kOpenRasterMaxDepth) return Fail("the stacks nest too deep");
        item.name = QvoString::FromUtf8(node.attribute("name").as_string());
        item.opacity = Opacity(node);
        // Anything but "hidden" counts as visible, a missing attribute included.
        item.visible = std::strcmp(node.attribute("visibility").as_string("visible"), "hidden") != 0;
        item.isStack = std::strcmp(node.name(), "stack") == 0;
        if (item.isStack) {
            for (const pugi::xml_node& child : node.children()) {
                // Unknown elements are skipped, so extra data in a stack does not make the image
                // unreadable.
                if (std::strcmp(child.name(), "stack") != 0 && std::strcmp(child.name(), "layer") != 0) continue;
                item.children.emplace_back();
                // The reference to the last child stays valid during the call, since the recursion
                // grows that child's own list and not this one.
                if (!Item(child, item.children.back(), depth + 1)) return false;
            }
            return true;
        }
        if (++layers > kOpenRasterMaxLayers) return Fail("the image has too many layers");
        const long long x = node.attribute("x").as_llong(0), y = node.attribute("y").as_llong(0);
        // Checked while still 64 bits wide, so the narrowing to int below cannot change the value.
        if (std::llabs(x) > kLargestBitmapSide || std::llabs(y) > kLargestBitmapSide)
            return Fail("a layer lies outside the canvas");
        item.x = int(x), item.y = int(y);
        const auto file = files.find(node.attribute("src").as_string());
        if (file == files.end()) return Fail("a layer's image is missing");
        const std::string& png = *file->second;
        std::string why;
        if (!DecodeBitmap(reinterpret_cast<const unsigned char*>(png.data()), png.size(), item.image, why))
            return Fail("a layer's image is damaged: " + why);
        // Widened before multiplying so the product cannot overflow int. The sum is checked after
        // each layer, which stops the reading as soon as the total passes the limit.
        pixels += (long long)item.image.width * item.image.height;
        if (pixels > kLargestBitmapPixels) return Fail("the layers are too large");
        return true;
    }
};

}  // namespace

bool StartsAsOpenRaster(const unsigned char* bytes, size_t size) {
    // A zip local header, the stored entry "mimetype" and its text.
    constexpr size_t kHeader = 30, kNameSize = 8;
    const size_t mimeSize = std::strlen(kMimeType);
    if (!bytes || size < kHeader + kNameSize || std::memcmp(bytes, "PK\3\4", 4) != 0) return false;
    // Both lengths are little-endian 16-bit fields. With a name of 8 bytes and no extra field the
    // text starts at 38, and its 16 characters need at least 54 bytes.
    const size_t nameSize = size_t(bytes[26] | (bytes[27] << 8)), extraSize = size_t(bytes[28] | (bytes[29] << 8));
    const size_t data = kHeader + nameSize + extraSize;
    // The order of the tests matters: the size is compared with the end of the text before the
    // text itself is read.
    return nameSize == kNameSize && std::memcmp(bytes + kHeader, "mimetype", kNameSize) == 0 &&
           size >= data + mimeSize && std::memcmp(bytes + data, kMimeType, mimeSize) == 0;
}

bool WriteOpenRasterFile(const QvoString& path, const OpenRasterImage& image, std::string& error) {
    error.clear();
    if (image.width <= 0 || image.height <= 0 || image.width > kLargestBitmapSide ||
        image.height > kLargestBitmapSide) {
        error = "the canvas is empty or too large";
        return false;
    }
    std::vector<NativeContainer::Entry> entries;
    // Has to stay the first entry, because StartsAsOpenRaster looks for it directly behind the
    // first zip header.
    entries.push_back({"mimetype", kMimeType, true});
    // Holds the second place while the layers are collected; entries[1] is filled once the tree is
    // complete, so nothing may be inserted before it.
    entries.push_back({"stack.xml", {}, false});
    pugi::xml_document stack;
    pugi::xml_node root = stack.append_child("image");
    root.append_attribute("version") = "0.0.5";
    root.append_attribute("w") = image.width;
    root.append_attribute("h") = image.height;
    pugi::xml_node top = root.append_child("stack");
    for (const OpenRasterItem& item : image.root.children)
        if (!AddItem(top, item, entries, 1, error)) return false;
    std::ostringstream xml;
    stack.save(xml, "  ", pugi::format_default, pugi::encoding_utf8);
    entries[1].data = xml.str();
    // The merged image and thumbnail are encoded before anything goes to disk, so an encoding
    // error writes no file.
    const DecodedBitmap merged = FlattenOpenRaster(image);
    NativeContainer::Entry mergedEntry{"mergedimage.png", {}, false}, thumbnail{"Thumbnails/thumbnail.png", {}, false};
    if (!EncodePng(merged, mergedEntry.data, error) || !EncodePng(Thumbnail(merged), thumbnail.data, error))
        return false;
    entries.push_back(std::move(mergedEntry));
    entries.push_back(std::move(thumbnail));
    return NativeContainer::WriteAtomically(path.ToUtf8(), entries, error);
}

bool ReadOpenRaster(const unsigned char* bytes, size_t size, OpenRasterImage& image, std::string& error) {
    // Cleared first and assigned again only at the end, so a failed read leaves the caller with an
    // empty image and not a partial one.
    image = OpenRasterImage();
    if (!StartsAsOpenRaster(bytes, size)) {
        error = "not an OpenRaster image";
        return false;
    }
    std::vector<NativeContainer::Entry> entries;
    if (!NativeContainer::ReadAllEntriesFromBuffer(bytes, size, kMaxEntries, kMaxArchiveBytes, entries, error))
        return false;
    std::map<std::string, const std::string*> files;
    // The map points into entries, which must not grow or move from here on. If a name occurs
    // twice, emplace keeps the first.
    for (const NativeContainer::Entry& entry : entries) files.emplace(entry.name, &entry.data);
    const auto stackFile = files.find("stack.xml");
    if (stackFile == files.end()) {
        error = "the image has no layer stack";
        return false;
    }
    pugi::xml_document stack;
    if (!stack.load_buffer(stackFile->second->data(), stackFile->second->size())) {
        error = "the layer stack is damaged";
        return false;
    }
    const pugi::xml_node root = stack.child("image");
    // Read as 64-bit values so that an oversized canvas is refused by the limit before the
    // narrowing to int.
    const long long width = root.attribute("w").as_llong(0), height = root.attribute("h").as_llong(0);
    if (width <= 0 || height <= 0 || width > kLargestBitmapSide || height > kLargestBitmapSide) {
        error = "the canvas size is missing or too large";
        return false;
    }
    const pugi::xml_node top = root.child("stack");
    if (!top) {
        error = "the image has no layer stack";
        return false;
    }
    Reader reader{files, 0, 0, {}};
    OpenRasterImage read;
    read.width = int(width), read.height = int(height);
    if (!reader.Item(top, read.root, 0)) {
        error = reader.error;
        return false;
    }
    read.root.name.Empty();
    image = std::move(read);
    return true;
}

bool ReadOpenRasterFile(const QvoString& path, OpenRasterImage& image, std::string& error) {
    std::string bytes;
    if (!SystemIO::File::ReadAll(path, bytes)) {
        error = "the file cannot be read";
        return false;
    }
    return ReadOpenRaster(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), image, error);
}

namespace {

// Takes one byte of a pixel. Alpha sits in the lowest byte, at shift 0, and the colour channels at
// 24, 16 and 8.
std::uint8_t Channel(std::uint32_t pixel, int shift) { return std::uint8_t(pixel >> shift); }

// Source over, straight alpha, the layer's opacity on top of its own.
void DrawOver(DecodedBitmap& canvas, const OpenRasterItem& item, double opacity) {
    // Returning here also drops everything inside a hidden stack.
    if (!item.visible) return;
    // Opacities multiply down the tree: a layer at 0.5 in a stack at 0.5 is drawn at 0.25.
    opacity *= item.opacity;
    if (item.isStack) {
        // The first child is the topmost, so the children are drawn from the last to the first.
        for (auto it = item.children.rbegin(); it != item.children.rend(); ++it) DrawOver(canvas, *it, opacity);
        return;
    }
    for (int y = 0; y < item.image.height; ++y) {
        const int cy = item.y + y;
        // Layers may start at negative offsets or reach past the canvas; the parts outside are
        // skipped.
        if (cy < 0 || cy >= canvas.height) continue;
        for (int x = 0; x < item.image.width; ++x) {
            const int cx = item.x + x;
            if (cx < 0 || cx >= canvas.width) continue;
            const std::uint32_t src = item.image.pixels[size_t(y) * size_t(item.image.width) + size_t(x)];
            std::uint32_t& dst = canvas.pixels[size_t(cy) * size_t(canvas.width) + size_t(cx)];
            const double sa = Channel(src, 0) / 255.0 * opacity, da = Channel(dst, 0) / 255.0;
            const double oa = sa + da * (1 - sa);
            // Nothing is visible in either pixel, and going on would divide by zero.
            if (oa <= 0) continue;
            std::uint32_t out = std::uint32_t(std::lround(oa * 255));
            for (int shift : {24, 16, 8}) {
                // Weighs each colour by its share of the resulting alpha. An opaque 200 at opacity
                // 0.5 over an opaque 100 has sa 0.5 and oa 1, giving 200 * 0.5 + 100 * 0.5 = 150.
                const double c = (Channel(src, shift) * sa + Channel(dst, shift) * da * (1 - sa)) / oa;
                out |= std::uint32_t(std::clamp(std::lround(c), 0L, 255L)) << shift;
            }
            dst = out;
        }
    }
}

}  // namespace

DecodedBitmap FlattenOpenRaster(const OpenRasterImage& image) {
    DecodedBitmap canvas;
    canvas.width = std::max(image.width, 0);
    canvas.height = std::max(image.height, 0);
    // Zero in every channel means fully transparent, so areas no layer covers stay transparent in
    // the result.
    canvas.pixels.assign(size_t(canvas.width) * size_t(canvas.height), 0u);
    DrawOver(canvas, image.root, 1.0);
    return canvas;
}
