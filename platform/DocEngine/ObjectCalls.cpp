/*
 * Answers questions about single nodes and deletes them. The type questions are put to the handle
 * itself, while the others find the model, through the handle or through a given document, and
 * read the node's data there. IsDrawable is the shared gate that keeps structural tree nodes out
 * of the answers about drawn objects. Deletion is the one call here that changes the model, and it
 * does so inside a transaction.
 */
#include "DocEngine/ObjectCalls.h"

#include <cmath>
#include <numbers>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TransactionKinds.h"

namespace {

// Null both when the handle leads to no model and when the model has no data for it, so callers
// need a single check.
const NodeData* DataOf(const WNodeHandle& node) {
    CDrawModel* model = CDrawModel::ModelOf(node);
    return model ? model->GetData(node) : nullptr;
}

// Accepts null, which lets callers pass the result of a lookup straight in before they read from
// it.
bool IsDrawable(const NodeData* data) { return data && !IsStructuralTreeType(data->treeType); }

}  // namespace

int OBJGetObjectType(const WNodeHandle& node) { return node.GetObjectType(); }
int OBJGetTreeNodeType(const WNodeHandle& node) { return node.GetTreeNodeType(); }
bool OBJIsGroup(const WNodeHandle& node) { return node.GetTreeNodeType() == TREE_GROUP; }
bool OBJIsLinkGroup(const WNodeHandle& node) { return node.GetTreeNodeType() == TREE_LINK_GROUP; }

// The two modes count differently: direct children are counted whatever their type, while the
// recursive walk leaves out structural nodes and the group itself.
int OBJGetNumObjects(CDrawlibDoc* document, const WNodeHandle& group, int recursive) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || !model->Contains(group)) return 0;
    int count = 0;
    if (!recursive) {
        for (WNodeHandle child = model->GetFirstChild(group); child; child = model->GetNext(child)) ++count;
        return count;
    }
    // Passing the group as the second argument keeps the walk inside its subtree.
    for (WNodeHandle n = model->GetNextInTree(group, group); n; n = model->GetNextInTree(n, group))
        if (IsDrawable(model->GetData(n))) ++count;
    return count;
}

// A live node without a name still gets an empty string in the buffer, although the answer is
// false. With no data or no room, the buffer is left untouched.
bool OBJ_GetNodeName(const WNodeHandle& node, wchar_t* buffer, int size) {
    const NodeData* data = DataOf(node);
    if (!data || !buffer || size <= 0) return false;
    const std::wstring_view name = data->name.view();
    // One place is kept for the terminating zero: with size 4, the name "Layer" gives min(5, 3) =
    // 3, so "Lay" is copied and the zero goes to index 3.
    const size_t count = std::min<size_t>(name.size(), static_cast<size_t>(size - 1));
    std::copy_n(name.data(), count, buffer);
    buffer[count] = L'\0';
    return !name.empty();
}

bool OBJDeleteObject(CDrawlibDoc* document, const WNodeHandle& node) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || !IsDrawable(model->GetData(node))) return false;
    // With a change set already open, the deletion joins it, and logging or cancelling stays with
    // whoever opened it.
    if (model->IsRecording()) return model->DeleteNode(node);
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kDelete);
    if (!transaction) return false;
    // From here on the transaction belongs to this call, so each way out must either cancel or log
    // it.
    if (!model->DeleteNode(node)) {
        TRACancelTransaction(transaction);
        return false;
    }
    TRALogTransaction(transaction);
    return true;
}

// The outline's width is left out of the box, so changing only that width does not move the
// centre.
std::optional<Math::Point> OBJGetObjectCentre(const WNodeHandle& node) {
    CDrawModel* model = CDrawModel::ModelOf(node);
    if (!model || !IsDrawable(model->GetData(node))) return std::nullopt;
    const std::optional<Math::Rect> box = ObjectDrawnBounds(*model, node);
    return box ? std::optional(box->Center()) : std::nullopt;
}

bool OBJGetRenderAlignedToPixel(const WNodeHandle& node) {
    const NodeData* data = DataOf(node);
    return data && (data->flags & NODE_PIXEL_ALIGNED) != 0;
}

double OBJGetRotationAngle(const WNodeHandle& node) {
    const NodeData* data = DataOf(node);
    if (!IsDrawable(data)) return 0;
    // The angle comes from the matrix's first column, so a uniform positive scale does not affect
    // it. atan2 answers from -180 to 180; a result of -90 is returned as 270.
    const double degrees = std::atan2(data->matrix.d21, data->matrix.d11) * 180 / std::numbers::pi;
    return degrees < 0 ? degrees + 360 : degrees;
}

bool OBJIsExternalBitmap(const WNodeHandle& node) {
    const NodeData* data = DataOf(node);
    // The type is tested first because the bitmap part of the geometry is read only for bitmap
    // objects.
    return data && data->objectType == OBJ_BITMAP_IMAGE && !data->geometry.bitmap->linkedFile.IsEmpty();
}

bool OBJIsInternetObject(const WNodeHandle& node) {
    const NodeData* data = DataOf(node);
    return IsDrawable(data) && (!data->extras->url.IsEmpty() || !data->extras->bookmark.IsEmpty());
}

// Groups pass IsDrawable but are not TREE_OBJECT, so they give null. The caller owns the returned
// handle.
std::unique_ptr<WFillHandle> OBJGetSubObjectFillHandle(const WNodeHandle& node) {
    const NodeData* data = DataOf(node);
    return IsDrawable(data) && data->treeType == TREE_OBJECT ? std::make_unique<WFillHandle>(data->fill) : nullptr;
}

std::unique_ptr<WOutlineHandle> OBJGetSubObjectPenCopy(const WNodeHandle& node) {
    const NodeData* data = DataOf(node);
    return IsDrawable(data) && data->treeType == TREE_OBJECT ? std::make_unique<WOutlineHandle>(data->outline) : nullptr;
}
