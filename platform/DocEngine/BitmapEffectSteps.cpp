/*
 * Applies bitmap effects to the document as undoable steps, in two ways. A stack of effects
 * arrives as a style, is converted per node and written as a property inside one transaction,
 * which is released again if no node changed. A finished effect result instead travels as a typed
 * record holding its rasters, and the registered performer writes its pixels into the bitmap.
 * Turning the selection is a plain transform in a transaction.
 */
#include "DocEngine/BitmapEffectSteps.h"

#include <cmath>
#include <functional>

#include "DocEngine/ApplicationStyleManager.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EffectRecords.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TransactionParameters.h"
#include "DocEngine/TypedLoggers.h"

namespace {

// Gate for both the stacked effects and the committed results: linked bitmaps and those with
// separate inks are refused, whatever the caller selected.
bool IsEffectBitmap(const NodeData& data) {
    return data.treeType == TREE_OBJECT && data.objectType == OBJ_BITMAP_IMAGE && data.geometry.bitmap->linkedFile.IsEmpty() &&
           !IsDeviceNBitmap(data);
}

// 0xRRGGBBAA of a raster pixel (RGB is kept blue, green, red; grey once).
bool ReadPixel(const RIPSampleImage* image, int x, int row, std::uint32_t& rgb) {
    const std::uint8_t* samples = RIPGetSampleRow(image, row);
    // Fails on a missing row or another raster type, which makes the commit give up before the
    // model is touched. On success the alpha byte is left zero so that the caller can OR its own
    // in.
    if (!samples) return false;
    switch (RIPGetImageType(image)) {
        case RIP_TYPE_RGB:
            rgb = std::uint32_t(samples[3 * x + 2]) << 24 | std::uint32_t(samples[3 * x + 1]) << 16 |
                  std::uint32_t(samples[3 * x]) << 8;
            return true;
        case RIP_TYPE_GRAY:
            // The factor copies the grey value into the three colour bytes without carries: 0x80
            // becomes 0x80808000.
            rgb = std::uint32_t(samples[x]) * 0x01010100u;
            return true;
        default:
            return false;
    }
}

// Performer of the kBmpFx kind. The pixels are assembled in a separate array and all checks come
// before ModifyData, so a false answer leaves the bitmap as it was.
bool CommitResult(TRANSACTION& transaction, QvoUtils::Any&& data) {
    const auto* record = QvoUtils::any_cast<BmpFxRecord>(&data);
    if (!record || !record->result) return false;
    CDrawModel& model = *transaction.manager->GetModel();
    WNodeHandle node = record->node;
    // Without a node in the record the target is the selection, which must then be exactly one
    // object.
    if (!node) {
        const std::vector<WNodeHandle> selection = model.GetSelection();
        if (selection.size() != 1) return false;
        node = selection.front();
    }
    const NodeData* bitmap = model.GetData(node);
    if (!bitmap || !IsEffectBitmap(*bitmap)) return false;
    const BitmapContent& before = bitmap->geometry.bitmap.get();
    const RIPSampleImage* result = record->result.get();
    const int width = RIPGetWidth(result), height = RIPGetHeight(result);
    if (width <= 0 || height <= 0 || (RIPGetImageType(result) != RIP_TYPE_RGB && RIPGetImageType(result) != RIP_TYPE_GRAY))
        return false;
    const RIPSampleImage* alpha = record->alpha.get();
    // The record's alpha counts only as a mask raster of exactly the result's size, since it is
    // read with the same row and column as the result.
    const bool ownAlpha = alpha && RIPGetImageType(alpha) == RIP_TYPE_MASK && RIPGetWidth(alpha) == width &&
                          RIPGetHeight(alpha) == height;
    // The old alpha can be reused only if the old array is complete and has the same layout,
    // because it is indexed with the new width.
    const bool keepAlpha = !ownAlpha && before.pixelWidth == width && before.pixelHeight == height &&
                           before.pixels.size() == size_t(width) * size_t(height);
    std::vector<std::uint32_t> pixels(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        // The bitmap's rows run top-down, the raster's bottom-up.
        const int row = height - 1 - y;
        const std::uint8_t* mask = ownAlpha ? RIPGetSampleRow(alpha, row) : nullptr;
        for (int x = 0; x < width; ++x) {
            std::uint32_t& p = pixels[size_t(y) * size_t(width) + size_t(x)];
            if (!ReadPixel(result, x, row, p)) return false;
            // Order of preference for alpha: the record's mask, the bitmap's old alpha, then
            // opaque.
            p |= ownAlpha ? mask[x] : keepAlpha ? before.pixels.get()[size_t(y) * size_t(width) + size_t(x)] & 0xFFu : 0xFFu;
        }
    }
    // Equal arrays of equal width also have equal height, so comparing the width is enough. A
    // record with a position goes on even with identical pixels, because it may still move the
    // box.
    if (pixels == before.pixels.get() && width == before.pixelWidth && !record->hasPosition) return false;
    if (!record->name.IsEmpty()) transaction.name = record->name, transaction.namedByCaller = true;
    return model.ModifyData(node, [&](NodeData& d) {
        Geometry& g = d.geometry;
        // Size of one old pixel in document units, taken before the pixel counts are overwritten
        // below. A box 200 wide with 100 pixels has 2 units per pixel; a result 110 wide at left
        // -5 then moves x by -10 and makes the box 220 wide. A bitmap without pixels counts one
        // unit per pixel.
        const double pixelW = before.pixelWidth > 0 ? g.w / before.pixelWidth : 1;
        const double pixelH = before.pixelHeight > 0 ? g.h / before.pixelHeight : 1;
        if (record->hasPosition) g.x += record->left * pixelW, g.y += record->bottom * pixelH;
        g.w = width * pixelW, g.h = height * pixelH;
        BitmapContent& b = g.bitmap.edit();
        b.pixelWidth = width, b.pixelHeight = height;
        b.pixels = std::move(pixels);
    });
}

}  // namespace

// The last parameter has no influence on the answer. A null document, a missing model and an
// unknown node all answer false.
bool IsStyleCategoryApplicable(CDrawlibDoc* document, const WNodeHandle& node, const Styles::PropertyKey& key, bool) {
    const NodeData* data = document && document->GetDrawModel() ? document->GetDrawModel()->GetData(node) : nullptr;
    return data && key == kStackedBitmapEffects && IsEffectBitmap(*data);
}

std::optional<Styles::Style> GetObjectStyle(CDrawlibDoc* document, const WNodeHandle& node, const Styles::PropertyKey& key,
                                            bool flag) {
    // This check also guarantees the model and node data that the next line dereferences.
    if (!IsStyleCategoryApplicable(document, node, key, flag)) return std::nullopt;
    return BitmapEffectsToStyle(GetBitmapEffects(*document->GetDrawModel()->GetData(node)));
}

namespace {

// Gives each node the stack its style becomes, as one step.
int SetStacks(CDrawlibDoc* document, const QvoString& name, const Styles::Style& style, const std::vector<WNodeHandle>& nodes,
              const std::function<Styles::Style(const NodeData&)>& styleOf) {
    // A style of another category is turned away before a transaction exists, so there is nothing
    // to release here.
    if (style.GetCategoryName() != kStackedBitmapEffects || !document || !document->GetDrawModel()) return 0;
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kBitmapEffects, name);
    if (!transaction) return 0;
    CDrawModel& model = *document->GetDrawModel();
    const std::optional<PxaCore::ObjectStyleRegistration> registration =
        PxaCore::ApplicationStyleManager::Find(kStackedBitmapEffects);
    TransactionWorker::WManager worker;
    int changed = 0;
    for (WNodeHandle node : nodes) {
        const NodeData* data = model.GetData(node);
        // Nodes that cannot carry effects are skipped without failing the step, so a mixed
        // selection still works.
        if (!data || !IsStyleCategoryApplicable(document, node, kStackedBitmapEffects, true)) continue;
        const Styles::Style wanted = styleOf(*data);
        const BitmapEffectStack stack = BitmapEffectsFromStyle(wanted);
        // Unchanged nodes are left out so that they neither count nor cause an undo step. An empty
        // stack is storable, so a style without entries clears the node's effects.
        if (stack == GetBitmapEffects(*data) || !IsStorableEffectStack(stack)) continue;
        if (!model.ModifyData(node, [&](NodeData& d) { SetBitmapEffects(d, stack); })) continue;
        ++changed;
        // Runs after the node holds its new stack. The style and node pointers refer to locals of
        // this loop and are valid only during the call; the worker is shared by all nodes of the
        // step.
        if (registration && registration->onObject) registration->onObject(document, &wanted, &node, false, &worker);
    }
    // A transaction in which nothing changed is released instead of logged, so the user gets no
    // empty undo step.
    if (!changed) {
        ReleaseUnchangedTransaction(transaction);
        return 0;
    }
    return TRALogTransaction(transaction) ? changed : 0;
}

}  // namespace

int LogNonDestructiveEffect(CDrawlibDoc* document, const QvoString& name, const Styles::Style& style,
                            const std::vector<WNodeHandle>& nodes) {
    return SetStacks(document, name, style, nodes, [&](const NodeData&) { return style; });
}

int LogModifyStyle(CDrawlibDoc* document, const Styles::Style& style, const std::vector<Styles::PropertyPath>& paths,
                   const std::vector<WNodeHandle>& nodes) {
    // Without paths the whole style is taken, which is the same as setting it outright.
    if (paths.empty()) return LogNonDestructiveEffect(document, QvoString(), style, nodes);
    // Starts from the node's own stack, so entries not named keep their values: with two effects
    // and a path for Effect_001, Effect_000 stays. The paths must leave the numbering without
    // gaps, since BitmapEffectsFromStyle reads a style with a gap as an empty stack.
    return SetStacks(document, QvoString(), style, nodes, [&](const NodeData& data) {
        Styles::Style own = BitmapEffectsToStyle(GetBitmapEffects(data));
        own.SetProperties(style, paths);
        return own;
    });
}

RasterHandle CopyRaster(const RIPSampleImage* image) {
    if (!image) return nullptr;
    // The handle's deleter destroys the copy when its last holder lets go; the caller's image
    // stays the caller's.
    return RasterHandle(RIPDuplicateImage(image), [](RIPSampleImage* copy) { RIPDestroyImage(copy); });
}

int LogBmpFxTransaction(CDrawlibDoc* document, BmpFxRecord record) {
    return LogTypedTransaction(document, TransactionKind::kBmpFx, 0, TransactionIid::kBmpFx, std::move(record)) ? 1 : 0;
}

bool LogDistortRotate(CDrawlibDoc* document, long long millionths, Math::Point centre, bool) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || millionths == 0) return false;
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kTransform);
    if (!transaction) return false;
    // The angle arrives as a whole number, so 45000000 is a turn of 45 degrees.
    const MATRIX turn = MATRIX::Rotation(double(millionths) / 1e6, centre.x, centre.y);
    if (model->TransformMany(model->GetSelection(), turn) == 0) {
        ReleaseUnchangedTransaction(transaction);
        return false;
    }
    return TRALogTransaction(transaction);
}

void AddBitmapEffectPerformer(const PerformerSink& add) {
    // Kind and identifier must be the pair that LogBmpFxTransaction uses, and the record type the
    // one CommitResult casts to.
    add(TransactionKind::kBmpFx, TransactionIid::kBmpFx, CommitResult);
}
