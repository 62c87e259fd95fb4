// The rules of a row drag: what it carries, where its marker goes, which
// drops are refused and what kind each allowed drop is; and the drop as one
// undo step that a failure or an exception gives back whole.
#include "objectmanager/OMDragDrop.h"

#include <algorithm>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "Clipboard/QvoClip.h"
#include "DocEngine/Containers.h"
#include "DocEngine/CradletQueries.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/GroupEffectQueries.h"
#include "DocEngine/LinkCalls.h"
#include "DocEngine/PluginObjects.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/WebTextLayer.h"
#include "objectmanager/LinkedObjectQueries.h"
#include "objectmanager/NodeHandlePolicies.h"
#include "objectmanager/QZObjectManager.h"

namespace ObjectManager {

namespace {

bool IsLayer(const WNodeHandle& node) { return node.GetTreeNodeType() == TREE_LAYER; }
bool IsPage(const WNodeHandle& node) { return node.GetTreeNodeType() == TREE_PAGE; }
bool IsGroup(const WNodeHandle& node) { return node.GetTreeNodeType() == TREE_GROUP; }
bool IsPageOrLayer(const WNodeHandle& node) { return IsLayer(node) || IsPage(node); }
// The range takes in both ends: types 43, 44 and 45 count, 42 and 46 do not. GetDropLevel gives
// such rows level 0.
bool IsEffectRow(const RowRecord& record) { return record.objectType >= 43 && record.objectType <= 45; }

// The walk starts at the node's parent, so a node is not under itself; it ends with false once
// there is no further ancestor.
bool IsUnder(const WNodeHandle& node, const WNodeHandle& ancestor) {
    for (WNodeHandle n = node.GetAbove(); n; n = n.GetAbove())
        if (n == ancestor) return true;
    return false;
}

// A node for which no policy can be made counts as not operable, so it neither joins a multi-row
// drag nor passes IsDropRefused as the source.
bool IsOperable(const WNodeHandle& node) {
    const auto policy = CreateNodeHandlePolicy(node);
    return policy && policy->IsOperable(node);
}

// Groups of plug-in components keep their members to themselves.
bool IsComponentGroup(const WNodeHandle& node) {
    // The null test comes first because callers pass the result of GetAbove(), which may be null.
    return node && node.GetPathType() == OBJ_COMPONENT && node.GetTreeNodeType() == TREE_GROUP;
}

// Only a restack needs the mode, to tell in front from behind. DROP_REFUSED falls through to the
// last return, but Drop gives up on a refused drop before it asks for a step kind. A drop into a
// container is named by Drop itself, since kind and mode alone do not show it.
int StepKindOf(DropKind kind, std::uint32_t mode) {
    switch (kind) {
        case DROP_RESTACK:
            return mode == DROP_BEFORE ? TransactionKind::kArrangeInFrontOfObject : TransactionKind::kArrangeBehindObject;
        case DROP_LAYER_MOVE: return TransactionKind::kLayerMove;
        case DROP_TO_LAYER: return TransactionKind::kLayerMove;
        case DROP_GROUP_WITH:
        case DROP_LEAVE_AND_GROUP: return TransactionKind::kGroupWithTarget;
        case DROP_OUT_OF_GROUP: return TransactionKind::kMoveOutOfGroup;
        case DROP_PAGE_MOVE: return TransactionKind::kPageMove;
        case DROP_MASTER_LAYER: return TransactionKind::kLayerMasterChange;
        case DROP_REFUSED: break;
    }
    return TransactionKind::kGroup;
}

}  // namespace

std::shared_ptr<QvoClip::DataObject> MakeRowDragPayload() {
    auto payload = std::make_shared<QvoClip::DataObject>();
    payload->SetData(QvoClip::formats::MavikObjectManagerData(), QvoClip::Bytes{0x01});
    return payload;
}

std::shared_ptr<QvoClip::DataObject> WOMDragDrop::StartDrag() {
    std::vector<std::size_t> selected = m_model.GetSelectedRows();
    // BuildOperationSet takes the first entry as its reference row and keeps the order it is
    // given, so the rows must be ascending before the call.
    std::sort(selected.begin(), selected.end());
    BuildOperationSet(selected);
    return MakeRowDragPayload();
}

// Only the mode is stored here. The allowed flag keeps its old value until UpdateDropFeedback runs
// again with the new mode.
bool WOMDragDrop::SetDropMode(const std::uint32_t& mode) {
    if (mode == m_dropMode) return false;
    m_dropMode = mode;
    return true;
}

std::uint32_t WOMDragDrop::GetDropLevel(std::size_t index) const {
    const RowRecord* record = index == kNoRow ? nullptr : m_model.GetRowData(index);
    if (!record || IsEffectRow(*record) || !record->node) return 0;
    CDrawModel* model = m_document.GetDrawModel();
    // Behind a node that has children, the marker stands at the children's depth: for a row at
    // level 2 the result is 3 with DROP_AFTER and a first child, otherwise 2.
    const bool intoChildren = m_dropMode == DROP_AFTER && model && model->GetFirstChild(record->node);
    return record->level + (intoChildren ? 1 : 0);
}

void WOMDragDrop::UpdateDropFeedback(std::size_t index) {
    std::vector<std::size_t> selected = m_model.GetSelectedRows();
    std::sort(selected.begin(), selected.end());
    const RowRecord* record = m_model.GetRowData(index);
    // Cleared before any test, so each early return below leaves the drop disallowed. Those
    // returns also leave the operation set as it was, because it is rebuilt only once they are
    // passed.
    m_dropAllowed = false;
    if (m_dropMode == DROP_NONE || selected.empty() || !record || !record->node) return;
    // A drop next to the carried rows would move nothing.
    if (m_dropMode == DROP_BEFORE && index > 0 && selected.back() == index - 1) return;
    // With rows 4 and 5 selected, a drop behind row 3 stops here (4 == 3 + 1), as one in front of
    // row 6 does above (5 == 6 - 1). The index > 0 test there keeps the unsigned subtraction from
    // wrapping at row 0.
    if (m_dropMode == DROP_AFTER && selected.front() == index + 1) return;
    // The binary search relies on the sort above. A row that is itself selected is no target.
    if (std::binary_search(selected.begin(), selected.end(), index)) return;
    BuildOperationSet(selected);
    m_dropAllowed = !IsDropForbidden(index);
}

// Judges the operation set left by the last BuildOperationSet call together with the current mode,
// so both must be up to date. An empty set forbids the drop.
bool WOMDragDrop::IsDropForbidden(std::size_t targetIndex) const {
    const RowRecord* record = m_model.GetRowData(targetIndex);
    if (!record || !record->node || m_operationSet.empty()) return true;
    return IsDropRefused(record->node, CarriedNode());
}

// Picks an anchor row, then keeps the selected rows that match it. The anchor is the last selected
// row whose shown parent is the physical parent of the first selected row. If rows 3, 5 and 8 are
// all shown under and held by the same group, 8 is the anchor, and 3 and 5 are carried with it
// when they are operable and of its tree node type.
void WOMDragDrop::BuildOperationSet(const std::vector<std::size_t>& selected) {
    m_operationSet.clear();
    if (selected.empty()) return;
    const RowRecord* first = m_model.GetRowData(selected.front());
    if (!first || !first->node) return;
    const WNodeHandle parent = first->node.GetAbove();
    std::size_t anchor = kNoRow;
    if (selected.size() == 1) {
        anchor = 0;
    } else {
        for (std::size_t i = selected.size(); i-- > 0;) {
            const RowRecord* record = m_model.GetRowData(selected[i]);
            const auto policy = record && record->node ? CreateNodeHandlePolicy(record->node) : nullptr;
            if (policy && policy->GetShownParent(record->node) == parent) {
                anchor = i;
                break;
            }
        }
    }
    // Without an anchor the set stays empty, which ClassifyDrop and IsDropForbidden both treat as
    // a refusal.
    if (anchor == kNoRow) return;
    // The first row is carried alone when it is the only one selected or the only one that fits.
    // Its operability is not tested here; IsDropRefused does that for the source.
    if (anchor == 0) {
        m_operationSet.push_back(selected.front());
        return;
    }
    const RowRecord* anchorRecord = m_model.GetRowData(selected[anchor]);
    for (std::size_t row : selected) {
        const RowRecord* record = m_model.GetRowData(row);
        if (record && record->node && IsOperable(record->node) && record->treeNodeType == anchorRecord->treeNodeType &&
            record->node.GetAbove() == anchorRecord->node.GetAbove())
            m_operationSet.push_back(row);
    }
}

// The first carried row stands for the whole drag in the refusal rules and in ClassifyDrop. An
// empty set gives a null node, which is refused.
WNodeHandle WOMDragDrop::CarriedNode() const {
    const RowRecord* record = m_operationSet.empty() ? nullptr : m_model.GetRowData(m_operationSet.front());
    return record ? record->node : WNodeHandle();
}

std::vector<WNodeHandle> WOMDragDrop::CarriedNodes() const {
    std::vector<WNodeHandle> nodes;
    for (std::size_t row : m_operationSet)
        if (const RowRecord* record = m_model.GetRowData(row); record && record->node) nodes.push_back(record->node);
    return nodes;
}

// Walks the document's selection, not the operation set. Objects on layers A and B pass although
// their parents differ, because both parents are layers; one object on a layer and another inside
// a group do not. An empty selection passes.
bool WOMDragDrop::SelectionSharesParent() const {
    CDrawModel* model = m_document.GetDrawModel();
    if (!model) return true;
    WNodeHandle shared;
    bool allLayers = true, same = true;
    for (WNodeHandle node = model->GetFirstSelected(); node; node = model->GetNextSelected(node)) {
        const WNodeHandle parent = node.GetAbove();
        allLayers = allLayers && IsLayer(parent);
        if (!shared) shared = parent;
        same = same && parent == shared;
    }
    return same || allLayers;
}

// A chain of rules in which the first match refuses. The answer depends on the current drop mode
// and the document's selection as well as on the two nodes. The null tests must stay first, since
// the later rules use the model and both nodes.
bool WOMDragDrop::IsDropRefused(const WNodeHandle& target, const WNodeHandle& source) const {
    CDrawModel* model = m_document.GetDrawModel();
    if (!model || !target || !source) return true;
    const std::uint32_t mode = m_dropMode;
    const WNodeHandle& t = target;
    const WNodeHandle& s = source;
    const WNodeHandle master = model->GetMasterPage();
    if (mode == DROP_NONE || model->IsSelected(t)) return true;
    // The master page takes only layers, and not one that is already a master layer. A page can be
    // dropped only on a page.
    if ((t == master && !IsLayer(s)) || (IsPage(s) && !IsPage(t)) || (t == master && s.IsMasterLayer())) return true;
    if (t.IsLayerGrid() || IsWebTextLayer(t) || IsWebTextLayer(s)) return true;
    if (IsLayer(t) && IsLayer(s) && mode == DROP_ONTO) return true;
    if (!IsPageOrLayer(t) && IsLayer(s)) return true;
    const WNodeHandle sourceLayer = model->GetLayerOf(s), targetLayer = model->GetLayerOf(t);
    // An object that belongs to no layer may only go to a target that has no layer either.
    if (!IsPageOrLayer(s) && !sourceLayer && targetLayer != sourceLayer) return true;
    // An object dropped on the row of the layer it is already on is refused, as is a drop on a
    // locked layer.
    if ((IsLayer(t) && t.GetLocked()) || (!IsPageOrLayer(s) && sourceLayer == t)) return true;
    // While master layers are shared, one that lies on an ordinary page may only be dropped within
    // that same page.
    if (m_model.GetSharedMasterLayers() && s.IsMasterLayer() && model->GetPageOf(s) != master &&
        model->GetPageOf(t) != model->GetPageOf(s))
        return true;
    if (IsCradletDropRefused(t)) return true;
    if (PluginObjectRefusesMove(s)) return true;
    if (!IsOperable(s)) return true;
    // A controlled effect group takes drops only behind it, and not even there when its control is
    // a group.
    if (IsControlledEffectGroup(t) && (mode != DROP_AFTER || IsGroup(GetControlNodeOf(t)))) return true;
    // An effect's groups are shown beneath their control, so the place behind the control's row
    // belongs to the effect.
    if (IsEffectControl(t) && mode == DROP_AFTER) return true;
    // A plug-in group shown above its control takes drops in front of it only.
    if (t.GetTreeNodeType() == TREE_LINK_GROUP && mode != DROP_BEFORE &&
        (HasComponentId(t, kUpControlComponent) || HasComponentId(t, kUpControlComponent2)))
        return true;
    if (IsGroup(t) && (LNKIsLinkControl(&m_document, t) || TRFHasTransfo(t, TRF_WHOLE_GROUP)) && mode != DROP_BEFORE)
        return true;
    // Matches only when the node found is the target itself, so objects that merely belong to a
    // blend are left to the next two rules.
    if (FindBlendLinkGroup(t) == t && t.GetTreeNodeType() == TREE_LINK_GROUP) return true;
    if (IsBlendStartControl(t) && mode == DROP_AFTER) return true;
    if (IsBlendEndControl(t) && mode != DROP_AFTER) return true;
    if (IsComponentGroup(t.GetAbove()) || IsComponentGroup(s.GetAbove())) return true;
    if (IsGroup(t) && t.GetLocked()) return true;
    if ((!IsPageOrLayer(t) && t.GetAbove().GetLocked()) || (!IsPageOrLayer(s) && s.GetAbove().GetLocked())) return true;
    // Stops a group from being dropped somewhere inside itself. The walk starts above the target
    // because a selected target was refused at the top, and it ends at the first layer or page.
    for (WNodeHandle ancestor = t.GetAbove(); ancestor && !IsPageOrLayer(ancestor); ancestor = ancestor.GetAbove())
        if (model->IsSelected(ancestor)) return true;
    if (mode == DROP_ONTO && IsGroup(t) && IsUnder(s, t)) return true;
    // A direct member may be dropped behind its own group's row, but one nested deeper may not.
    // With s in H and H in G, a drop of s behind G is refused; with s directly in G it passes this
    // rule.
    if (mode == DROP_AFTER && IsGroup(t) && IsUnder(s, t) && s.GetAbove() != t) return true;
    return !SelectionSharesParent();
}

bool WOMDragDrop::IsCradletDropRefused(const WNodeHandle& target) const {
    CDrawModel* model = m_document.GetDrawModel();
    // Behind a container means into its list of members; beside what a
    // container holds means inside it. Only behind the container's last row
    // is a drop beside the container itself.
    if (IsContainer(*model, target)) return m_dropMode == DROP_AFTER;
    const WNodeHandle container = CTN_GetContainerOf(*model, target);
    if (!container) return false;
    if (m_dropMode != DROP_AFTER) return true;
    const auto containerRow = m_model.FindRowByKey(container), targetRow = m_model.FindRowByKey(target);
    // A container at row 10 with a subtree of 4 rows ends at row 10 + 4 - 1 = 13, so only a drop
    // behind row 13 is let through. If either row cannot be found, the drop is refused.
    return !containerRow || !targetRow || *containerRow + m_model.GetSubtreeSize(*containerRow) - 1 != *targetRow;
}

// The first carried node that sits in a group decides, which is enough because BuildOperationSet
// carries several rows only when they share a physical parent. A target that is a group always
// counts as leaving, even when it is a sibling in the same group.
bool WOMDragDrop::LeavesGroup(const WNodeHandle& target) const {
    for (const WNodeHandle& node : CarriedNodes()) {
        const WNodeHandle group = node.GetAbove();
        if (!IsGroup(group)) continue;
        if (IsGroup(target)) return true;
        return group != target.GetAbove();
    }
    return false;
}

DropKind WOMDragDrop::ClassifyDrop(const WNodeHandle& target) const {
    const WNodeHandle source = CarriedNode();
    // The refusal test comes before any use of the model below, because it also refuses when there
    // is no model.
    if (!target || m_operationSet.empty() || !source || IsDropRefused(target, source)) return DROP_REFUSED;
    CDrawModel* model = m_document.GetDrawModel();
    if (IsPage(target) && IsPage(source)) return DROP_PAGE_MOVE;
    if (target == model->GetMasterPage() && IsLayer(source)) return DROP_MASTER_LAYER;
    // Tested before LeavesGroup, so an object dragged out of a group onto a layer or page is a
    // move to that layer, not a move out of the group.
    if (IsPageOrLayer(target) && !IsPageOrLayer(source)) return DROP_TO_LAYER;
    if (!LeavesGroup(target)) {
        if (m_dropMode == DROP_ONTO && !IsPageOrLayer(target)) return DROP_GROUP_WITH;
        if (IsPage(target) && IsLayer(source)) return DROP_LAYER_MOVE;
        if (!IsLayer(target)) return DROP_RESTACK;
        if (!IsLayer(source) || m_dropMode == DROP_ONTO) return DROP_RESTACK;
        return DROP_LAYER_MOVE;
    }
    // For an object in group G, a drop beside an object outside G takes it out of G, while a drop
    // onto that object takes it out and groups the two.
    if (m_dropMode != DROP_ONTO || IsPageOrLayer(target)) return DROP_OUT_OF_GROUP;
    return DROP_LEAVE_AND_GROUP;
}

// Needs a target that ClassifyDrop has accepted, since the model is used without a null test. A
// drop onto the target keeps it as it is; only drops beside it are redirected, first to the
// container, then to the path, then to the effect's outer edge.
WNodeHandle WOMDragDrop::ResolveDropTarget(const WNodeHandle& target) const {
    if (m_dropMode != DROP_AFTER && m_dropMode != DROP_BEFORE) return target;
    CDrawModel* model = m_document.GetDrawModel();
    WNodeHandle resolved = target;
    // Behind the last row of a container is behind the outermost container.
    if (m_dropMode == DROP_AFTER)
        if (const WNodeHandle top = CTN_GetTopContainer(*model, target)) resolved = top;
    // A text tied to a path stands for its path.
    if (const WNodeHandle path = GetTextPath(resolved)) resolved = path;
    // A drop beside an effect's control, or beside an effect group, goes
    // beside the effect's outermost part, so the effect stays together.
    const bool before = m_dropMode == DROP_BEFORE;
    if (GetControlLinkGroup(resolved) || !LNKGetPathTexts(model, resolved).empty())
        return GetOutermostDependentSibling(resolved, before);
    // The control is used only when it shares a parent with the resolved node. Otherwise the drop
    // stays beside the resolved node, so it does not slip into another group.
    if (const WNodeHandle control = GetControlNodeOf(resolved); control && control.GetAbove() == resolved.GetAbove())
        return GetOutermostDependentSibling(control, before);
    return resolved;
}

// With the mode back at DROP_NONE, IsDropRefused turns every target down until SetDropMode is
// called again.
void WOMDragDrop::Reset() {
    m_dropMode = DROP_NONE;
    m_operationSet.clear();
}

bool WOMDragDrop::Drop(std::size_t targetIndex) {
    const RowRecord* record = m_model.GetRowData(targetIndex);
    const WNodeHandle target = record ? record->node : WNodeHandle();
    std::vector<std::size_t> selected = m_model.GetSelectedRows();
    std::sort(selected.begin(), selected.end());
    // Rebuilt from the present selection, so the drop does not depend on an earlier StartDrag or
    // UpdateDropFeedback.
    BuildOperationSet(selected);
    const DropKind kind = target ? ClassifyDrop(target) : DROP_REFUSED;
    const WNodeHandle resolved = kind == DROP_REFUSED ? WNodeHandle() : ResolveDropTarget(target);
    CTransactionMgr* manager = m_document.GetTransactionMgr();
    if (!resolved || !manager) {
        Reset();
        return false;
    }
    WQZApp* app = WQZApp::Get();
    // Selection change events stay off while RunKind works and while the step is logged or
    // cancelled. Each path from here on must reach the matching enable call below.
    if (app) app->DisableSelectionChangeEvent();
    bool done = false;
    // The whole drop is one step: a kind that fails or throws half way
    // gives back what it did, so the document is never left half dropped.
    const bool intoContainer = kind == DROP_GROUP_WITH && IsContainer(*m_document.GetDrawModel(), resolved);
    TRANSACTION* step = TRACreateTransaction(
        &m_document, intoContainer ? TransactionKind::kContainerPlaceInside : StepKindOf(kind, m_dropMode));
    if (step) {
        try {
            done = RunKind(kind, resolved);
        } catch (...) {
            done = false;
        }
        // A step is logged only if RunKind succeeded and the step is still the manager's current
        // one; the result of logging then becomes the result of the drop.
        if (manager->GetCurrent() == step && done) done = TRALogTransaction(step);
        else if (manager->IsOpen()) TRACancelTransaction(manager->GetCurrent());
        else done = false;  // a logger gave the whole step back
    }
    if (app) app->EnableSelectionChangeEvent(true);
    Reset();
    return done;
}

}  // namespace ObjectManager
