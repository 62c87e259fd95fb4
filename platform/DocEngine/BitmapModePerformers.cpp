/*
 * Four transaction steps that change the bitmaps in the current selection: converting their colour
 * mode, resampling one, cutting links to files and taking fresh pixels for a linked one. Each
 * performer that needs a record unpacks it from the type-erased data and refuses a wrong type. It
 * then picks its nodes from the model's selection and writes through ModifyData. True means that
 * something changed, while false covers both a refusal and a request that would alter nothing.
 * AddBitmapModePerformers ties each function to its transaction kind and record identifier.
 */
#include "DocEngine/BitmapModePerformers.h"

#include <cairo.h>

#include <algorithm>

#include "Colour/BitmapColourModes.h"
#include "Colour/ColorConverter.h"
#include "DocEngine/BitmapModeValues.h"
#include "DocEngine/CairoPixels.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace {

// What a bitmap of a drawing may hold (as an inflated one).
constexpr int kMaxSide = 65535;
// 256 MiB at four bytes a pixel gives 67,108,864 pixels, so 8192 x 8192 just passes the check in
// ResampleBitmap.
constexpr long long kMaxPixels = (256ll << 20) / 4;

// Linked bitmaps are left out, and so are those without a positive size. Scale relies on the
// latter because it divides by the old width and height.
std::vector<WNodeHandle> SelectedEmbeddedBitmaps(CDrawModel& model) {
    std::vector<WNodeHandle> bitmaps;
    for (const WNodeHandle& node : model.GetSelection()) {
        const NodeData* d = model.GetData(node);
        if (!d || d->treeType != TREE_OBJECT || d->objectType != OBJ_BITMAP_IMAGE) continue;
        const BitmapContent& bitmap = d->geometry.bitmap.get();
        if (bitmap.linkedFile.IsEmpty() && bitmap.pixelWidth > 0 && bitmap.pixelHeight > 0) bitmaps.push_back(node);
    }
    return bitmaps;
}

// Converts the pixels; answers the mode they are then kept in, 0 for an unknown conversion.
int Convert(const BitmapConvertValues& values, std::vector<std::uint32_t>& pixels, bool& duotone) {
    using namespace BitmapModes;
    // Paletted and duotone results both answer kPaletted, so this flag is what tells them apart.
    // Clearing it first means that converting a duotone to another mode also drops the mark.
    duotone = false;
    switch (values.mode) {
    case kRgb: return kRgb;  // the pixels already show the colours
    case kCmyk: BitmapColourModes::ShowAsCmyk(pixels, GetActiveColorContext()); return kCmyk;
    case kLab: BitmapColourModes::ShowAsLab(pixels, GetActiveColorContext()); return kLab;
    case kGrey: ToGrey(pixels); return kGrey;
    case kToBlackWhite: ToBlackAndWhite(pixels, values.blackAndWhite.threshold); return kBlackWhite;
    case kToPaletted: ToPaletted(pixels, values.paletted.colours); return kPaletted;
    case kToDuotone: ToDuotone(pixels, values.duotone); duotone = true; return kPaletted;
    default: return 0;
    }
}

bool ConvertBitmaps(TRANSACTION& transaction, QvoUtils::Any&& data) {
    const auto* values = QvoUtils::any_cast<BitmapConvertValues>(&data);
    if (!values) return false;
    CDrawModel& model = *transaction.manager->GetModel();
    const std::vector<WNodeHandle> bitmaps = SelectedEmbeddedBitmaps(model);
    bool any = false;
    for (const WNodeHandle& node : bitmaps) {
        // The content is copied and its pixels are copied again, because Convert works in place
        // and the untouched set is needed for the comparison below.
        BitmapContent bitmap = model.GetData(node)->geometry.bitmap.get();
        std::vector<std::uint32_t> pixels = bitmap.pixels.get();
        bool duotone = false;
        const int mode = Convert(*values, pixels, duotone);
        // The answer depends on the record's mode alone, so an unknown mode stops at the first
        // bitmap, before any node has been modified.
        if (mode == 0) return false;
        // Mode and flag are not enough to detect a repeat: reducing a paletted bitmap to fewer
        // colours keeps both but changes the pixels. If every bitmap is skipped here, the step
        // answers false.
        if (mode == bitmap.colorMode && duotone == bitmap.duotone && pixels == bitmap.pixels.get()) continue;
        if (!model.ModifyData(node, [&](NodeData& d) {
                BitmapContent& b = d.geometry.bitmap.edit();
                b.pixels = std::move(pixels);
                b.colorMode = mode, b.duotone = duotone;
            }))
            return false;
        any = true;
    }
    return any;
}

// Mode numbers other than 1 and 2 fall back to the good filter, so the resample record's mode
// needs no range check.
cairo_filter_t FilterOf(int mode) {
    switch (mode) {
    case 1: return CAIRO_FILTER_BEST;
    case 2: return CAIRO_FILTER_FAST;
    default: return CAIRO_FILTER_GOOD;
    }
}

// The pixels scaled to the new size with the resample mode's filter; empty when cairo fails.
std::vector<std::uint32_t> Scale(const BitmapContent& bitmap, int width, int height, int mode) {
    std::vector<std::uint32_t> source(bitmap.pixels.get().size());
    std::transform(bitmap.pixels.get().begin(), bitmap.pixels.get().end(), source.begin(), ToCairoPixel);
    std::vector<std::uint32_t> target(size_t(width) * size_t(height), 0);
    // Cairo draws straight from and into these two vectors without copying them, so they must stay
    // alive and keep their size until the surfaces are destroyed. Rows are packed without padding:
    // a width of 3 gives a stride of 12 bytes.
    cairo_surface_t* from = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(source.data()),
                                                                CAIRO_FORMAT_ARGB32, bitmap.pixelWidth,
                                                                bitmap.pixelHeight, bitmap.pixelWidth * 4);
    cairo_surface_t* to = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.data()),
                                                              CAIRO_FORMAT_ARGB32, width, height, width * 4);
    bool made = cairo_surface_status(from) == CAIRO_STATUS_SUCCESS && cairo_surface_status(to) == CAIRO_STATUS_SUCCESS;
    if (made) {
        cairo_t* cr = cairo_create(to);
        // The scale has to be set before the source, since cairo fixes the pattern to the
        // transformation in force at that moment. Going from 200 to 50 pixels wide gives a factor
        // of 0.25.
        cairo_scale(cr, double(width) / bitmap.pixelWidth, double(height) / bitmap.pixelHeight);
        cairo_set_source_surface(cr, from, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), FilterOf(mode));
        // Filters sample beyond the border. Repeating the edge pixels there keeps the outer rows
        // and columns from fading into transparency.
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        // Source replaces the target's pixels together with their alpha instead of blending over
        // them.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        made = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
        cairo_destroy(cr);
        // Pending drawing must reach the vector before it is read directly below.
        cairo_surface_flush(to);
    }
    cairo_surface_destroy(from);
    cairo_surface_destroy(to);
    if (!made) return {};
    std::transform(target.begin(), target.end(), target.begin(), FromCairoPixel);
    return target;
}

bool ResampleBitmap(TRANSACTION& transaction, QvoUtils::Any&& data) {
    const auto* values = QvoUtils::any_cast<BitmapResampleValues>(&data);
    if (!values) return false;
    const BitmapModes::ResampleRecord& r = values->record;
    // The sides are checked first and the product is taken in 64 bits: 65535 x 65535 is
    // 4,294,836,225, which an int cannot hold. A resolution of 0 is accepted.
    if (r.width <= 0 || r.height <= 0 || r.width > kMaxSide || r.height > kMaxSide ||
        (long long)r.width * r.height > kMaxPixels || r.dpiX < 0 || r.dpiY < 0)
        return false;
    CDrawModel& model = *transaction.manager->GetModel();
    const std::vector<WNodeHandle> bitmaps = SelectedEmbeddedBitmaps(model);
    // Only embedded bitmaps count, so other objects may be selected along with the one to
    // resample.
    if (bitmaps.size() != 1) return false;
    const BitmapContent& bitmap = model.GetData(bitmaps.front())->geometry.bitmap.get();
    const bool sized = r.width != bitmap.pixelWidth || r.height != bitmap.pixelHeight;
    if (!sized && r.dpiX == bitmap.dpiX && r.dpiY == bitmap.dpiY) return false;
    // When only the resolution differs, the pixels are carried over unfiltered and so lose no
    // quality.
    std::vector<std::uint32_t> pixels = sized ? Scale(bitmap, r.width, r.height, r.mode) : bitmap.pixels.get();
    if (pixels.empty()) return false;
    // The bitmap keeps its place on the page.
    return model.ModifyData(bitmaps.front(), [&](NodeData& d) {
        BitmapContent& b = d.geometry.bitmap.edit();
        b.pixels = std::move(pixels);
        b.pixelWidth = r.width, b.pixelHeight = r.height;
        b.dpiX = r.dpiX, b.dpiY = r.dpiY;
    });
}

// The selected linked bitmaps keep the pixels they show and leave their files.
bool ResolveLinks(TRANSACTION& transaction, QvoUtils::Any&&) {
    CDrawModel& model = *transaction.manager->GetModel();
    bool any = false;
    for (const WNodeHandle& node : model.GetSelection()) {
        const NodeData* d = model.GetData(node);
        if (!d || d->objectType != OBJ_BITMAP_IMAGE || d->geometry.bitmap->linkedFile.IsEmpty()) continue;
        // An empty file name is what marks a bitmap as embedded, so after this the conversion and
        // resample steps will accept it.
        if (!model.ModifyData(node, [](NodeData& data) { data.geometry.bitmap.edit().linkedFile = QvoString(); }))
            return false;
        any = true;
    }
    return any;
}

bool UpdateFromLink(TRANSACTION& transaction, QvoUtils::Any&& data) {
    auto* values = QvoUtils::any_cast<BitmapLinkUpdateValues>(&data);
    // The pixel count must equal width times height, so a 10 x 10 update needs exactly 100
    // entries.
    if (!values || values->width <= 0 || values->height <= 0 || values->width > kMaxSide ||
        values->height > kMaxSide || size_t(values->width) * size_t(values->height) != values->pixels.size())
        return false;
    CDrawModel& model = *transaction.manager->GetModel();
    const std::vector<WNodeHandle> selection = model.GetSelection();
    if (selection.size() != 1) return false;
    const NodeData* d = model.GetData(selection.front());
    if (!d || d->objectType != OBJ_BITMAP_IMAGE || d->geometry.bitmap->linkedFile.IsEmpty()) return false;
    const BitmapContent& old = d->geometry.bitmap.get();
    // A file whose picture has not changed yields no step. The comparison must come before the
    // pixels are moved out of the record.
    if (old.pixelWidth == values->width && old.pixelHeight == values->height && old.pixels.get() == values->pixels)
        return false;
    return model.ModifyData(selection.front(), [&](NodeData& n) {
        BitmapContent& b = n.geometry.bitmap.edit();
        b.pixelWidth = values->width, b.pixelHeight = values->height;
        b.pixels = std::move(values->pixels);
        // Fresh pixels replace the result of any earlier conversion, so its mode and duotone mark
        // go too. The file name stays, and the bitmap can be updated again.
        b.colorMode = BitmapModes::kRgb, b.duotone = false;
    });
}

}  // namespace

// ResolveLinks reads no record, hence the null identifier for its kind.
void AddBitmapModePerformers(const PerformerSink& add) {
    add(TransactionKind::kBmpConvFx, TransactionIid::kBmpConvFx, ConvertBitmaps);
    add(TransactionKind::kBitmapResample, TransactionIid::kBitmapResample, ResampleBitmap);
    add(TransactionKind::kBitmapResolveLink, GUID_NULL, ResolveLinks);
    add(TransactionKind::kBitmapUpdateFromLink, TransactionIid::kBitmapUpdateFromLink, UpdateFromLink);
}
