#include "AppFrameWork/DocCommands/DocumentShaping.h"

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

namespace DocumentShaping {

namespace {

bool IsShapeable(const NodeData* data) {
    return data && data->treeType == TREE_OBJECT &&
           (data->objectType == OBJ_RECTANGLE || data->objectType == OBJ_ELLIPSE || data->objectType == OBJ_POLYGON ||
            data->objectType == OBJ_CURVE) &&
           !(data->flags & NODE_LOCKED) && data->lockKind == LOCK_NONE;
}

// The selected objects bottom first, or empty when one cannot be shaped
// or there are fewer than `least`.
std::vector<WNodeHandle> Sources(const CDrawModel& model, size_t least = 2) {
    std::vector<WNodeHandle> sources;
    for (const WNodeHandle& node : model.GetSelection()) {
        if (!IsShapeable(model.GetData(node))) return {};
        sources.push_back(node);
    }
    return sources.size() >= least ? DocumentEdits::InDrawingOrder(model, sources) : std::vector<WNodeHandle>();
}

// The selection's sources when the target can be shaped by them.
std::vector<WNodeHandle> TargetSources(const CDrawModel& model, const WNodeHandle& target) {
    if (!IsShapeable(model.GetData(target))) return {};
    std::vector<WNodeHandle> sources = Sources(model, 1);
    for (const WNodeHandle& node : sources)
        if (node == target) return {};
    return sources;
}

Curves::Path WorldPath(const CDrawModel& model, const WNodeHandle& node) {
    return ObjectWorldPath(*model.GetData(node), WorldMatrixOf(model, node));
}

std::optional<Curves::Path> Combine(const std::optional<Curves::Path>& into, const std::optional<Curves::Path>& next,
                                    Curves::BooleanOp op) {
    if (!into || !next) return std::nullopt;
    return Curves::Boolean(*into, *next, op);
}

// The union of the paths of nodes [from, to).
std::optional<Curves::Path> UnionOf(const CDrawModel& model, const std::vector<WNodeHandle>& nodes, size_t from,
                                    size_t to) {
    if (from >= to) return std::nullopt;
    std::optional<Curves::Path> region = WorldPath(model, nodes[from]);
    for (size_t i = from + 1; i < to; ++i) region = Combine(region, WorldPath(model, nodes[i]), Curves::BooleanOp::Union);
    return region;
}

// `like` as a curve holding the world region, in its parent's coordinates.
std::optional<NodeData> CurveLike(const CDrawModel& model, const WNodeHandle& like, const Curves::Path& region) {
    const std::optional<MATRIX> fromWorld = WorldMatrixOf(model, model.GetParent(like)).Inverse();
    if (!fromWorld) return std::nullopt;
    NodeData curve = *model.GetData(like);
    curve.matrix = MATRIX();
    curve.objectType = OBJ_CURVE;
    curve.geometry = Geometry();
    curve.geometry.path = NodesFromPath(Curves::Transformed(region, AffineOf(*fromWorld)));
    return curve;
}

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
    return 0;
}

// Makes the change inside the open step; the objects to select after.
std::optional<std::vector<WNodeHandle>> Perform(CDrawModel& model, const std::vector<WNodeHandle>& sources,
                                                Operation operation) {
    const WNodeHandle bottom = sources.front(), top = sources.back();
    const size_t count = sources.size();
    auto deleteAllBut = [&](const WNodeHandle& keep) {
        for (const WNodeHandle& node : sources)
            if (node != keep && !model.DeleteNode(node)) return false;
        return true;
    };
    switch (operation) {
    case Operation::Weld: {
        const std::optional<Curves::Path> region = UnionOf(model, sources, 0, count);
        if (!region || !Replace(model, bottom, *region) || !deleteAllBut(bottom)) return std::nullopt;
        return std::vector<WNodeHandle>{bottom};
    }
    case Operation::Intersect: {
        std::optional<Curves::Path> region = WorldPath(model, bottom);
        for (size_t i = 1; i < count; ++i) region = Combine(region, WorldPath(model, sources[i]), Curves::BooleanOp::Intersection);
        if (!region || region->subpaths.empty()) return std::nullopt;
        std::optional<NodeData> curve = CurveLike(model, bottom, *region);
        if (!curve) return std::nullopt;
        curve->objectId = 0;
        const WNodeHandle made = model.CreateNode(model.GetParent(top), *curve, model.GetNext(top));
        if (made.IsNull()) return std::nullopt;
        return std::vector<WNodeHandle>{made};
    }
    case Operation::Trim:
    case Operation::BackMinusFront: {
        const std::optional<Curves::Path> cover = UnionOf(model, sources, 1, count);
        const std::optional<Curves::Path> region = Combine(WorldPath(model, bottom), cover, Curves::BooleanOp::AMinusB);
        if (!region || !Replace(model, bottom, *region)) return std::nullopt;
        if (operation == Operation::Trim) return sources;
        if (!deleteAllBut(bottom)) return std::nullopt;
        return std::vector<WNodeHandle>{bottom};
    }
    case Operation::FrontMinusBack: {
        const std::optional<Curves::Path> cover = UnionOf(model, sources, 0, count - 1);
        const std::optional<Curves::Path> region = Combine(WorldPath(model, top), cover, Curves::BooleanOp::AMinusB);
        if (!region || !Replace(model, top, *region) || !deleteAllBut(top)) return std::nullopt;
        return std::vector<WNodeHandle>{top};
    }
    case Operation::Simplify: {
        // Each takes its cover from the objects above as they were.
        std::vector<Curves::Path> regions;
        for (size_t i = 0; i + 1 < count; ++i) {
            const std::optional<Curves::Path> region =
                Combine(WorldPath(model, sources[i]), UnionOf(model, sources, i + 1, count), Curves::BooleanOp::AMinusB);
            if (!region) return std::nullopt;
            regions.push_back(*region);
        }
        for (size_t i = 0; i < regions.size(); ++i)
            if (!Replace(model, sources[i], regions[i])) return std::nullopt;
        return sources;
    }
    }
    return std::nullopt;
}

// Makes the change with a target inside the open step; the objects to select after.
std::optional<std::vector<WNodeHandle>> PerformWithTarget(CDrawModel& model, const std::vector<WNodeHandle>& sources,
                                                          Operation operation, const WNodeHandle& target) {
    const std::optional<Curves::Path> cover = UnionOf(model, sources, 0, sources.size());
    switch (operation) {
    case Operation::Weld: {
        const std::optional<Curves::Path> region = Combine(WorldPath(model, target), cover, Curves::BooleanOp::Union);
        if (!region || !Replace(model, target, *region)) return std::nullopt;
        for (const WNodeHandle& node : sources)
            if (!model.DeleteNode(node)) return std::nullopt;
        return std::vector<WNodeHandle>{target};
    }
    case Operation::Trim: {
        const std::optional<Curves::Path> region = Combine(WorldPath(model, target), cover, Curves::BooleanOp::AMinusB);
        if (!region || !Replace(model, target, *region)) return std::nullopt;
        return std::vector<WNodeHandle>{target};
    }
    case Operation::Intersect: {
        const std::optional<Curves::Path> region =
            Combine(WorldPath(model, target), cover, Curves::BooleanOp::Intersection);
        if (!region || region->subpaths.empty()) return std::nullopt;
        std::optional<NodeData> curve = CurveLike(model, target, *region);
        if (!curve) return std::nullopt;
        curve->objectId = 0;
        const WNodeHandle made = model.CreateNode(model.GetParent(target), *curve, model.GetNext(target));
        if (made.IsNull()) return std::nullopt;
        return std::vector<WNodeHandle>{made};
    }
    default: return std::nullopt;
    }
}

}  // namespace

bool CanShapeWithTarget(CDrawlibDoc& document, const WNodeHandle& target) {
    const CDrawModel* model = document.GetDrawModel();
    return model && !TargetSources(*model, target).empty();
}

bool ShapeWithTarget(CDrawlibDoc& document, Operation operation, const WNodeHandle& target) {
    if (operation != Operation::Weld && operation != Operation::Trim && operation != Operation::Intersect) return false;
    CDrawModel* model = document.GetDrawModel();
    const std::vector<WNodeHandle> sources = model ? TargetSources(*model, target) : std::vector<WNodeHandle>();
    if (sources.empty()) return false;
    TRANSACTION* transaction = TRACreateTransaction(&document, KindOf(operation));
    if (!transaction) return false;
    const std::optional<std::vector<WNodeHandle>> selected = PerformWithTarget(*model, sources, operation, target);
    if (!selected) {
        TRACancelTransaction(transaction);
        return false;
    }
    model->ReplaceSelection(*selected);
    return TRALogTransaction(transaction);
}

bool CanShape(CDrawlibDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    return model && !Sources(*model).empty();
}

bool CanShapeOntoTarget(CDrawlibDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    if (!model) return false;
    for (const WNodeHandle& tree : model->GetSelection()) {
        if (IsShapeable(model->GetData(tree))) return true;
        for (WNodeHandle node = model->GetFirstChild(tree); node; node = model->GetNextInTree(node, tree))
            if (IsShapeable(model->GetData(node))) return true;
    }
    return false;
}

bool Shape(CDrawlibDoc& document, Operation operation) {
    CDrawModel* model = document.GetDrawModel();
    const std::vector<WNodeHandle> sources = model ? Sources(*model) : std::vector<WNodeHandle>();
    if (sources.empty()) return false;
    TRANSACTION* transaction = TRACreateTransaction(&document, KindOf(operation));
    if (!transaction) return false;
    const std::optional<std::vector<WNodeHandle>> selected = Perform(*model, sources, operation);
    if (!selected) {
        TRACancelTransaction(transaction);
        return false;
    }
    model->ReplaceSelection(*selected);
    return TRALogTransaction(transaction);
}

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
