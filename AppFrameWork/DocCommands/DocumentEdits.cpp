/*
 * Carries out editing commands on a document's objects, mostly the selected ones: grouping,
 * copying, resetting transforms, locking, hiding, and turning shapes into curves, joined or split.
 * A command gathers its objects first and returns false without opening a step when there are
 * none. The changes then run between opening a CommandStep and its Commit, and a failed change
 * returns without committing. Locking and unlocking go through the engine's own logged
 * transactions instead. Commands that replace nodes also replace the selection, which the loops
 * around UngroupSelected depend on.
 */
#include "AppFrameWork/DocCommands/DocumentEdits.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>

#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/DocCommands/CommandStep.h"
#include "DocEngine/DocPrefs.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/ObjectCopy.h"
#include "Math/Units.h"
#include "DocEngine/ObjectPath.h"
#include "Curves/Bounds.h"
#include "DocEngine/TextLayout.h"
#include "ResourceLib/Resources.h"
#include "ToolBase/EditCommands.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/EnginePerformers.h"
#include "DocEngine/TypedLoggers.h"

namespace DocumentEdits {

namespace {

constexpr const wchar_t* kLayerRefusesText = L"3c1e4d2a-8f6b-4a57-9e0d-6b2f7c91a4e5";

using Step = CommandStep;

CDrawModel* ModelOf(CDrawlibDoc& document) { return document.GetDrawModel(); }

bool IsObject(const NodeData* data) {
    return data && !IsStructuralTreeType(data->treeType);
}

// Containers are group nodes as well, so the commands that test with this take them in too.
bool IsGroup(const NodeData* data) { return data && data->treeType == TREE_GROUP; }


// The selected objects, bottom first.
std::vector<WNodeHandle> SelectedObjects(const CDrawModel& model) {
    std::vector<WNodeHandle> objects;
    for (const WNodeHandle& node : model.GetSelection())
        if (IsObject(model.GetData(node))) objects.push_back(node);
    // Group and Combine depend on this order: front() is the lowest object and back() the topmost.
    return InDrawingOrder(model, objects);
}

bool ActiveLayerTakesObjects(const CDrawModel& model) {
    const WNodeHandle layer = model.GetActiveLayer();
    return !layer.IsNull() && layer.IsLayerSelectable();
}

// Kinds whose outline is a path of their own that a curve can hold.
bool HasConvertiblePath(const NodeData& data) {
    // OBJ_CURVE is left out because it has nothing to convert; HasPath adds it back for combining.
    switch (data.objectType) {
    case OBJ_RECTANGLE:
    case OBJ_ELLIPSE:
    case OBJ_POLYGON:
    case OBJ_ARTISTIC_TEXT:
    case OBJ_PARAGRAPH_TEXT:
        return data.treeType == TREE_OBJECT;
    default:
        return false;
    }
}

bool HasPath(const NodeData& data) {
    return data.treeType == TREE_OBJECT && (data.objectType == OBJ_CURVE || HasConvertiblePath(data));
}

// The object as a curve drawn the same: its outline in its own coordinates,
// corners sized as they are drawn, the matrix kept.
NodeData AsCurve(const CDrawModel& model, const WNodeHandle& node, const NodeData& data) {
    NodeData curve = data;
    if (data.objectType == OBJ_CURVE) return curve;
    // The matrix down to the page serves to size the corners; the path itself stays in the
    // object's own coordinates, so the kept matrix still places it.
    const MATRIX above = WorldMatrixOf(model, node);
    curve.objectType = OBJ_CURVE;
    curve.geometry = Geometry();
    if (IsTextObjectType(data.objectType)) {
        // The glyphs filled in the colour of the first characters; glyph
        // outlines wind as the fonts draw them.
        curve.geometry.path = NodesFromPath(TextOutlinePath(data));
        curve.geometry.nonZeroWinding = true;
        const TextContent& text = data.geometry.text.get();
        // Text without runs takes the colour of its base attributes; text in several colours
        // becomes one colour.
        curve.fill = Fill::Uniform(text.runs.empty() ? text.base.color : text.runs.front().attributes.color);
        return curve;
    }
    curve.geometry.path = NodesFromPath(ObjectLocalPath(data, above));
    return curve;
}

template <typename Change>
bool ChangeEach(CDrawlibDoc& document, int kind, const std::vector<WNodeHandle>& nodes, const Change& change) {
    CDrawModel* model = ModelOf(document);
    // An empty list returns before the step opens, so a command that finds nothing to do adds no
    // undo step.
    if (!model || nodes.empty()) return false;
    Step step(document, kind);
    if (!step.IsOpen()) return false;
    for (const WNodeHandle& node : nodes)
        if (!model->ModifyData(node, change)) return false;
    return step.Commit();
}

// One pass of ungrouping over the selection; the members replace their
// groups in it. False when no selected node was a group.
bool UngroupSelected(CDrawModel& model) {
    // A copy of the selection is walked while the new one is built beside it, with other nodes
    // kept and each group replaced by its members. Only one level is opened: an inner group lands
    // in the new selection for a later pass.
    std::vector<WNodeHandle> selection = model.GetSelection(), after;
    bool changed = false;
    for (const WNodeHandle& node : selection) {
        const NodeData* data = model.GetData(node);
        if (!IsGroup(data)) {
            after.push_back(node);
            continue;
        }
        const MATRIX matrix = data->matrix;
        const WNodeHandle parent = model.GetParent(node);
        const std::vector<WNodeHandle> members = model.GetChildren(node);
        // The members take over the group's matrix, or they would jump once it is gone: a member
        // at x 5 in a group shifted by 10 is drawn at 15 and must have 15 itself afterwards.
        for (const WNodeHandle& member : members) model.Transform(member, matrix);
        // Members are inserted just below the group, so deleting it leaves them at its height in
        // the stack.
        if (model.MoveMany(members, parent, node) != int(members.size()) || !model.DeleteNode(node)) return false;
        after.insert(after.end(), members.begin(), members.end());
        changed = true;
    }
    if (changed) model.ReplaceSelection(after);
    return changed;
}

}  // namespace

std::vector<WNodeHandle> InDrawingOrder(const CDrawModel& model, const std::vector<WNodeHandle>& nodes) {
    if (nodes.size() < 2) return nodes;
    // The set makes lookups cheap and drops duplicates: {C, A, A} gives two wanted nodes and comes
    // back as A, C if A is drawn below C.
    const std::unordered_set<WNodeHandle> wanted(nodes.begin(), nodes.end());
    std::vector<WNodeHandle> ordered;
    ordered.reserve(nodes.size());
    const WNodeHandle root = model.GetRoot();
    // Walks the tree below the root and stops as soon as the wanted nodes are all found. A node
    // that is not in the tree is left out of the result.
    for (WNodeHandle node = model.GetNextInTree(root, root); node && ordered.size() < wanted.size();
         node = model.GetNextInTree(node, root))
        if (wanted.count(node)) ordered.push_back(node);
    return ordered;
}

// ---- grouping ----

bool CanGroup(CDrawlibDoc& document) {
    const CDrawModel* model = ModelOf(document);
    return model && SelectedObjects(*model).size() >= 2 && ActiveLayerTakesObjects(*model);
}

bool Group(CDrawlibDoc& document) {
    const CDrawModel* current = ModelOf(document);
    // The warning appears only when the layer is the sole obstacle; with fewer than two objects
    // the command returns false without a message.
    if (current && SelectedObjects(*current).size() >= 2 && !ActiveLayerTakesObjects(*current))
        ShowUserWarning(Framework::Resources::GetString(kLayerRefusesText));
    if (!CanGroup(document)) return false;
    CDrawModel& model = *ModelOf(document);
    const std::vector<WNodeHandle> members = SelectedObjects(model);
    // The topmost member decides where the group goes: with members at positions 1, 3 and 5 of a
    // layer, the group is created above 5, so the objects at 2 and 4 end up below it.
    const WNodeHandle top = members.back();
    const WNodeHandle parent = model.GetParent(top);
    Step step(document, TransactionKind::kGroupObjects);
    if (!step.IsOpen()) return false;
    NodeData data;
    data.treeType = TREE_GROUP;
    data.objectType = OBJ_GROUP;
    const WNodeHandle group = model.CreateNode(parent, data, model.GetNext(top));
    if (group.IsNull() || model.MoveMany(members, group) != int(members.size())) return false;
    model.ReplaceSelection({group});
    return step.Commit();
}

bool CanUngroup(CDrawlibDoc& document) {
    const CDrawModel* model = ModelOf(document);
    if (!model) return false;
    for (const WNodeHandle& node : model->GetSelection())
        if (IsGroup(model->GetData(node))) return true;
    return false;
}

bool Ungroup(CDrawlibDoc& document) {
    if (!CanUngroup(document)) return false;
    Step step(document, TransactionKind::kUngroup);
    return step.IsOpen() && UngroupSelected(*ModelOf(document)) && step.Commit();
}

bool UngroupAll(CDrawlibDoc& document) {
    if (!CanUngroup(document)) return false;
    Step step(document, TransactionKind::kUngroupAll);
    if (!step.IsOpen()) return false;
    // Each pass replaces the groups in the selection by their members, so the next pass sees the
    // inner groups; with no group left in the selection it returns false and the loop ends.
    while (UngroupSelected(*ModelOf(document))) {
    }
    return step.Commit();
}

namespace {

// A clone shows its master's content: a plain object that is no clone itself.
bool IsCloneable(const NodeData& data) {
    // A cloneOf other than 0 marks a clone, so a clone is not taken as a master here. Groups fail
    // on the tree type.
    return data.treeType == TREE_OBJECT && data.objectType != OBJ_GUIDELINE && data.geometry.cloneOf == 0 &&
           data.lockKind != LOCK_INTERNAL;
}

// Copies of the selected objects at the document's duplicate offsets, each above
// its original; clones name their originals as masters.
// Without an offset, the document's duplicate offsets.
bool CopySelected(CDrawlibDoc& document, const std::vector<WNodeHandle>& originals, int kind, bool asClones,
                  std::optional<std::pair<int, int>> by = std::nullopt) {
    CDrawModel* model = ModelOf(document);
    if (!model || originals.empty() || !ActiveLayerTakesObjects(*model)) return false;
    Step step(document, kind);
    if (!step.IsOpen()) return false;
    const CDocPrefs prefs(document);
    if (!by) by = std::pair{prefs.GetDuplicateOffsetX(), prefs.GetDuplicateOffsetY()};
    const MATRIX offset = MATRIX::Translation(DocUnits::FromInternal(by->first), DocUnits::FromInternal(by->second));
    std::vector<WNodeHandle> copies;
    for (const WNodeHandle& original : originals) {
        // Copied one at a time, so each copy goes into its own original's parent and can be
        // matched to that original.
        const std::vector<WNodeHandle> copy = CopyObjects(*model, {original}, *model, model->GetParent(original), offset);
        if (copy.size() != 1) return false;
        // Copies arrive on top; each goes just above its original.
        const WNodeHandle above = model->GetNext(original);
        // If the original was the topmost child, its next sibling is the copy itself and there is
        // nothing to move.
        if (above != copy[0] && !model->MoveNode(copy[0], model->GetParent(original), above)) return false;
        if (asClones) {
            const std::uint32_t master = model->GetData(original)->objectId;
            if (!model->ModifyData(copy[0], [master](NodeData& data) { data.geometry.cloneOf = master; })) return false;
        } else if (!model->GetData(copy[0])->extras.get().bookmark.IsEmpty()) {
            // An anchor names one object: the copy does not take it.
            if (!model->ModifyData(copy[0], [](NodeData& data) { data.extras.edit().bookmark.Empty(); })) return false;
        }
        copies.push_back(copy[0]);
    }
    // With the copies selected, repeating goes on from them: with offsets of 10 and 5, the second
    // duplicate lies 20 and 10 from the first original.
    model->ReplaceSelection(copies);
    return step.Commit();
}

std::vector<WNodeHandle> CloneableSelection(const CDrawModel& model) {
    std::vector<WNodeHandle> objects = SelectedObjects(model);
    // One object that cannot be cloned empties the whole list, so CanClone is false and Clone
    // leaves the document alone rather than cloning a part of the selection.
    for (const WNodeHandle& node : objects)
        if (!IsCloneable(*model.GetData(node))) return {};
    return objects;
}

}  // namespace

bool Duplicate(CDrawlibDoc& document) {
    CDrawModel* model = ModelOf(document);
    return model && CopySelected(document, SelectedObjects(*model), TransactionKind::kDuplicate, false);
}

bool DuplicateBy(CDrawlibDoc& document, int dx, int dy) {
    CDrawModel* model = ModelOf(document);
    return model && CopySelected(document, SelectedObjects(*model), TransactionKind::kDuplicate, false, std::pair{dx, dy});
}

bool CanClone(CDrawlibDoc& document) {
    const CDrawModel* model = ModelOf(document);
    return model && ActiveLayerTakesObjects(*model) && !CloneableSelection(*model).empty();
}

bool Clone(CDrawlibDoc& document) {
    CDrawModel* model = ModelOf(document);
    return model && CopySelected(document, CloneableSelection(*model), TransactionKind::kClone, true);
}

namespace {

// The shift is ignored, so an object that was only moved does not count. The comparison is exact:
// a scale of 1.001 already counts.
bool IsTransformed(const MATRIX& m) { return m.d11 != 1 || m.d12 != 0 || m.d21 != 0 || m.d22 != 1; }

// Selected objects with a path of their own that are turned, stretched or
// slanted, and that no lock keeps.
std::vector<WNodeHandle> TransformedSelection(const CDrawModel& model) {
    std::vector<WNodeHandle> nodes;
    for (const WNodeHandle& node : SelectedObjects(model)) {
        const NodeData& data = *model.GetData(node);
        if (data.treeType == TREE_OBJECT && !IsUserLocked(data) && data.lockKind == LOCK_NONE &&
            IsTransformed(data.matrix) && !ObjectLocalPath(data).subpaths.empty())
            nodes.push_back(node);
    }
    return nodes;
}

}  // namespace

bool CanResetTransforms(CDrawlibDoc& document) {
    const CDrawModel* model = ModelOf(document);
    return model && !TransformedSelection(*model).empty();
}

bool ResetTransforms(CDrawlibDoc& document) {
    CDrawModel* model = ModelOf(document);
    const std::vector<WNodeHandle> nodes = model ? TransformedSelection(*model) : std::vector<WNodeHandle>();
    if (nodes.empty()) return false;
    Step step(document, TransactionKind::kResetTransforms);
    if (!step.IsOpen()) return false;
    for (const WNodeHandle& node : nodes) {
        const NodeData& data = *model->GetData(node);
        // The middle of the object's own shape stays where it is drawn.
        const Math::Point middle = Curves::Bounds(ObjectLocalPath(data)).Center();
        // For a middle at (5, 5) and a matrix that doubles and then shifts by (10, 10), the drawn
        // point is (20, 20), so the new matrix is a shift by (15, 15). Both points are in the
        // parent's coordinates, so the turn or stretch of a surrounding group remains.
        const double x = data.matrix.ApplyX(middle.x, middle.y), y = data.matrix.ApplyY(middle.x, middle.y);
        const MATRIX reset = MATRIX::Translation(x - middle.x, y - middle.y);
        if (!model->ModifyData(node, [&reset](NodeData& changed) { changed.matrix = reset; })) return false;
    }
    return step.Commit();
}

// ---- locks and visibility ----

bool LockSelected(CDrawlibDoc& document) {
    CDrawModel* model = ModelOf(document);
    if (!model) return false;
    bool guideline = false;
    for (const WNodeHandle& node : SelectedObjects(*model))
        guideline = guideline || model->GetData(node)->objectType == OBJ_GUIDELINE;
    const bool locked = LogLockSelectionTransaction(&document);
    // A locked guideline cannot stay selected: nothing does.
    if (locked && guideline) model->ReplaceSelection({});
    return locked;
}

bool UnlockSelected(CDrawlibDoc& document) { return LogObjectUnlockTransaction(&document, {}); }

std::vector<WNodeHandle> LockedObjects(const CDrawModel& model) {
    std::vector<WNodeHandle> locked;
    const WNodeHandle root = model.GetRoot();
    for (WNodeHandle node = model.GetNextInTree(root, root); node; node = model.GetNextInTree(node, root)) {
        const NodeData* data = model.GetData(node);
        if (IsObject(data) && IsUserLocked(*data)) locked.push_back(node);
    }
    return locked;
}

bool UnlockAll(CDrawlibDoc& document) {
    CDrawModel* model = ModelOf(document);
    if (!model) return false;
    const std::vector<WNodeHandle> locked = LockedObjects(*model);
    if (locked.empty()) return false;
    // UnlockSelected works on the selection, so the locked objects have to be selected first. This
    // comes after the empty test, which leaves the selection alone when nothing is locked.
    model->ReplaceSelection(locked);
    return UnlockSelected(document);
}

bool HideSelected(CDrawlibDoc& document) {
    CDrawModel* model = ModelOf(document);
    if (!model) return false;
    const std::vector<WNodeHandle> objects = SelectedObjects(*model);
    return ChangeEach(document, TransactionKind::kHideObjects, objects, [](NodeData& data) { data.flags |= NODE_HIDDEN; });
}

namespace {
bool Show(CDrawlibDoc& document, const std::vector<WNodeHandle>& candidates) {
    CDrawModel* model = ModelOf(document);
    std::vector<WNodeHandle> hidden;
    // Only hidden nodes are passed on, so showing objects that are already visible adds no undo
    // step. The callers have checked that there is a model.
    for (const WNodeHandle& node : candidates)
        if (model->GetData(node)->flags & NODE_HIDDEN) hidden.push_back(node);
    return ChangeEach(document, TransactionKind::kShowObjects, hidden, [](NodeData& data) { data.flags &= ~NODE_HIDDEN; });
}
}  // namespace

bool ShowSelected(CDrawlibDoc& document) {
    const CDrawModel* model = ModelOf(document);
    return model && Show(document, SelectedObjects(*model));
}

bool ShowAll(CDrawlibDoc& document) {
    const CDrawModel* model = ModelOf(document);
    if (!model) return false;
    std::vector<WNodeHandle> objects;
    const WNodeHandle root = model->GetRoot();
    // Goes into groups as well, because an object inside a group can carry the flag itself.
    for (WNodeHandle node = model->GetNextInTree(root, root); node; node = model->GetNextInTree(node, root))
        if (IsObject(model->GetData(node))) objects.push_back(node);
    return Show(document, objects);
}

// ---- shapes ----

namespace {

// The objects that convert among the nodes, looking into plain groups
// (effects keep their parts).
void CollectConvertible(const CDrawModel& model, const std::vector<WNodeHandle>& nodes, std::vector<WNodeHandle>& out) {
    for (const WNodeHandle& node : nodes) {
        const NodeData* data = model.GetData(node);
        // Groups are searched to any depth, and the group node itself is not added, so converting
        // changes the shapes inside and leaves the grouping.
        if (IsGroup(data)) CollectConvertible(model, model.GetChildren(node), out);
        else if (data && HasConvertiblePath(*data)) out.push_back(node);
    }
}

std::vector<WNodeHandle> ConvertibleObjects(const CDrawModel& model) {
    std::vector<WNodeHandle> objects;
    CollectConvertible(model, SelectedObjects(model), objects);
    return objects;
}

}  // namespace

bool CanConvertToCurves(CDrawlibDoc& document) {
    const CDrawModel* model = ModelOf(document);
    return model && !ConvertibleObjects(*model).empty();
}

bool ConvertToCurves(CDrawlibDoc& document) {
    CDrawModel* model = ModelOf(document);
    const std::vector<WNodeHandle> objects = model ? ConvertibleObjects(*model) : std::vector<WNodeHandle>();
    if (objects.empty()) return false;
    Step step(document, TransactionKind::kConvertToCurves);
    if (!step.IsOpen()) return false;
    for (const WNodeHandle& node : objects)
        if (!model->SetData(node, AsCurve(*model, node, *model->GetData(node)))) return false;
    return step.Commit();
}

bool CanCombine(CDrawlibDoc& document) {
    const CDrawModel* model = ModelOf(document);
    if (!model) return false;
    int shapes = 0;
    // One object without a path refuses the whole selection, and groups count by the shapes inside
    // them. A single group of two rectangles gives 2 and passes; one rectangle gives 1 and does
    // not.
    for (const WNodeHandle& node : SelectedObjects(*model)) {
        const NodeData* data = model->GetData(node);
        if (IsGroup(data)) {
            // The node passed as second argument bounds the walk to the group's own descendants,
            // nested groups included.
            for (WNodeHandle inner = model->GetNextInTree(node, node); inner; inner = model->GetNextInTree(inner, node)) {
                const NodeData* member = model->GetData(inner);
                if (!IsGroup(member) && !HasPath(*member)) return false;
                if (!IsGroup(member)) ++shapes;
            }
        } else if (HasPath(*data)) {
            ++shapes;
        } else {
            return false;
        }
    }
    return shapes >= 2;
}

bool Combine(CDrawlibDoc& document) {
    if (!CanCombine(document)) return false;
    CDrawModel& model = *ModelOf(document);
    Step step(document, TransactionKind::kCombine);
    if (!step.IsOpen()) return false;
    while (UngroupSelected(model)) {
    }
    const std::vector<WNodeHandle> parts = SelectedObjects(model);
    // The combined curve lies where the bottom part lay, in its coordinates.
    const WNodeHandle bottom = parts.front();
    const std::optional<MATRIX> toBottom = WorldMatrixOf(model, bottom).Inverse();
    if (!toBottom) return false;
    // The bottom part's fill and other attributes become those of the whole; the other parts give
    // only their nodes.
    NodeData combined = AsCurve(model, bottom, *model.GetData(bottom));
    std::vector<CurveNode> nodes = combined.geometry.path.nodes();
    for (size_t i = 1; i < parts.size(); ++i) {
        const NodeData& data = *model.GetData(parts[i]);
        const CurvePath path = AsCurve(model, parts[i], data).geometry.path;
        // From the part's coordinates to the page, then into the bottom part's: the point (2, 3)
        // of a part shifted by (10, 0) is (12, 3) on the page and (8, 3) in a bottom part shifted
        // by (4, 0).
        const MATRIX into = WorldMatrixOf(model, parts[i]).Then(*toBottom);
        for (CurveNode node : path.nodes()) {
            // Both old values are kept, because the new y also depends on the old x.
            const double x = node.x, y = node.y;
            node.x = into.ApplyX(x, y);
            node.y = into.ApplyY(x, y);
            nodes.push_back(node);
        }
    }
    combined.geometry.path = CurvePath(std::move(nodes));
    if (!model.SetData(bottom, combined)) return false;
    for (size_t i = 1; i < parts.size(); ++i)
        if (!model.DeleteNode(parts[i])) return false;
    model.ReplaceSelection({bottom});
    return step.Commit();
}

bool CanBreakApart(CDrawlibDoc& document) {
    const CDrawModel* model = ModelOf(document);
    if (!model) return false;
    for (const WNodeHandle& node : SelectedObjects(*model)) {
        const NodeData& data = *model->GetData(node);
        if (data.objectType == OBJ_CURVE && data.treeType == TREE_OBJECT && data.geometry.path.SubpathCount() > 1)
            return true;
    }
    return false;
}

bool BreakApart(CDrawlibDoc& document) {
    if (!CanBreakApart(document)) return false;
    CDrawModel& model = *ModelOf(document);
    Step step(document, TransactionKind::kBreakApart);
    if (!step.IsOpen()) return false;
    std::vector<WNodeHandle> after;
    for (const WNodeHandle& node : SelectedObjects(model)) {
        // A copy, not a reference: SetData below changes this node while later pieces are still
        // made from the old data.
        const NodeData data = *model.GetData(node);
        if (data.objectType != OBJ_CURVE || data.treeType != TREE_OBJECT || data.geometry.path.SubpathCount() < 2) {
            after.push_back(node);
            continue;
        }
        // Each subpath in its own curve, the first keeping the object.
        std::vector<std::vector<CurveNode>> pieces;
        for (const CurveNode& curveNode : data.geometry.path.nodes()) {
            // A Move node opens a piece: a Move, two other nodes, a Move and one other node give
            // pieces of 3 and 2 nodes. The empty test covers a path whose first node is no Move.
            if (curveNode.kind == CurveNode::Move || pieces.empty()) pieces.emplace_back();
            pieces.back().push_back(curveNode);
        }
        // Taken once before the edits: as each new piece goes in just below the same neighbour,
        // the pieces stack in path order above the first.
        const WNodeHandle parent = model.GetParent(node), above = model.GetNext(node);
        for (size_t i = 0; i < pieces.size(); ++i) {
            NodeData piece = data;
            piece.geometry.path = CurvePath(std::move(pieces[i]));
            // The first piece stays in the original node with its id, so clones that name that id
            // still find a master.
            if (i == 0) {
                if (!model.SetData(node, piece)) return false;
                after.push_back(node);
                continue;
            }
            // The copied id stays with the first piece; the others must not carry it too.
            piece.objectId = 0;
            const WNodeHandle made = model.CreateNode(parent, piece, above);
            if (made.IsNull()) return false;
            after.push_back(made);
        }
    }
    model.ReplaceSelection(after);
    return step.Commit();
}

std::vector<WNodeHandle> FilledOpenCurves(const CDrawModel& model) {
    std::vector<WNodeHandle> open;
    const WNodeHandle root = model.GetRoot();
    for (WNodeHandle node = model.GetNextInTree(root, root); node; node = model.GetNextInTree(node, root)) {
        const NodeData& data = *model.GetData(node);
        if (data.treeType != TREE_OBJECT || (data.objectType != OBJ_ELLIPSE && data.objectType != OBJ_CURVE) ||
            data.fill.kind == FILL_NONE)
            continue;
        const Curves::Path path = ObjectLocalPath(data);
        const bool anyClosed = std::any_of(path.subpaths.begin(), path.subpaths.end(),
                                           [](const Curves::Subpath& subpath) { return subpath.closed; });
        // One closed subpath is enough to leave an object out, and so is a path with no subpaths.
        if (!path.subpaths.empty() && !anyClosed) open.push_back(node);
    }
    return open;
}

namespace {
// A step of these kinds runs again on the selection of the moment.
const bool kRepeatable = [] {
    // Initialising the constant runs this lambda, so the performers are registered without a call
    // from elsewhere. Each takes just the document and reads the selection anew.
    SMRegisterRepeatPerformer(TransactionKind::kGroupObjects, Group);
    SMRegisterRepeatPerformer(TransactionKind::kUngroup, Ungroup);
    SMRegisterRepeatPerformer(TransactionKind::kUngroupAll, UngroupAll);
    SMRegisterRepeatPerformer(TransactionKind::kConvertToCurves, ConvertToCurves);
    SMRegisterRepeatPerformer(TransactionKind::kBreakApart, BreakApart);
    SMRegisterRepeatPerformer(TransactionKind::kHideObjects, HideSelected);
    SMRegisterRepeatPerformer(TransactionKind::kDuplicate, Duplicate);
    SMRegisterRepeatPerformer(TransactionKind::kClone, Clone);
    SMRegisterRepeatPerformer(TransactionKind::kResetTransforms, ResetTransforms);
    SMRegisterRepeatPerformer(TransactionKind::kDelete, [](CDrawlibDoc& document) {
        return SMDelStandardResponse(&document, 1);
    });
    return true;
}();
}  // namespace

bool MoveKeepingPlace(CDrawModel& model, const std::vector<WNodeHandle>& nodes, const WNodeHandle& parent,
                      const WNodeHandle& before) {
    // When there is no inverse, nothing has been changed yet. Later failures can leave some nodes
    // transformed, so callers run this inside a transaction that they cancel.
    const std::optional<MATRIX> intoParent = WorldMatrixOf(model, parent).Inverse();
    if (!intoParent) return false;
    for (const WNodeHandle& node : nodes) {
        // Worked out per node, since the nodes may have different parents, and before the move,
        // while GetParent still gives the old one. From a parent shifted by 10 into one shifted by
        // 4, a node gets a shift of 6 and stays where it is drawn.
        const MATRIX shift = WorldMatrixOf(model, model.GetParent(node)).Then(*intoParent);
        if (!shift.IsIdentity() && !model.Transform(node, shift)) return false;
    }
    return model.MoveMany(nodes, parent, before) == int(nodes.size());
}

}  // namespace DocumentEdits
