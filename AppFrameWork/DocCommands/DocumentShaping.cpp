/*
 * Turns selected or given objects into curves through Boolean operations on their regions in world
 * coordinates. The entry points check the objects, then hand a callable to InOneStep, which opens
 * a transaction, runs it, and either selects the nodes it answers or cancels. Inside the step,
 * Perform, PerformWithTargets and the lambda in Boundary read paths with WorldPath, merge them
 * through UnionOf and Combine, and write back with Replace or CreateNode. An empty optional means
 * failure at each stage and travels up to InOneStep, so the helpers need no undo of their own.
 */
#include "AppFrameWork/DocCommands/DocumentShaping.h"

#include <algorithm>
#include <optional>

#include "AppFrameWork/DocCommands/DocumentEdits.h"
#include "Curves/Boolean.h"
#include "Curves/Transform.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/ObjectPath.h"
#include "ToolBase/EditCommands.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Math/Units.h"

namespace DocumentShaping {

namespace {

// The outline of a boundary: half a point, black.
constexpr double kBoundaryOutlineWidth = DocUnits::FromPoints(0.5);

// Null data counts as not shapeable, so the result of GetData can be passed in directly. Either
// kind of lock, the NODE_LOCKED flag or a lockKind other than LOCK_NONE, rules the object out.
bool IsShapeable(const NodeData* data) {
    return data && data->treeType == TREE_OBJECT &&
           (data->objectType == OBJ_RECTANGLE || data->objectType == OBJ_ELLIPSE || data->objectType == OBJ_POLYGON ||
            data->objectType == OBJ_CURVE) &&
           !(data->flags & NODE_LOCKED) && data->lockKind == LOCK_NONE;
}

// The selected objects bottom first, or empty when one cannot be shaped
// or there are fewer than `least`.
std::vector<WNodeHandle> Sources(const CDrawModel& model, size_t least = 2) {
    // One unshapeable object empties the whole result instead of being skipped. With a rectangle
    // and a group selected the answer is empty, even though the rectangle alone would pass for
    // `least` = 1.
    std::vector<WNodeHandle> sources;
    for (const WNodeHandle& node : model.GetSelection()) {
        if (!IsShapeable(model.GetData(node))) return {};
        sources.push_back(node);
    }
    return sources.size() >= least ? DocumentEdits::InDrawingOrder(model, sources) : std::vector<WNodeHandle>();
}

// The selection's sources when the target can be shaped by them.
std::vector<WNodeHandle> TargetSources(const CDrawModel& model, const WNodeHandle& target) {
    // Empty also when the target is itself selected, since an object cannot be both the tool and
    // the thing shaped. Callers read an empty result as a refusal.
    if (!IsShapeable(model.GetData(target))) return {};
    std::vector<WNodeHandle> sources = Sources(model, 1);
    for (const WNodeHandle& node : sources)
        if (node == target) return {};
    return sources;
}

// Dereferences the node's data unchecked: callers pass nodes that have already gone through
// IsShapeable. World coordinates are what let objects with different parents and matrices be
// combined.
Curves::Path WorldPath(const CDrawModel& model, const WNodeHandle& node) {
    return ObjectWorldPath(*model.GetData(node), WorldMatrixOf(model, node));
}

// A missing operand gives a missing result. A loop can therefore keep folding after a failure and
// test once at the end, because the failure cannot turn back into a region.
std::optional<Curves::Path> Combine(const std::optional<Curves::Path>& into, const std::optional<Curves::Path>& next,
                                    Curves::BooleanOp op) {
    if (!into || !next) return std::nullopt;
    return Curves::Boolean(*into, *next, op);
}

// The union of the paths of nodes [from, to).
std::optional<Curves::Path> UnionOf(const CDrawModel& model, const std::vector<WNodeHandle>& nodes, size_t from,
                                    size_t to) {
    // An empty range has no region, which is a failure and not an empty path; a Combine that uses
    // it fails as well.
    if (from >= to) return std::nullopt;
    std::optional<Curves::Path> region = WorldPath(model, nodes[from]);
    for (size_t i = from + 1; i < to; ++i) region = Combine(region, WorldPath(model, nodes[i]), Curves::BooleanOp::Union);
    return region;
}

// `like` as a curve holding the world region, in its parent's coordinates.
std::optional<NodeData> CurveLike(const CDrawModel& model, const WNodeHandle& like, const Curves::Path& region) {
    // The region has to be expressed in the space of the node's parent, which takes the inverse of
    // the parent's world matrix. Without an inverse there is no curve.
    const std::optional<MATRIX> fromWorld = WorldMatrixOf(model, model.GetParent(like)).Inverse();
    if (!fromWorld) return std::nullopt;
    NodeData curve = *model.GetData(like);
    // The region already includes the node's own matrix, so that matrix must be dropped or it
    // would apply twice. With a parent shifted by 10 and a node by 5, a world point at 15 is
    // stored as 5; keeping the old shift would draw it at 20.
    curve.matrix = MATRIX();
    curve.objectType = OBJ_CURVE;
    // Starting from a fresh Geometry keeps the values of the former shape out of the curve, while
    // fill, outline and the other copied fields stay.
    curve.geometry = Geometry();
    curve.geometry.path = NodesFromPath(Curves::Transformed(region, AffineOf(*fromWorld)));
    return curve;
}

// Changes the data of the existing node, so its handle stays good for the later selection and for
// deleteAllBut's comparison. The region must be complete before the call, since WorldPath would
// read the new shape afterwards.
bool Replace(CDrawModel& model, const WNodeHandle& node, const Curves::Path& region) {
    const std::optional<NodeData> curve = CurveLike(model, node, region);
    return curve && model.SetData(node, *curve);
}

int KindOf(Operation operation) {
    switch (operation) {
    case Operation::Weld: return TransactionKind::kWeld;
    case Operation::Intersect: return TransactionKind::kIntersect;
    case Operation::Trim: return TransactionKind::kTrim;
    case Operation::Simplify: return TransactionKind::kSimplify;
    case Operation::FrontMinusBack: return TransactionKind::kFrontMinusBack;
    case Operation::BackMinusFront: return TransactionKind::kBackMinusFront;
    }
    // Reached just for a value outside the enumeration, as each enumerator returns above.
    return 0;
}

// Makes the change inside the open step; the objects to select after.
std::optional<std::vector<WNodeHandle>> Perform(CDrawModel& model, const std::vector<WNodeHandle>& sources,
                                                Operation operation) {
    // `sources` is in drawing order and holds at least two nodes, as Shape refuses an empty result
    // of Sources. That makes front() the bottom object and back() the top one.
    const WNodeHandle bottom = sources.front(), top = sources.back();
    const size_t count = sources.size();
    // Stops at the first node that cannot be deleted. Some may be gone by then, and the caller
    // must answer nullopt so that InOneStep cancels the step.
    auto deleteAllBut = [&](const WNodeHandle& keep) {
        for (const WNodeHandle& node : sources)
            if (node != keep && !model.DeleteNode(node)) return false;
        return true;
    };
    switch (operation) {
    case Operation::Weld: {
        // The union is taken before Replace and the deletions, while all the sources still have
        // their first shapes.
        const std::optional<Curves::Path> region = UnionOf(model, sources, 0, count);
        if (!region || !Replace(model, bottom, *region) || !deleteAllBut(bottom)) return std::nullopt;
        return std::vector<WNodeHandle>{bottom};
    }
    case Operation::Intersect: {
        // Folds from the bottom up, so what remains is common to all: for A, B and C it is (A ∩ B)
        // ∩ C. Objects that overlap in pairs but have no area shared by all of them give an empty
        // path, which is refused.
        std::optional<Curves::Path> region = WorldPath(model, bottom);
        for (size_t i = 1; i < count; ++i) region = Combine(region, WorldPath(model, sources[i]), Curves::BooleanOp::Intersection);
        if (!region || region->subpaths.empty()) return std::nullopt;
        std::optional<NodeData> curve = CurveLike(model, bottom, *region);
        if (!curve) return std::nullopt;
        // The data was copied from the bottom object, which stays in the document, so the copy
        // must not carry the same id.
        curve->objectId = 0;
        const WNodeHandle made = model.CreateNode(model.GetParent(top), *curve, model.GetNext(top));
        if (made.IsNull()) return std::nullopt;
        return std::vector<WNodeHandle>{made};
    }
    case Operation::Trim:
    case Operation::BackMinusFront: {
        // The cover starts at index 1 to leave out the bottom object; with two or more sources the
        // range is never empty. Both operations cut the same region and differ in what happens to
        // the other objects.
        const std::optional<Curves::Path> cover = UnionOf(model, sources, 1, count);
        const std::optional<Curves::Path> region = Combine(WorldPath(model, bottom), cover, Curves::BooleanOp::AMinusB);
        if (!region || !Replace(model, bottom, *region)) return std::nullopt;
        // Trim ends here with the other objects untouched, and all the sources are selected again.
        if (operation == Operation::Trim) return sources;
        if (!deleteAllBut(bottom)) return std::nullopt;
        return std::vector<WNodeHandle>{bottom};
    }
    case Operation::FrontMinusBack: {
        // The range ends before the last index to leave out the top object: of three sources, 0
        // and 1 form the cover and 2 is cut.
        const std::optional<Curves::Path> cover = UnionOf(model, sources, 0, count - 1);
        const std::optional<Curves::Path> region = Combine(WorldPath(model, top), cover, Curves::BooleanOp::AMinusB);
        if (!region || !Replace(model, top, *region) || !deleteAllBut(top)) return std::nullopt;
        return std::vector<WNodeHandle>{top};
    }
    case Operation::Simplify: {
        // Each takes its cover from the objects above as they were.
        std::vector<Curves::Path> regions;
        // The top object has nothing above it and is skipped. For A, B, C from the bottom up, the
        // regions are A − (B ∪ C) and B − C, and C stays as it is.
        for (size_t i = 0; i + 1 < count; ++i) {
            const std::optional<Curves::Path> region =
                Combine(WorldPath(model, sources[i]), UnionOf(model, sources, i + 1, count), Curves::BooleanOp::AMinusB);
            if (!region) return std::nullopt;
            regions.push_back(*region);
        }
        // regions[i] belongs to sources[i]; there is one region fewer than there are sources.
        // Writing starts once all the regions exist, so a failed Boolean operation is found before
        // an object is replaced.
        for (size_t i = 0; i < regions.size(); ++i)
            if (!Replace(model, sources[i], regions[i])) return std::nullopt;
        return sources;
    }
    }
    return std::nullopt;
}

// Makes the change onto the targets inside the open step; the objects to select after.
std::optional<std::vector<WNodeHandle>> PerformWithTargets(CDrawModel& model, const std::vector<WNodeHandle>& sources,
                                                           Operation operation, const std::vector<WNodeHandle>& targets) {
    // The sources act as one merged area for each of the operations below. It is computed once,
    // before a target changes or a source is deleted.
    const std::optional<Curves::Path> cover = UnionOf(model, sources, 0, sources.size());
    switch (operation) {
    case Operation::Weld: {
        // Everything goes into the first target, in its place and with its attributes.
        std::optional<Curves::Path> region = cover;
        // The targets join the same union, so several targets also end up as a single curve.
        for (const WNodeHandle& target : targets) region = Combine(region, WorldPath(model, target), Curves::BooleanOp::Union);
        if (!region || !Replace(model, targets.front(), *region)) return std::nullopt;
        for (const WNodeHandle& node : sources)
            if (!model.DeleteNode(node)) return std::nullopt;
        // Starts at 1 because the first target now holds the result. The targets must be distinct:
        // a repeated first target would be deleted here.
        for (size_t i = 1; i < targets.size(); ++i)
            if (!model.DeleteNode(targets[i])) return std::nullopt;
        return std::vector<WNodeHandle>{targets.front()};
    }
    case Operation::Trim: {
        // Each target is cut by the same cover, independently of the others. If a later one fails,
        // the targets already replaced are restored by the cancel in InOneStep.
        for (const WNodeHandle& target : targets) {
            const std::optional<Curves::Path> region = Combine(WorldPath(model, target), cover, Curves::BooleanOp::AMinusB);
            if (!region || !Replace(model, target, *region)) return std::nullopt;
        }
        return targets;
    }
    case Operation::Intersect: {
        std::vector<WNodeHandle> made;
        for (const WNodeHandle& target : targets) {
            // The cover is a union, so a target needs to overlap just one of the sources. This
            // differs from Intersect in Perform, where the area must be common to all.
            const std::optional<Curves::Path> region =
                Combine(WorldPath(model, target), cover, Curves::BooleanOp::Intersection);
            if (!region) return std::nullopt;
            // A target without overlap is passed over, not treated as a failure. With two targets
            // of which one is overlapped, one curve is made; with no overlap at all the step fails
            // below.
            if (region->subpaths.empty()) continue;
            std::optional<NodeData> curve = CurveLike(model, target, *region);
            if (!curve) return std::nullopt;
            curve->objectId = 0;
            // Naming the target's next sibling as the place puts the curve directly above the
            // target. Its coordinates fit because CurveLike used the same parent.
            const WNodeHandle node = model.CreateNode(model.GetParent(target), *curve, model.GetNext(target));
            if (node.IsNull()) return std::nullopt;
            made.push_back(node);
        }
        if (made.empty()) return std::nullopt;
        return made;
    }
    // ShapeOntoTargets has already turned the other operations away through TakesTargets.
    default: return std::nullopt;
    }
}

// Runs `perform` in one step of `kind` and selects what it answers; false
// (the document as it was) when it fails.
template <typename Perform>
bool InOneStep(CDrawlibDoc& document, CDrawModel& model, int kind, Perform perform) {
    // Opened before `perform` runs, so that all its changes fall into this step. `perform` may
    // leave half-made changes behind as long as it then answers nullopt.
    TRANSACTION* transaction = TRACreateTransaction(&document, kind);
    if (!transaction) return false;
    const std::optional<std::vector<WNodeHandle>> selected = perform();
    if (!selected) {
        TRACancelTransaction(transaction);
        return false;
    }
    // The selection changes before the transaction is logged, while the step is still open.
    model.ReplaceSelection(*selected);
    return TRALogTransaction(transaction);
}

bool TakesTargets(Operation operation) {
    return operation == Operation::Weld || operation == Operation::Trim || operation == Operation::Intersect;
}

}  // namespace

bool CanShapeWithTarget(CDrawlibDoc& document, const WNodeHandle& target) {
    const CDrawModel* model = document.GetDrawModel();
    return model && !TargetSources(*model, target).empty();
}

bool ShapeWithTarget(CDrawlibDoc& document, Operation operation, const WNodeHandle& target) {
    const CDrawModel* model = document.GetDrawModel();
    if (!model) return false;
    // No separate test for a refused target is needed: TargetSources then answers an empty list,
    // which ShapeOntoTargets rejects.
    return ShapeOntoTargets(document, operation, TargetSources(*model, target), {target});
}

std::vector<WNodeHandle> SourcesForTargets(CDrawlibDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    return model ? Sources(*model, 1) : std::vector<WNodeHandle>();
}

bool IsValidTarget(CDrawlibDoc& document, const WNodeHandle& target, const std::vector<WNodeHandle>& sources) {
    const CDrawModel* model = document.GetDrawModel();
    if (!model || target.IsNull() || !IsShapeable(model->GetData(target))) return false;
    return std::find(sources.begin(), sources.end(), target) == sources.end();
}

bool ShapeOntoTargets(CDrawlibDoc& document, Operation operation, const std::vector<WNodeHandle>& sources,
                      const std::vector<WNodeHandle>& targets) {
    CDrawModel* model = document.GetDrawModel();
    // All the checks come before InOneStep, so a refused request opens no transaction.
    if (!model || !TakesTargets(operation) || sources.empty() || targets.empty()) return false;
    // The handles come from the caller and may have been collected earlier, so each must still be
    // in the model and still be shapeable.
    for (const WNodeHandle& node : sources)
        if (!model->Contains(node) || !IsShapeable(model->GetData(node))) return false;
    // Each target must occur exactly once. A list {T, T} gives a count of 2 and is refused; Weld
    // would otherwise delete the T that holds its result.
    for (const WNodeHandle& target : targets)
        if (!model->Contains(target) || !IsValidTarget(document, target, sources) ||
            std::count(targets.begin(), targets.end(), target) != 1)
            return false;
    const std::vector<WNodeHandle> ordered = DocumentEdits::InDrawingOrder(*model, sources);
    return InOneStep(document, *model, KindOf(operation),
                     [&] { return PerformWithTargets(*model, ordered, operation, targets); });
}

// Works on the objects passed in, not on the selection, and a single object is enough. The objects
// themselves are left as they are.
bool Boundary(CDrawlibDoc& document, const std::vector<WNodeHandle>& objects) {
    CDrawModel* model = document.GetDrawModel();
    if (!model || objects.empty()) return false;
    for (const WNodeHandle& node : objects)
        if (!model->Contains(node) || !IsShapeable(model->GetData(node))) return false;
    const std::vector<WNodeHandle> ordered = DocumentEdits::InDrawingOrder(*model, objects);
    return InOneStep(document, *model, TransactionKind::kBoundary, [&]() -> std::optional<std::vector<WNodeHandle>> {
        const WNodeHandle top = ordered.back();
        const std::optional<Curves::Path> region = UnionOf(*model, ordered, 0, ordered.size());
        if (!region || region->subpaths.empty()) return std::nullopt;
        // The topmost object supplies the parent space and the starting data. Name, fill and
        // outline are then overwritten, and the id is cleared because the original stays.
        std::optional<NodeData> curve = CurveLike(*model, top, *region);
        if (!curve) return std::nullopt;
        curve->objectId = 0;
        curve->name = QvoString();
        curve->fill = Fill();
        curve->outline = Outline::Solid(kBoundaryOutlineWidth, 0x000000u);
        const WNodeHandle made = model->CreateNode(model->GetParent(top), *curve, model->GetNext(top));
        if (made.IsNull()) return std::nullopt;
        return std::vector<WNodeHandle>{made};
    });
}

bool CanShape(CDrawlibDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    return model && !Sources(*model).empty();
}

// One shapeable object anywhere in the selected trees is enough, which is looser than
// SourcesForTargets, where each selected object must itself be shapeable.
bool CanShapeOntoTarget(CDrawlibDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    if (!model) return false;
    for (const WNodeHandle& tree : model->GetSelection()) {
        if (IsShapeable(model->GetData(tree))) return true;
        // Walks all the descendants at any depth; passing `tree` keeps the walk from running on
        // into its siblings.
        for (WNodeHandle node = model->GetFirstChild(tree); node; node = model->GetNextInTree(node, tree))
            if (IsShapeable(model->GetData(node))) return true;
    }
    return false;
}

bool Shape(CDrawlibDoc& document, Operation operation) {
    CDrawModel* model = document.GetDrawModel();
    // A missing model gives an empty list, so the return below also guards the later dereference
    // of `model`.
    const std::vector<WNodeHandle> sources = model ? Sources(*model) : std::vector<WNodeHandle>();
    if (sources.empty()) return false;
    return InOneStep(document, *model, KindOf(operation), [&] { return Perform(*model, sources, operation); });
}

// Numbers of the target variants, such as kWeldTarget, answer none here, as do kCombine,
// kEqualDivide and kBoundary.
std::optional<Operation> OperationOfCommand(std::uint32_t command) {
    switch (command) {
    case Command::kWeld: return Operation::Weld;
    case Command::kTrim: return Operation::Trim;
    case Command::kIntersect: return Operation::Intersect;
    case Command::kSimplify: return Operation::Simplify;
    case Command::kFrontMinusBack: return Operation::FrontMinusBack;
    case Command::kBackMinusFront: return Operation::BackMinusFront;
    default: return std::nullopt;
    }
}

}  // namespace DocumentShaping
