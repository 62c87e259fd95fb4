/*
 * Replaces drawn objects with bitmaps of themselves. Prepare settles which objects are meant, and
 * LogConvertToBitmap filters them, puts them in stacking order and has RenderAsBitmap draw them
 * into pixels in memory. Only when at least one bitmap exists is a transaction opened, in which
 * ConvertedBitmapObject supplies the new node and the sources are deleted. Rendering works on a
 * const model, so a conversion that yields no bitmap leaves the document as it was.
 */
#include "DocEngine/ConvertToBitmap.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/CairoPixels.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/DrawRenderer.h"
#include "DocEngine/EnginePerformers.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Math/Units.h"
#include "Raster/BitmapModes.h"

namespace PxaCore {

namespace {

bool IsConvertible(const NodeData& data) {
    const bool kind = data.treeType == TREE_OBJECT || data.treeType == TREE_GROUP || data.treeType == TREE_LINK_GROUP ||
                      data.treeType == TREE_SYMBOL;
    return kind && data.objectType != OBJ_GUIDELINE;
}

// The climb starts at the parent, so a node that is itself in `tops` does not count as being under
// it.
bool IsUnderAny(const CDrawModel& model, const WNodeHandle& node, const std::vector<WNodeHandle>& tops) {
    for (WNodeHandle up = model.GetParent(node); up; up = model.GetParent(up))
        if (std::find(tops.begin(), tops.end(), up) != tops.end()) return true;
    return false;
}

// Premultiplied cairo pixels (0xAARRGGBB) as the bitmap keeps them (0xRRGGBBAA).
BitmapModes::Pixels ReadPixels(cairo_surface_t* surface) {
    // Cairo may still hold back drawing, so the surface is flushed before its memory is read
    // directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    // The stride is in bytes and may exceed four times the width, so each row is found through it
    // and not by counting pixels.
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    BitmapModes::Pixels pixels(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < width; ++x) pixels[size_t(y) * size_t(width) + size_t(x)] = FromCairoPixel(row[x]);
    }
    return pixels;
}

// Keeps the pixels' look in the mode; answers the bitmap's colour mode.
int ApplyColorMode(BitmapModes::Pixels& pixels, int mode) {
    // RGB and CMYK leave the pixels untouched and differ only in the mode recorded with the
    // bitmap; an unknown mode is treated as RGB.
    switch (mode) {
        case ConvertToBitmap::kBlackWhite: BitmapModes::ToBlackAndWhite(pixels, 128); return BitmapModes::kBlackWhite;
        case ConvertToBitmap::kSixteenColors: BitmapModes::ToPaletted(pixels, 16); return BitmapModes::kPaletted;
        case ConvertToBitmap::kGrayscale: BitmapModes::ToGrey(pixels); return BitmapModes::kGrey;
        case ConvertToBitmap::kPaletted: BitmapModes::ToPaletted(pixels, 256); return BitmapModes::kPaletted;
        case ConvertToBitmap::kCmyk: return BitmapModes::kCmyk;
        default: return BitmapModes::kRgb;
    }
}

}  // namespace

bool ConvertToBitmap::NeedsResampling(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* data = model.GetData(node);
    if (!data || data->objectType != OBJ_BITMAP_IMAGE || data->treeType != TREE_OBJECT) return false;
    const MATRIX world = WorldMatrixOf(model, node);
    constexpr double kTolerance = 1e-9;
    // The tolerance is relative to the scale on the same axis: with d11 at 300, a d12 up to
    // 0.0000003 still counts as upright. After a quarter turn d11 is 0, so a d12 that is not zero
    // fails the test. A half turn passes it, as only the signs change, and is caught by the
    // negative scales below.
    const bool upright = std::abs(world.d12) <= kTolerance * std::abs(world.d11) &&
                         std::abs(world.d21) <= kTolerance * std::abs(world.d22);
    return !upright || world.d11 < 0 || world.d22 < 0;
}

bool ConvertToBitmap::Prepare(CDrawlibDoc* document, CDrawlibView*, const WNodeHandle&, int) {
    m_document = document;
    // Cleared before the first return, so a call that fails leaves no targets from an earlier one.
    m_targets.clear();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return false;
    const std::vector<WNodeHandle> candidates = m_specific.empty() ? model->GetSelection() : m_specific;
    for (const WNodeHandle& node : candidates) {
        const NodeData* data = model->GetData(node);
        // Ancestors are looked for among all candidates, whatever their order: with a group and
        // its member both selected, the member is dropped even if it comes first. Otherwise it
        // would be drawn and deleted once by itself and once with its group.
        if (!data || !IsConvertible(*data) || IsUnderAny(*model, node, candidates)) continue;
        if (std::find(m_targets.begin(), m_targets.end(), node) == m_targets.end()) m_targets.push_back(node);
    }
    return !m_targets.empty();
}

std::optional<ConvertedBitmap> RenderAsBitmap(const CDrawModel& model, const std::vector<WNodeHandle>& nodes,
                                              const ConvertToBitmap& settings, const RenderArea* area) {
    const double dpiX = settings.dpiX, dpiY = settings.ratioLocked ? settings.dpiX : settings.dpiY;
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(dpiX > 0) || !(dpiY > 0) || !std::isfinite(dpiX) || !std::isfinite(dpiY)) return std::nullopt;
    std::optional<DrawBox> box;
    if (area) box = area->box;
    else
        for (const WNodeHandle& node : nodes)
            if (const std::optional<DrawBox> own = SubtreeWorldBounds(model, node)) box = box ? UnionOf(*box, *own) : *own;
    // A box without width or height is refused here, since the scale below divides by both.
    if (!box || !(box->maxX > box->minX) || !(box->maxY > box->minY)) return std::nullopt;
    // Rounded up, so a part of a pixel gets a whole one: 1.001 inches at 300 dpi is 300.3, which
    // becomes 301 pixels.
    const double wide = std::ceil(DocUnits::ToInches(box->maxX - box->minX) * dpiX);
    const double high = std::ceil(DocUnits::ToInches(box->maxY - box->minY) * dpiY);
    // Compared as doubles, before the conversion to int, which could overflow. Both sides are at
    // least one pixel, so limiting the product limits each side too. The limit is 67,108,864
    // pixels, which 8192 by 8192 just meets.
    if (!(wide * high <= kLargestConvertedPixels)) return std::nullopt;
    const int width = std::max(1, int(wide)), height = std::max(1, int(high));
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    // Cairo reports a failed creation through the status of the surface and not with a null
    // pointer, so this is the test for lack of memory or a side too long for it.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    cairo_t* cr = cairo_create(surface.get());
    // Painted before the clip is set, so with an area's clip the white also covers the pixels
    // outside the shape.
    if (!settings.transparentBackground) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
    if (!settings.antiAliasing) cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // The box fills the pixels exactly, y up.
    cairo_translate(cr, 0, height);
    // The scale comes from the rounded pixel size and not from the dpi, so no partly covered edge
    // is left at the right or bottom. The negative y turns the page over: the corner (minX, maxY)
    // lands on pixel (0, 0) and (minX, minY) on (0, height).
    cairo_scale(cr, width / (box->maxX - box->minX), -height / (box->maxY - box->minY));
    cairo_translate(cr, -box->minX, -box->minY);
    if (area && !area->clip.IsEmpty()) {
        cairo_matrix_t toDevice;
        cairo_get_matrix(cr, &toDevice);
        PlacePath(cr, area->clip, toDevice, true);
        cairo_clip(cr);
    }
    RenderOptions options;
    options.includeNonPrintables = true;  // what the user sees is what is converted
    const DrawRenderer renderer(model, options);
    // Groups are opened up into their whole subtrees, and all the nodes are then sorted together,
    // so that objects of different tops overlap as they do in the drawing.
    std::vector<WNodeHandle> objects;
    for (const WNodeHandle& top : nodes)
        for (WNodeHandle node = top; node; node = model.GetNextInTree(node, top)) objects.push_back(node);
    for (const WNodeHandle& node : model.InStackingOrder(objects)) renderer.DrawNode(cr, node);
    // Ends only the context; the surface has its own owner and is still needed for its pixels.
    cairo_destroy(cr);
    ConvertedBitmap converted;
    converted.box = *box;
    BitmapContent& bitmap = converted.bitmap;
    bitmap.pixelWidth = width, bitmap.pixelHeight = height;
    // The resolution the bitmap really has, which the rounding can raise slightly above the one
    // asked for: 301 pixels over 1.001 inches is about 300.7 dpi. Pixels divided by dpi thus give
    // back the size of the box.
    bitmap.dpiX = width / DocUnits::ToInches(box->maxX - box->minX);
    bitmap.dpiY = height / DocUnits::ToInches(box->maxY - box->minY);
    BitmapModes::Pixels pixels = ReadPixels(surface.get());
    bitmap.colorMode = ApplyColorMode(pixels, settings.colorMode);
    bitmap.pixels = std::move(pixels);
    return converted;
}

NodeData ConvertedBitmapObject(const CDrawModel& model, const WNodeHandle& parent, ConvertedBitmap converted) {
    NodeData data;
    data.treeType = TREE_OBJECT;
    data.objectType = OBJ_BITMAP_IMAGE;
    // The geometry below is in page coordinates, so the matrix has to cancel the parent's: under a
    // group scaled by 2 it scales by one half. A parent matrix without an inverse gives a default
    // matrix instead.
    data.matrix = WorldMatrixOf(model, parent).Inverse().value_or(MATRIX());
    Geometry& g = data.geometry;
    g.x = converted.box.minX, g.y = converted.box.minY;
    g.w = converted.box.maxX - converted.box.minX, g.h = converted.box.maxY - converted.box.minY;
    g.bitmap = std::move(converted.bitmap);
    return data;
}

}  // namespace PxaCore

bool LogConvertToBitmap(CDrawlibDoc* document, PxaCore::ConvertToBitmap& settings, bool each,
                        const std::function<bool(const WNodeHandle&)>& validator) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return false;
    std::vector<WNodeHandle> targets;
    for (const WNodeHandle& node : settings.Targets()) {
        const NodeData* data = model->GetData(node);
        // Looked up again because a target may have been deleted since Prepare. An empty validator
        // refuses nothing.
        if (!data || IsUserLocked(*data) || (validator && !validator(node))) continue;
        if (settings.onlyWhereNeeded && !PxaCore::ConvertToBitmap::NeedsResampling(*model, node)) continue;
        targets.push_back(node);
    }
    // Bottom first, which is what lets the last source stand for the topmost one further down.
    targets = model->InStackingOrder(targets);
    if (targets.empty()) return false;
    // Each group of sources and the bitmap drawn from it, before anything moves.
    struct Conversion {
        std::vector<WNodeHandle> sources;
        PxaCore::ConvertedBitmap bitmap;
    };
    std::vector<Conversion> conversions;
    // Sources that give no bitmap are left out and stay in the drawing; with `each`, the other
    // targets are still converted.
    auto add = [&](std::vector<WNodeHandle> sources) {
        std::optional<PxaCore::ConvertedBitmap> bitmap = PxaCore::RenderAsBitmap(*model, sources, settings);
        if (bitmap) conversions.push_back({std::move(sources), std::move(*bitmap)});
    };
    if (each)
        for (const WNodeHandle& node : targets) add({node});
    else
        add(targets);
    if (conversions.empty()) return false;
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kConvertToBitmap);
    if (!transaction) return false;
    std::vector<WNodeHandle> made;
    for (Conversion& conversion : conversions) {
        // The bitmap goes where the topmost source was.
        const WNodeHandle top = conversion.sources.back();
        // The parent and next sibling are read while the source is still in the tree, so the
        // bitmap has to be created before the deletions. With `each`, that sibling may be a later
        // target, which is still there because each conversion deletes only its own sources.
        const WNodeHandle parent = model->GetParent(top);
        const WNodeHandle bitmap = model->CreateNode(parent, PxaCore::ConvertedBitmapObject(*model, parent, std::move(conversion.bitmap)),
                                                     model->GetNext(top));
        bool done = !bitmap.IsNull();
        // After a first failure nothing more is deleted, and cancelling the transaction gives up
        // the earlier conversions of this call too.
        for (const WNodeHandle& source : conversion.sources) done = done && model->DeleteNode(source);
        if (!done) {
            TRACancelTransaction(transaction);
            return false;
        }
        made.push_back(bitmap);
    }
    model->ReplaceSelection(made);
    return TRALogTransaction(transaction);
}
