/*
 * Finds bitmaps that are linked to a file, either the one selected object or those on the
 * selectable layers of a document. Both routes rest on LinkedFileOf, which counts a bitmap as
 * linked only when the file name in its node data is not empty. The model is only read here.
 */
#include "AppFrameWork/BitmapLinks/BitmapLinks.h"

#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageFunctions.h"

namespace {

// The pointer leads into the model's node data, so use it before the model changes;
// EXBMGetExternalFilename copies the string at once for that reason.
const QvoString* LinkedFileOf(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* data = model.GetData(node);
    if (!data || data->treeType != TREE_OBJECT || data->objectType != OBJ_BITMAP_IMAGE) return nullptr;
    const QvoString& file = data->geometry.bitmap.get().linkedFile;
    return file.IsEmpty() ? nullptr : &file;
}

// Every sibling is looked at: an object that is neither a group nor a
// bitmap does not end the list.
void CollectUnder(const CDrawModel& model, const WNodeHandle& parent, std::vector<WNodeHandle>& found) {
    for (const WNodeHandle& child : model.GetChildren(parent)) {
        const NodeData* data = model.GetData(child);
        if (!data) continue;
        // Only TREE_GROUP nodes are entered, groups within groups by recursion. A child of another
        // kind is tested itself, but what lies beneath it is not looked at.
        if (data->treeType == TREE_GROUP)
            CollectUnder(model, child, found);
        else if (LinkedFileOf(model, child))
            found.push_back(child);
    }
}

}  // namespace

std::optional<QvoString> EXBMGetExternalFilename(WQZDoc* document) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || model->GetSelectionCount() != 1) return std::nullopt;
    const QvoString* file = LinkedFileOf(*model, model->GetFirstSelected());
    return file ? std::optional<QvoString>(*file) : std::nullopt;
}

bool IsSingleSelectedExternalBitmap() { return EXBMGetExternalFilename(GetActiveDocument()).has_value(); }

std::vector<WNodeHandle> CollectLinkedBitmaps(WQZDoc* document) {
    std::vector<WNodeHandle> found;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return found;
    const WNodeHandle active = model->GetActiveLayer();
    for (WNodeHandle layer = GetTopLayer(document); layer; layer = layer.GetLayerBelow()) {
        if (!layer.IsLayerSelectable()) continue;
        if (!document->IsMultiLayerOn() && layer != active) continue;
        CollectUnder(*model, layer, found);
    }
    return found;
}
