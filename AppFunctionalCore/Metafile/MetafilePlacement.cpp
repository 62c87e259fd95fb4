/*
 * Places a metafile on the active layer as a single step. PlaceMetafileImport settles the layer
 * and the rectangle first, then opens the step, plays the metafile into a new group, unwraps a
 * lone object, centres the result and asks the colour check. A return between creating the step
 * and logging it must cancel the step, as the existing ones do.
 */
#include "AppFunctionalCore/Metafile/MetafilePlacement.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "services/Clipboard/WaitCursor.h"
#include "Win32/Desktop.h"

namespace {

// A static inside a function is built on first use, so the check can be set whatever the order of
// static initialisation.
AddedObjectsColourCheck& ColourCheck() {
    static AddedObjectsColourCheck check;
    return check;
}

// The node and every node below it.
std::vector<WNodeHandle> NodesFrom(const CDrawModel& model, const WNodeHandle& node) {
    std::vector<WNodeHandle> nodes{node};
    for (WNodeHandle n = model.GetNextInTree(node, node); n; n = model.GetNextInTree(n, node)) nodes.push_back(n);
    return nodes;
}

}  // namespace

void SetAddedObjectsColourCheck(AddedObjectsColourCheck check) { ColourCheck() = std::move(check); }

std::optional<MetafileRect> EnhancedMetafilePlacement(const QvoClip::Bytes& metafile) {
    // An edge of 2500 becomes 250000. Without a frame the empty result makes PlaceMetafileImport
    // stop before it opens a step.
    std::optional<MetafileRect> frame = ReadEnhancedMetafileFrame(metafile);
    // 64 bits: a 32-bit frame times 100 does not fit 32.
    if (frame) *frame = MetafileRect{frame->left * 100, frame->top * 100, frame->right * 100, frame->bottom * 100};
    return frame;
}

WNodeHandle PlaceMetafileImport(CDrawlibDoc* document, const QvoClip::Bytes& metafile, const MetafileRect* rect,
                                bool enhanced, const std::optional<DocumentPoint>& centre) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return WNodeHandle();
    const WNodeHandle layer = GetActiveLayer(document);
    if (layer.IsNull() || !layer.IsLayerSelectable()) {
        MessageBeep(0);
        return WNodeHandle();
    }
    constexpr std::int64_t kHalf = 762000;  // the square a metafile without a rectangle is played into
    const std::optional<MetafileRect> placement =
        enhanced ? EnhancedMetafilePlacement(metafile)
                 : std::optional<MetafileRect>(rect ? *rect : MetafileRect{-kHalf, -kHalf, kHalf, kHalf});
    if (!placement) return WNodeHandle();

    // Everything from the group on is inside the step, so a metafile that
    // draws nothing or a cancelled check leaves no trace.
    TRANSACTION* step = TRACreateTransaction(document, TransactionKind::kPaste, L"Paste");
    if (!step) return WNodeHandle();
    WaitCursor wait;
    model->DeselectAll();
    NodeData groupData;
    groupData.treeType = TREE_GROUP;
    groupData.objectType = OBJ_GROUP;
    WNodeHandle result = model->CreateNode(layer, groupData);
    std::string error;
    // A group that could not be created counts as not played, and the && keeps the players from
    // getting a null node.
    const bool played = !result.IsNull() && (enhanced ? PlayEnhancedMetafile(*model, result, metafile, *placement, error)
                                                      : PlayWindowsMetafile(*model, result, metafile, *placement, error));
    if (!played) {
        TRACancelTransaction(step);
        return WNodeHandle();
    }
    const std::vector<WNodeHandle> children = model->GetChildren(result);
    if (children.empty()) {
        TRACancelTransaction(step);
        return WNodeHandle();
    }
    if (children.size() == 1) {
        const WNodeHandle group = result;
        result = children.front();
        // The object moves to the layer before the group is deleted, so that it does not go with
        // it.
        model->MoveNode(result, layer, group);
        model->DeleteNode(group);
    }
    // The shift is the wanted centre minus the middle of the box: for a box from 100 to 300 and a
    // centre at 500, x moves by 500 - 200 = 300.
    if (centre) {
        if (const std::optional<DocumentRect> box = ObjectsBounds(*model, {result}))
            model->Transform(result, MATRIX::Translation(centre->x - (box->left + box->right) / 2,
                                                         centre->y - (box->top + box->bottom) / 2));
    }
    model->Select(result);
    // The check sees the objects in their final place. Testing the function first matters, since
    // calling an empty std::function throws.
    if (ColourCheck() && !ColourCheck()(document, NodesFrom(*model, result))) {
        TRACancelTransaction(step);
        return WNodeHandle();
    }
    if (!TRALogTransaction(step)) return WNodeHandle();
    return result;
}
