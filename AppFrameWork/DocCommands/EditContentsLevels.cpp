/*
 * Opens and closes edit-contents levels, each as its own transaction. SelectedContainer works out
 * which container the selection means, StartEditContents opens a level on it, and
 * FinishEditContents closes the innermost entry of the stack kept with the model. Both go through
 * ChangeLevel, which cancels on refusal and otherwise leaves the container selected.
 */
#include "AppFrameWork/DocCommands/EditContentsLevels.h"

#include <algorithm>
#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/Containers.h"
#include "DocEngine/EditContents.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace EditContentsLevels {

namespace {

// Structural nodes and handles without data are dropped, so they do not count towards the limits
// in SelectedContainer.
std::vector<WNodeHandle> SelectedObjects(const CDrawModel& model) {
    std::vector<WNodeHandle> objects;
    for (const WNodeHandle& node : model.GetSelection())
        if (const NodeData* data = model.GetData(node); data && !IsStructuralTreeType(data->treeType))
            objects.push_back(node);
    return objects;
}

// Climbs from the node to the root. The node itself is tested first, so a holder also holds
// itself.
bool Holds(const CDrawModel& model, const WNodeHandle& holder, WNodeHandle node) {
    for (; node; node = model.GetParent(node))
        if (node == holder) return true;
    return false;
}

// The caller must have checked that the model exists. When closing, `container` just says what to
// select: CloseEditContentsLevel picks the level itself, so the caller passes the innermost one.
bool ChangeLevel(CDrawlibDoc& document, int kind, const WNodeHandle& container, bool open) {
    CDrawModel& model = *document.GetDrawModel();
    TRANSACTION* transaction = TRACreateTransaction(&document, kind);
    if (!transaction) return false;
    if (!(open ? OpenEditContentsLevel(model, container) : CloseEditContentsLevel(model))) {
        TRACancelTransaction(transaction);
        return false;
    }
    model.ReplaceSelection({container});
    return TRALogTransaction(transaction);
}

}  // namespace

WNodeHandle SelectedContainer(const CDrawModel& model) {
    const std::vector<WNodeHandle> objects = SelectedObjects(model);
    // A single object must be a container itself; its ancestors are not searched.
    if (objects.size() == 1) return IsContainer(model, objects.front()) ? objects.front() : WNodeHandle();
    if (objects.size() < 2 || objects.size() > 4) return WNodeHandle();
    // Going up from the first object meets the nearest ancestors first, so the first match is the
    // innermost. If a lies in C1 inside C2 and b lies directly in C2, C1 fails for b and C2 is
    // returned.
    for (WNodeHandle at = model.GetParent(objects.front()); at; at = model.GetParent(at)) {
        const NodeData* data = model.GetData(at);
        if (!data || IsStructuralTreeType(data->treeType)) break;
        if (IsContainer(*data) && std::all_of(objects.begin(), objects.end(),
                                              [&](const WNodeHandle& node) { return Holds(model, at, node); }))
            return at;
    }
    return WNodeHandle();
}

bool StartEditContents(CDrawlibDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    if (!model || GetEditContentsLevel(*model) >= kMaxEditContentsLevel) return false;
    const WNodeHandle container = SelectedContainer(*model);
    return container && ChangeLevel(document, TransactionKind::kCradletStartEdit, container, true);
}

bool FinishEditContents(CDrawlibDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    if (!model) return false;
    const std::vector<WNodeHandle> stack = EditContentsStack(*model);
    // The container is read before the level is closed, because afterwards it is no longer on the
    // stack.
    return !stack.empty() && ChangeLevel(document, TransactionKind::kCradletStopEdit, stack.back(), false);
}

bool FinishAllEditContents(CDrawlibDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    if (!model) return false;
    // The level is read again on each pass and is negative once none is open. Each level is logged
    // separately, so a failure midway leaves the inner levels closed.
    while (GetEditContentsLevel(*model) >= 0)
        if (!FinishEditContents(document)) return false;
    return true;
}

}  // namespace EditContentsLevels
