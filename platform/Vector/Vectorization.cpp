/*
 * Traces the selected bitmap into a group of filled curves and leaves the bitmap itself in place.
 * QuickTrace() and Vectorize() both go through Trace(), which takes its settings from PresetFor()
 * and opens a transaction only once there are shapes to add. If a node cannot be made, the whole
 * transaction is cancelled.
 */
#include "Vector/Vectorization.h"

#include <unordered_set>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace Vectorization {
namespace {

// Stops as soon as `enough` colours are seen, so the result is capped: with 3, a photograph also
// gives 3. Transparent pixels are skipped, so a wholly transparent image gives 0.
int DistinctColours(const BitmapContent& bitmap, int enough) {
    std::unordered_set<std::uint32_t> seen;
    for (std::uint32_t pixel : bitmap.pixels.get()) {
        if ((pixel & 0xFF) < 128) continue;
        seen.insert(pixel >> 8);
        if (int(seen.size()) >= enough) break;
    }
    return int(seen.size());
}

// The single selected bitmap, or the null handle.
WNodeHandle SelectedBitmap(const CDrawModel& model) {
    const std::vector<WNodeHandle> selection = model.GetSelection();
    if (selection.size() != 1) return WNodeHandle();
    const NodeData* data = model.GetData(selection.front());
    return data && data->objectType == OBJ_BITMAP_IMAGE && data->geometry.bitmap.get().linkedFile.empty() ? selection.front()
                                                                                                  : WNodeHandle();
}

// Pixel units (y up from the bottom row) into the bitmap's own box.
std::vector<CurveNode> IntoBox(std::vector<CurveNode> nodes, const Geometry& box, const BitmapContent& bitmap) {
    // A box 50 wide around 200 pixels gives sx = 0.25, so a node at x = 80 lands 20 to the right
    // of box.x. The pixel sizes are not zero here, since TraceBitmap() found shapes.
    const double sx = box.w / bitmap.pixelWidth, sy = box.h / bitmap.pixelHeight;
    for (CurveNode& node : nodes) {
        node.x = box.x + node.x * sx;
        node.y = box.y + node.y * sy;
    }
    return nodes;
}

bool Trace(CDrawlibDoc* document, ETraceType type, EInputImageType input) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return false;
    const WNodeHandle source = SelectedBitmap(*model);
    if (source.IsNull()) return false;
    // A copy, so the matrix and geometry used in the loop below do not depend on the model's own
    // data while nodes are being added.
    const NodeData original = *model->GetData(source);
    const BitmapContent& bitmap = original.geometry.bitmap.get();
    const std::vector<TracedShape> shapes = TraceBitmap(bitmap, PresetFor(type, input, bitmap));
    if (shapes.empty()) return false;
    TRANSACTION* step = TRACreateTransaction(document, TransactionKind::kTraceBitmap);
    if (!step) return false;
    NodeData group;
    group.treeType = TREE_GROUP;
    group.objectType = OBJ_GROUP;
    const WNodeHandle parent = model->GetParent(source);
    const WNodeHandle traced = model->CreateNode(parent, group, model->GetNext(source));
    bool made = !traced.IsNull();
    for (const TracedShape& shape : shapes) {
        if (!made) break;
        NodeData curve;
        curve.treeType = TREE_OBJECT;
        curve.objectType = OBJ_CURVE;
        // The nodes lie in the bitmap's own box, so they need the bitmap's matrix to appear where
        // it does.
        curve.matrix = original.matrix;
        curve.geometry.path = CurvePath(IntoBox(shape.nodes, original.geometry, bitmap));
        curve.fill = Fill::Uniform(shape.rgb);
        made = !model->CreateNode(traced, curve).IsNull();
    }
    if (!made) {
        TRACancelTransaction(step);
        return false;
    }
    model->ReplaceSelection({traced});
    return TRALogTransaction(step);
}

}  // namespace

TracePreset PresetFor(ETraceType type, EInputImageType input, const BitmapContent& bitmap) {
    TracePreset preset;
    // One automatic argument is enough: the image then decides and the other argument is ignored.
    if (type == kTraceTypeAuto || input == kInputAuto) {
        preset.colours = DistinctColours(bitmap, 3) <= 2 ? 0 : 8;
        return preset;
    }
    // Cases that leave `colours` alone keep 0 and so trace black and white; an unlisted value
    // keeps all the defaults.
    switch (input) {
        case kTechnicalIllustration: preset.smoothing = 0.5; break;  // keep corners sharp
        case kLineDrawing: preset.smoothing = 0.8; break;
        case kLineArt: preset.speckle = 4; break;
        case kLogo: preset.colours = 4; break;
        case kDetailedLogo: preset.colours = 8; break;
        case kClipart: preset.colours = 12; break;
        case kLowQualityImage: preset.colours = 16, preset.speckle = 8; break;
        case kHighQualityImage: preset.colours = 32; break;
        default: break;
    }
    return preset;
}

bool QuickTrace(CDrawlibDoc* document) { return Trace(document, kTraceTypeAuto, kInputAuto); }

bool Vectorize(CDrawlibDoc* document, ETraceType type, EInputImageType input, bool) {
    return Trace(document, type, input);
}

}  // namespace Vectorization
