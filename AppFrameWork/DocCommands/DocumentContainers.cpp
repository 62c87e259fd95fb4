/*
 * Puts objects into containers and takes them out again. A container is a group node marked with a
 * property; its first child is the frame and the further children are its contents. The undoable
 * edits check their target or selection before opening a transaction, log it on success and cancel
 * it when a change fails. CopyContentsInto is the exception: it opens no transaction and works
 * inside the caller's. A plain shape becomes a container through WrapAsFrame, and contents change
 * parents through MoveKeepingPlace, which corrects their matrices.
 */
#include "AppFrameWork/DocCommands/DocumentContainers.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "AppFrameWork/DocCommands/DocumentEdits.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/Containers.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/ObjectCopy.h"
#include "DocEngine/ObjectPath.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace DocumentContainers {

namespace {

// Either sign is enough: the node's lock flag, or a lock kind other than LOCK_NONE.
bool IsUserLocked(const NodeData& data) { return (data.flags & NODE_LOCKED) || data.lockKind != LOCK_NONE; }

// A shape whose closed outline can clip contents.
bool CanBeFrame(const NodeData& data) {
    if (data.treeType != TREE_OBJECT || IsUserLocked(data)) return false;
    switch (data.objectType) {
    case OBJ_RECTANGLE:
    case OBJ_ELLIPSE:
    case OBJ_POLYGON:
    case OBJ_CURVE: break;
    default: return false;
    }
    // One closed subpath with segments is enough, so a curve of one open and one closed subpath
    // qualifies, while an open arc does not.
    const Curves::Path path = ObjectLocalPath(data);
    return std::any_of(path.subpaths.begin(), path.subpaths.end(),
                       [](const Curves::Subpath& subpath) { return subpath.closed && !subpath.segments.empty(); });
}

// A new container in the shape's place with the shape as its frame; null
// when it could not be made.
WNodeHandle WrapAsFrame(CDrawModel& model, const WNodeHandle& shape) {
    NodeData data;
    data.treeType = TREE_GROUP;
    data.objectType = OBJ_GROUP;
    data.properties.edit()[kContainerProperty] = L"1";
    // The group is created just above the shape and then takes it in, so it holds the shape's old
    // place among the siblings. A failed move leaves the new group behind for the caller's
    // transaction to take back.
    const WNodeHandle container = model.CreateNode(model.GetParent(shape), data, model.GetNext(shape));
    return container && model.MoveNode(shape, container) ? container : WNodeHandle();
}

bool Holds(const CDrawModel& model, const WNodeHandle& holder, WNodeHandle node) {
    // The walk starts at the node itself, so a node counts as held by itself; that rules out the
    // target along with what is inside it.
    for (; node; node = model.GetParent(node))
        if (node == holder) return true;
    return false;
}

// The selected objects that go in, in drawing order.
std::vector<WNodeHandle> Contents(const CDrawModel& model, const WNodeHandle& target) {
    std::vector<WNodeHandle> contents;
    for (const WNodeHandle& node : model.GetSelection()) {
        const NodeData* data = model.GetData(node);
        if (!data || IsStructuralTreeType(data->treeType) || IsUserLocked(*data)) continue;
        // Both directions are tested: what the target already holds needs no move, and a group
        // around the target cannot go into its own descendant.
        if (Holds(model, node, target) || Holds(model, target, node) || data->objectType == OBJ_GUIDELINE) continue;
        contents.push_back(node);
    }
    return DocumentEdits::InDrawingOrder(model, contents);
}


}  // namespace

bool IsValidTarget(const CDrawModel& model, const WNodeHandle& target) {
    const NodeData* data = model.GetData(target);
    if (!data) return false;
    // Containers are judged by their lock alone, since as groups they would fail CanBeFrame.
    if (IsContainer(*data)) return !IsUserLocked(*data);
    return CanBeFrame(*data);
}

WNodeHandle PlaceTarget(const CDrawModel& model, const WNodeHandle& hit) {
    WNodeHandle top = hit;
    // Climbs to the last parent below a structural node: for a shape in a group in a group the
    // outer group is returned, and a hit with a structural parent is returned as it is.
    for (WNodeHandle parent = model.GetParent(hit); parent; parent = model.GetParent(parent)) {
        const NodeData* data = model.GetData(parent);
        if (!data || IsStructuralTreeType(data->treeType)) break;
        top = parent;
    }
    return top;
}

bool CanTakeCopiedContents(const CDrawModel& model, const WNodeHandle& source, const WNodeHandle& target) {
    // More than one child is asked for because the first is the frame; a container with its frame
    // alone has nothing to copy.
    return ContainerFrame(model, source) && model.GetChildren(source).size() > 1 && IsValidTarget(model, target) &&
           !IsFrame(model, target) && !Holds(model, source, target) && !Holds(model, target, source);
}

WNodeHandle CopyContentsInto(CDrawModel& model, const WNodeHandle& source, const WNodeHandle& target) {
    if (!CanTakeCopiedContents(model, source, target)) return WNodeHandle();
    std::vector<WNodeHandle> contents = model.GetChildren(source);
    contents.erase(contents.begin());  // the frame
    const WNodeHandle targetFrame = IsContainer(model, target) ? ContainerFrame(model, target) : target;
    const std::optional<Math::Rect> from = ObjectDrawnBounds(model, ContainerFrame(model, source));
    const std::optional<Math::Rect> to = ObjectDrawnBounds(model, targetFrame);
    const WNodeHandle container = IsContainer(model, target) ? target : WrapAsFrame(model, target);
    // Without an inverse no copy could be placed in the container. By now the target may already
    // be wrapped, which the caller has to roll back.
    const std::optional<MATRIX> below = container ? WorldMatrixOf(model, container).Inverse() : std::nullopt;
    if (!below) return WNodeHandle();
    // Frames that draw nothing give no step.
    const double dx = from && to ? to->Center().x - from->Center().x : 0;
    // With the source frame centred at (10, 10) and the target frame at (40, 25), the step is (30,
    // 15).
    const double dy = from && to ? to->Center().y - from->Center().y : 0;
    // The copies' matrices are below the target container's.
    const MATRIX shift = WorldMatrixOf(model, source).Then(MATRIX::Translation(dx, dy)).Then(*below);
    // The shift goes from the source's coordinates to the page, by the step, then into the target
    // container. Fewer copies than contents counts as a failure.
    return CopyObjects(model, contents, model, container, shift).size() == contents.size() ? container : WNodeHandle();
}

bool CanPlaceInside(CDrawlibDoc& document, const WNodeHandle& target) {
    const CDrawModel* model = document.GetDrawModel();
    return model && IsValidTarget(*model, target) && !Contents(*model, target).empty();
}

bool PlaceInside(CDrawlibDoc& document, const WNodeHandle& target) {
    if (!CanPlaceInside(document, target)) return false;
    CDrawModel& model = *document.GetDrawModel();
    const std::vector<WNodeHandle> contents = Contents(model, target);
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kContainerPlaceInside);
    if (!transaction) return false;
    const WNodeHandle container = IsContainer(model, target) ? target : WrapAsFrame(model, target);
    // The null last argument puts the contents on top of what the container holds.
    const bool done = container && DocumentEdits::MoveKeepingPlace(model, contents, container, WNodeHandle());
    if (!done) {
        TRACancelTransaction(transaction);
        return false;
    }
    model.ReplaceSelection({container});
    return TRALogTransaction(transaction);
}

namespace {

// Selected containers that hold contents and that no lock keeps.
std::vector<WNodeHandle> FilledContainers(const CDrawModel& model) {
    std::vector<WNodeHandle> containers;
    for (const WNodeHandle& node : model.GetSelection())
        if (const NodeData* data = model.GetData(node);
            data && IsContainer(*data) && !IsUserLocked(*data) && model.GetChildren(node).size() > 1)
            containers.push_back(node);
    return containers;
}

}  // namespace

bool CanExtractContents(CDrawlibDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    return model && !FilledContainers(*model).empty();
}

bool ExtractContents(CDrawlibDoc& document) {
    CDrawModel* model = document.GetDrawModel();
    const std::vector<WNodeHandle> containers = model ? FilledContainers(*model) : std::vector<WNodeHandle>();
    if (containers.empty()) return false;
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kContainerExtract);
    if (!transaction) return false;
    for (const WNodeHandle& container : containers) {
        std::vector<WNodeHandle> contents = model->GetChildren(container);
        contents.erase(contents.begin());  // the frame stays, an empty container
        // Parent and next sibling are read anew for each container, since an earlier turn may have
        // moved this one out of another selected container. Inserting before the next sibling puts
        // the contents just above the container.
        if (!DocumentEdits::MoveKeepingPlace(*model, contents, model->GetParent(container), model->GetNext(container))) {
            TRACancelTransaction(transaction);
            return false;
        }
    }
    return TRALogTransaction(transaction);
}

bool IsFrame(const CDrawModel& model, const WNodeHandle& node) {
    const WNodeHandle parent = model.GetParent(node);
    return IsContainer(model, parent) && ContainerFrame(model, parent) == node;
}

bool CreateEmptyFrame(CDrawlibDoc& document, const WNodeHandle& shape) {
    CDrawModel* model = document.GetDrawModel();
    const NodeData* data = model ? model->GetData(shape) : nullptr;
    // A shape that is already a frame is refused, or it would end up wrapped twice.
    if (!data || !CanBeFrame(*data) || IsFrame(*model, shape)) return false;
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kCreateEmptyFrame);
    if (!transaction) return false;
    const WNodeHandle container = WrapAsFrame(*model, shape);
    if (!container) {
        TRACancelTransaction(transaction);
        return false;
    }
    model->ReplaceSelection({container});
    return TRALogTransaction(transaction);
}

bool RemoveFrame(CDrawlibDoc& document, const WNodeHandle& container) {
    CDrawModel* model = document.GetDrawModel();
    const NodeData* data = model ? model->GetData(container) : nullptr;
    if (!data || !IsContainer(*data) || IsUserLocked(*data)) return false;
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kRemoveFrame);
    if (!transaction) return false;
    // Found before the move, because afterwards the container has no children left.
    const WNodeHandle frame = ContainerFrame(*model, container);
    // Frame and contents stay where they are drawn, no longer clipped.
    const bool done = DocumentEdits::MoveKeepingPlace(*model, model->GetChildren(container), model->GetParent(container),
                                                      container) &&
                      model->DeleteNode(container);
    // The children were put just below the container, so deleting it leaves them at its height in
    // the stack.
    if (!done) {
        TRACancelTransaction(transaction);
        return false;
    }
    model->ReplaceSelection(frame ? std::vector<WNodeHandle>{frame} : std::vector<WNodeHandle>{});
    return TRALogTransaction(transaction);
}

}  // namespace DocumentContainers
