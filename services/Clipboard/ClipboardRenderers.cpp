/*
 * Turns drawings and bitmap objects into clipboard blocks. Both metafile renderers take their
 * rectangle from ComputeRenderArea, while RenderDrawingDib gets its area from the caller and
 * paints it through cairo. For bitmap objects InfoOf describes the image, BuildDibHeader derives
 * depth and colour table, and PackDib writes header and rows. Image pixels are read as 0xRRGGBBxx
 * and palette colours as 0xRRGGBB, while colour tables and 24-bit rows store blue first.
 */
#include "services/Clipboard/ClipboardRenderers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "DocEngine/DrawRenderer.h"
#include "DocEngine/MetafileWriter.h"
#include "DocEngine/ObjectWorldBounds.h"
#include "Raster/BitmapModes.h"

namespace {

constexpr std::int32_t kOneInchHalf = 127000;
// Longest side of a rendered drawing in pixels; 16384 squared at 24 bits is 805306368 bytes, which
// fits the header's 32-bit size.
constexpr std::int64_t kMaxDibSide = 16384;

// A node counts when it or an ancestor is selected, so the members of a selected group are
// included without being marked themselves.
bool InSelection(const CDrawModel& model, WNodeHandle node) {
    for (; node; node = model.GetParent(node))
        if (model.IsSelected(node)) return true;
    return false;
}

// Rounds halves upwards (2.5 gives 3, -2.5 gives -2) and pins to the 32-bit range. NaN is caught
// first because it has no integer value.
std::int32_t Clamp32(double value) {
    if (!(value == value)) return 0;
    constexpr double low = std::numeric_limits<std::int32_t>::min(), high = std::numeric_limits<std::int32_t>::max();
    return std::int32_t(std::clamp(std::floor(value + 0.5), low, high));
}

void PutU16(QvoClip::Bytes& b, std::uint16_t v) { b.push_back(v & 0xFF), b.push_back(v >> 8); }
void PutU32(QvoClip::Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}

// A colour table entry is blue, green, red and a zero byte: 0xFF8000 becomes 00 80 FF 00.
std::array<std::uint8_t, 4> Entry(std::uint32_t rgb) {
    return {std::uint8_t(rgb & 0xFF), std::uint8_t((rgb >> 8) & 0xFF), std::uint8_t((rgb >> 16) & 0xFF), 0};
}

std::int32_t Saturate(std::int64_t v) {
    return std::int32_t(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

// The image as the raster library types it, and its palette when it has one
// (a paletted image's distinct colours, at most 256).
DibImageInfo InfoOf(const BitmapContent& image) {
    DibImageInfo info;
    info.width = image.pixelWidth;
    info.height = image.pixelHeight;
    // Pixels per metre times 1000, which BuildDibHeader divides out again: 96 dpi gives 3779528
    // here and 3779 there.
    info.resolutionX = int(std::lround(image.dpiX / 0.0254 * 1000));
    info.resolutionY = int(std::lround(image.dpiY / 0.0254 * 1000));
    switch (image.colorMode) {
    case BitmapModes::kGrey: info.type = 5; break;
    case BitmapModes::kBlackWhite: info.type = 6, info.bitsPerPlane = 1; break;
    case BitmapModes::kPaletted: {
        info.type = 10;
        std::vector<std::uint32_t> colours;
        for (std::uint32_t p : image.pixels.get()) {
            const std::uint32_t rgb = p >> 8;
            if (std::find(colours.begin(), colours.end(), rgb) != colours.end()) continue;
            // One byte cannot index a 257th colour. The palette then stays unset, BuildDibHeader
            // refuses type 10, and RenderBitmapObjectDib gives nothing.
            if (colours.size() == 256) {
                colours.clear();
                break;
            }
            colours.push_back(rgb);
        }
        if (!colours.empty()) info.palette = colours;
        break;
    }
    default: info.type = 1, info.bitsPerPlane = 8; break;  // every other mode is written as RGB
    }
    return info;
}

// The weights sum to 1000 and 500 rounds: white stays 255, pure red gives (76245 + 500) / 1000 =
// 76.
std::uint8_t Grey(std::uint32_t p) {
    const unsigned r = p >> 24, g = (p >> 16) & 0xFF, b = (p >> 8) & 0xFF;
    return std::uint8_t((r * 299 + g * 587 + b * 114 + 500) / 1000);
}

// The header, its colour table and the rows, bottom row first.
std::optional<QvoClip::Bytes> PackDib(const BitmapContent& image, DibHeader header) {
    const int w = image.pixelWidth, h = image.pixelHeight;
    const std::vector<std::uint32_t>& pixels = image.pixels.get();
    // The count must match exactly, since the loops below index the pixels without further checks.
    if (w <= 0 || h <= 0 || pixels.size() != std::size_t(w) * std::size_t(h)) return std::nullopt;
    QvoClip::Bytes out = DibHeaderBytes(header);
    // Rows are padded to four bytes: 5 pixels at 24 bits hold 15 bytes and take (120 + 31) / 32 *
    // 4 = 16.
    const std::size_t row = (std::size_t(header.bitCount) * std::size_t(w) + 31) / 32 * 4;
    std::map<std::uint32_t, std::uint8_t> index;
    for (std::size_t i = 0; i < header.colours.size(); ++i) {
        const auto& c = header.colours[i];
        // Keyed as 0xRRGGBB to match p >> 8 below; a colour that the table repeats keeps its first
        // index.
        index.emplace(std::uint32_t(c[2]) << 16 | std::uint32_t(c[1]) << 8 | c[0], std::uint8_t(i));
    }
    for (int y = h - 1; y >= 0; --y) {
        QvoClip::Bytes line(row, 0);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = pixels[std::size_t(y) * w + x];
            switch (header.bitCount) {
            case 24:
                line[3 * x] = (p >> 8) & 0xFF, line[3 * x + 1] = (p >> 16) & 0xFF, line[3 * x + 2] = p >> 24;
                break;
            case 8: {
                const auto it = index.find(p >> 8);
                // A grey image uses its brightness as the index, because its table is a ramp where
                // entry i is grey i. Others need an exact match, and a colour outside the table
                // falls to entry 0.
                line[x] = header.colours.size() == 256 && image.colorMode == BitmapModes::kGrey ? Grey(p)
                          : it != index.end()                                                 ? it->second
                                                                                               : 0;
                break;
            }
            case 1:
                // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1. A set bit
                // picks the second colour.
                if (Grey(p) >= 128) line[x / 8] |= std::uint8_t(0x80 >> (x % 8));
                break;
            default: {  // 4 bits and paletted depths below 8
                const auto it = index.find(p >> 8);
                const unsigned v = it != index.end() ? it->second : 0;
                if (header.bitCount == 4) line[x / 2] |= std::uint8_t(x % 2 ? v : v << 4);
                break;
            }
            }
        }
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

}  // namespace

// Unites the boxes of the page's objects, skipping those without one, and gives nothing when none
// is left. The y axis points up, so top takes the largest y.
std::optional<OleItemRect> ComputeDisplayArea(const CDrawModel& model, const WNodeHandle& page, bool selectionOnly) {
    std::optional<DrawBox> area;
    for (DrawingWalk walk(model, page); walk.Current(); walk.Next()) {
        if (selectionOnly && !InSelection(model, walk.Current())) continue;
        const std::optional<DrawBox> box = ObjectWorldBounds(model, walk.Current());
        if (!box) continue;
        if (!area) area = box;
        else
            area = DrawBox{std::min(area->minX, box->minX), std::min(area->minY, box->minY),
                           std::max(area->maxX, box->maxX), std::max(area->maxY, box->maxY)};
    }
    if (!area) return std::nullopt;
    return OleItemRect{Clamp32(area->minX), Clamp32(area->maxY), Clamp32(area->maxX), Clamp32(area->minY)};
}

OleItemRect ComputeRenderArea(const CDrawModel& model, const WNodeHandle& page, bool selectionOnly) {
    const std::optional<OleItemRect> found = ComputeDisplayArea(model, page, selectionOnly);
    OleItemRect rect{-kOneInchHalf, kOneInchHalf, kOneInchHalf, -kOneInchHalf};
    // Without objects, or with an area that has no width or height, the one-inch square round the
    // origin stays, so there is something to scale by. The fallback is inflated too.
    if (found && found->left < found->right && found->bottom < found->top) rect = *found;
    InflateOleItemExtents(rect);
    return rect;
}

std::optional<QvoClip::Bytes> RenderEnhancedMetafile(bool selectionOnly, const CDrawModel& model,
                                                     const WNodeHandle& page) {
    const OleItemRect area = ComputeRenderArea(model, page, selectionOnly);
    return WriteEnhancedMetafile(model, page, selectionOnly, MetafileArea{area.left, area.top, area.right, area.bottom});
}

// Three 32-bit numbers, low byte first, and then the metafile: a 12-byte prefix that
// ReadMetafilePicture takes apart again.
QvoClip::Bytes MetafilePictureBytes(const MetafilePicture& picture) {
    QvoClip::Bytes b;
    PutU32(b, std::uint32_t(picture.mappingMode));
    PutU32(b, std::uint32_t(picture.xExt));
    PutU32(b, std::uint32_t(picture.yExt));
    b.insert(b.end(), picture.metafile.begin(), picture.metafile.end());
    return b;
}

std::optional<MetafilePicture> ReadMetafilePicture(const QvoClip::Bytes& block) {
    if (block.size() < 12) return std::nullopt;
    auto at = [&](std::size_t i) {
        return std::int32_t(std::uint32_t(block[i]) | std::uint32_t(block[i + 1]) << 8 | std::uint32_t(block[i + 2]) << 16 |
                            std::uint32_t(block[i + 3]) << 24);
    };
    return MetafilePicture{at(0), at(4), at(8), QvoClip::Bytes(block.begin() + 12, block.end())};
}

std::optional<QvoClip::Bytes> RenderMetafilePicture(bool selectionOnly, const CDrawModel& model,
                                                    const WNodeHandle& page) {
    const OleItemRect area = ComputeRenderArea(model, page, selectionOnly);
    const MetafileArea metafileArea{area.left, area.top, area.right, area.bottom};
    const std::optional<MetafileFrame> frame = FrameOfArea(metafileArea);
    std::optional<std::vector<std::uint8_t>> wmf = WriteWindowsMetafile(model, page, selectionOnly, metafileArea);
    if (!frame || !wmf) return std::nullopt;
    return MetafilePictureBytes(MetafilePicture{8, frame->width, frame->height, std::move(*wmf)});
}

// The type sets depth and colour table. Types 8 and 10 need the image's own palette and give
// nothing without it, as do unknown types; the rest also work without an image, and then keep the
// header's default size and resolution.
std::optional<DibHeader> BuildDibHeader(int type, const DibImageInfo* image) {
    DibHeader header;
    const std::optional<std::vector<std::uint32_t>> none;
    const auto& palette = image ? image->palette : none;
    switch (type) {
    case 1: header.bitCount = 24; break;
    case 5: case 99:
        header.bitCount = 8;
        // The table always gets 256 entries: with a palette of 50 colours, index 100 becomes grey
        // 100.
        for (std::uint32_t i = 0; i < 256; ++i)
            header.colours.push_back(palette && i < palette->size() ? Entry((*palette)[i]) : Entry(i << 16 | i << 8 | i));
        break;
    case 6:
        header.bitCount = 1;
        header.colours = {palette && palette->size() > 0 ? Entry((*palette)[0]) : Entry(0),
                          palette && palette->size() > 1 ? Entry((*palette)[1]) : Entry(0xFFFFFF)};
        break;
    case 8: case 10:
        if (!image || !palette) return std::nullopt;
        header.bitCount = std::uint16_t(image->bitsPerPlane);
        for (std::uint32_t rgb : *palette) header.colours.push_back(Entry(rgb));
        break;
    case 9:
        header.bitCount = std::uint16_t(image ? image->bitsPerPlane : 4);
        // The fixed sixteen colours: half then full strength, blue slowest, red fastest.
        for (int half = 0; half < 2; ++half)
            for (int i = 0; i < 8; ++i) {
                // Index 1 is red at 128, index 9 full red, index 13 full red and blue.
                const std::uint8_t level = half ? 255 : 128;
                header.colours.push_back({std::uint8_t(i & 4 ? level : 0), std::uint8_t(i & 2 ? level : 0),
                                          std::uint8_t(i & 1 ? level : 0), 0});
            }
        break;
    default: return std::nullopt;
    }
    if (image) {
        header.width = image->width, header.height = image->height;
        header.pixelsPerMetreX = image->resolutionX / 1000, header.pixelsPerMetreY = image->resolutionY / 1000;
    }
    // Padded row bytes times height, in 64 bits because the product can pass 32. For 100 by 50 at
    // 24 bits: (2400 + 31) / 32 * 4 = 300, times 50 = 15000.
    const std::int64_t size =
        (std::int64_t(header.bitCount) * header.width + 31) / 32 * 4 * std::int64_t(header.height);
    header.imageSize = std::uint32_t(std::clamp<std::int64_t>(size, 0, std::numeric_limits<std::uint32_t>::max()));
    return header;
}

// The pixel rows must follow directly: 40 header bytes and 4 for each colour put them at 1064 with
// 256 colours.
QvoClip::Bytes DibHeaderBytes(const DibHeader& header) {
    QvoClip::Bytes b;
    PutU32(b, 40);
    PutU32(b, std::uint32_t(header.width));
    PutU32(b, std::uint32_t(header.height));
    PutU16(b, 1);
    PutU16(b, header.bitCount);
    PutU32(b, 0);  // no compression
    PutU32(b, header.imageSize);
    PutU32(b, std::uint32_t(header.pixelsPerMetreX));
    PutU32(b, std::uint32_t(header.pixelsPerMetreY));
    PutU32(b, std::uint32_t(header.colours.size()));
    PutU32(b, std::uint32_t(header.colours.size()));
    for (const auto& c : header.colours) b.insert(b.end(), c.begin(), c.end());
    return b;
}

std::optional<QvoClip::Bytes> RenderBitmapObjectDib(const BitmapContent& image, std::int64_t areaWidth,
                                                    std::int64_t areaHeight) {
    const DibImageInfo info = InfoOf(image);
    std::optional<DibHeader> header = BuildDibHeader(info.type, &info);
    if (!header) return std::nullopt;
    // One internal unit is a ten-millionth of a metre; 64 bits hold the product.
    const std::int64_t w = std::max<std::int64_t>(1, std::llabs(areaWidth));
    const std::int64_t h = std::max<std::int64_t>(1, std::llabs(areaHeight));
    // Replaces the image's own dpi by its size on the page: 100 pixels over 254000 units, one
    // inch, give 1000000000 / 254000 = 3937 per metre. The divisor is at least 1, so a flat area
    // cannot divide by zero.
    header->pixelsPerMetreX = Saturate(std::int64_t(image.pixelWidth) * 10000000 / w);
    header->pixelsPerMetreY = Saturate(std::int64_t(image.pixelHeight) * 10000000 / h);
    return PackDib(image, *header);
}

std::optional<QvoClip::Bytes> RenderMonochromeBitmapDib(const BitmapContent& image) {
    DibImageInfo info = InfoOf(image);
    info.type = 6, info.bitsPerPlane = 1;
    std::optional<DibHeader> header = BuildDibHeader(6, &info);
    if (!header) return std::nullopt;
    // BuildDibHeader may have taken a paletted image's first two colours. PackDib sets the bit by
    // brightness, so entry 0 must be black and 1 white.
    header->colours = {Entry(0), Entry(0xFFFFFF)};
    return PackDib(image, *header);
}

std::int64_t DibPixelsFor(std::int64_t length) {
    // An inch is 254000 units and 72 pixels: (254001 * 72 + 127000) / 254000 = 72. A zero length
    // still gives one pixel.
    const std::int64_t units = (std::llabs(length) + 1) * 72;
    return std::max<std::int64_t>(1, (units + 127000) / 254000);  // half away from zero
}

std::optional<QvoClip::Bytes> RenderDrawingDib(const CDrawModel& model, const WNodeHandle& page, bool selectionOnly,
                                               const OleItemRect& area) {
    // 64 bits: right − left of two 32-bit edges does not fit 32.
    const std::int64_t spanX = std::int64_t(area.right) - area.left, spanY = std::int64_t(area.top) - area.bottom;
    std::int64_t pw = DibPixelsFor(spanX), ph = DibPixelsFor(spanY);
    // One factor for both sides keeps the proportions: 32768 by 1000 becomes 16384 by 500.
    const double shrink = std::min(1.0, double(kMaxDibSide) / double(std::max(pw, ph)));
    pw = std::max<std::int64_t>(1, std::int64_t(double(pw) * shrink));
    ph = std::max<std::int64_t>(1, std::int64_t(double(ph) * shrink));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(pw), int(ph));
    // On failure cairo returns an error surface, not null, and that too is destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    cairo_t* cr = cairo_create(surface);
    // A new surface is black, so the background is painted white first.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // Taken from the final pixel counts, after rounding and shrinking, so the area fills the
    // bitmap exactly.
    const double sx = double(pw) / double(std::max<std::int64_t>(1, std::llabs(spanX)));
    const double sy = double(ph) / double(std::max<std::int64_t>(1, std::llabs(spanY)));
    cairo_matrix_t toDevice;
    // Maps x to (x - left) * sx and y to (top - y) * sy: the drawing's y points up, the surface's
    // down, and the top left corner lands on pixel 0, 0.
    cairo_matrix_init(&toDevice, sx, 0, 0, -sy, -double(area.left) * sx, double(area.top) * sy);
    cairo_set_matrix(cr, &toDevice);
    RenderOptions options;
    options.includeNonPrintables = false;
    const DrawRenderer renderer(model, options);
    for (DrawingWalk walk(model, page); walk.Current(); walk.Next())
        if (!selectionOnly || InSelection(model, walk.Current())) renderer.DrawNode(cr, walk.Current());
    cairo_destroy(cr);
    // Pending drawing must reach the memory before the pixels are read directly.
    cairo_surface_flush(surface);

    DibHeader header;
    header.width = std::int32_t(pw), header.height = std::int32_t(ph), header.bitCount = 24;
    header.pixelsPerMetreX = header.pixelsPerMetreY = 2835;  // 72 dots per inch
    const std::size_t row = (24 * std::size_t(pw) + 31) / 32 * 4;
    header.imageSize = std::uint32_t(row * std::size_t(ph));
    QvoClip::Bytes out = DibHeaderBytes(header);
    out.reserve(out.size() + header.imageSize);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (std::int64_t y = ph - 1; y >= 0; --y) {
        // Rows are found by cairo's stride, which counts 4 bytes a pixel, not by the 3-byte rows
        // written out.
        const auto* in = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        QvoClip::Bytes line(row, 0);
        for (std::int64_t x = 0; x < pw; ++x)
            line[3 * x] = in[x] & 0xFF, line[3 * x + 1] = (in[x] >> 8) & 0xFF, line[3 * x + 2] = (in[x] >> 16) & 0xFF;
        out.insert(out.end(), line.begin(), line.end());
    }
    // Has to wait until the rows are copied, since data points into the surface.
    cairo_surface_destroy(surface);
    return out;
}

// Gives the stream's name and leaves opening it to the caller. The names run from the highest
// version down, so the newest wins when a storage has several.
std::optional<std::string> OpenVersionedImageStream(const CompoundStorage::Storage* storage) {
    if (!storage) return std::nullopt;
    static const char* const kNames[] = {
        "BRM22.0ImageStream", "BRM21.0ImageStream", "BRM20.0ImageStream", "BRM19.0ImageStream",
        "BRM18.0ImageStream", "BRM17.0ImageStream", "BRM16.0ImageStream", "BRM15.0ImageStream",
        "BRM14.0ImageStream", "BRM13.0ImageStream", "BRM12.5ImageStream", "BRM12.0ImageStream",
        "BRM11.0ImageStream", "BRM10.0ImageStream", "BRM9.0ImageStream"};
    for (const char* name : kNames)
        if (storage->HasStream(name)) return std::string(name);
    return std::nullopt;
}
