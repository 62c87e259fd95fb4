// What each kind of row drop does to the document. Every operation runs
// inside the drop's one step (OMDragDrop.cpp), so it only makes its changes:
// a failure answers false and the step gives everything back. Objects keep
// where they are drawn when they change parent, and a group that takes
// members or loses some stays the same node, so its name, object data and
// the effects that hang on it stay with it.
#include <algorithm>

#include "AppFrameWork/DocCommands/DocumentEdits.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/ArrangeAroundObject.h"
#include "DocEngine/Containers.h"
#include "DocEngine/CradletQueries.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/LayerLoggers.h"
#include "DocEngine/LinkCalls.h"
#include "DocEngine/ObjectTraits.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/PluginObjects.h"
#include "Framework/Events/EventBroadcaster.h"
#include "objectmanager/LinkedObjectQueries.h"
#include "objectmanager/OMDragDrop.h"
#include "objectmanager/QZObjectManager.h"

namespace ObjectManager {

namespace {

bool IsLayer(const WNodeHandle& node) { return node.GetTreeNodeType() == TREE_LAYER; }
bool IsPage(const WNodeHandle& node) { return node.GetTreeNodeType() == TREE_PAGE; }
bool IsGroup(const WNodeHandle& node) { return node.GetTreeNodeType() == TREE_GROUP; }

// Layers carry whether they belong to the master page.
bool GiveMasterness(CDrawModel& model, const WNodeHandle& layer) {
    const bool master = model.GetPageOf(layer) == model.GetMasterPage();
    const NodeData* data = model.GetData(layer);
    if (!data || data->master == master) return true;
    return model.ModifyData(layer, [master](NodeData& d) { d.master = master; });
}

}  // namespace

bool WOMDragDrop::RunKind(DropKind kind, const WNodeHandle& target) {
    CDrawModel* model = m_document.GetDrawModel();
    if (!model) return false;
    // The operations act on the selection: it becomes what the drag carries,
    // with the far end of each carried blend.
    std::vector<WNodeHandle> carried = CarriedNodes();
    if (carried.empty()) return false;
    if (kind != DROP_PAGE_MOVE && kind != DROP_LAYER_MOVE && kind != DROP_MASTER_LAYER) {
        for (std::size_t i = 0, n = carried.size(); i < n; ++i) {
            if (IsBlendStartControl(carried[i])) carried.push_back(GetBlendParts(carried[i])[2]);
            // A control of a plug-in group that ties blend ends takes its group along.
            const WNodeHandle group = GetControlLinkGroup(carried[i]);
            if (group && IsUnderComponentChain(group, kUnderControlComponent2) &&
                std::find(carried.begin(), carried.end(), group) == carried.end())
                carried.push_back(group);
        }
        model->ReplaceSelection(carried);
    }
    switch (kind) {
        case DROP_RESTACK:
            if (m_dropMode == DROP_ONTO) return false;
            return ArrangeBeside(target, m_dropMode == DROP_BEFORE);
        case DROP_LAYER_MOVE: return MoveLayerDrop(target);
        case DROP_TO_LAYER: {
            WNodeHandle layer = target;
            if (IsPage(target)) {
                // The page's first plain layer from the bottom that takes objects.
                layer = WNodeHandle();
                for (WNodeHandle child = model->GetFirstChild(target); child; child = model->GetNext(child))
                    if (IsLayer(child) && !child.IsLayerSpecial() && !child.GetLocked()) {
                        layer = child;
                        break;
                    }
            }
            return MoveSelectionToLayer(layer, WNodeHandle());
        }
        case DROP_GROUP_WITH: return GroupWithTarget(target);
        case DROP_OUT_OF_GROUP: return MoveOutOfGroup(target);
        case DROP_PAGE_MOVE: return MovePage(target);
        case DROP_MASTER_LAYER: return MoveLayerToMasterPage(carried.front());
        case DROP_LEAVE_AND_GROUP: return LeaveGroupAndGroupWithTarget(target);
        case DROP_REFUSED: break;
    }
    return false;
}

bool WOMDragDrop::ArrangeBeside(const WNodeHandle& target, bool inFront) {
    CDrawModel* model = m_document.GetDrawModel();
    const WNodeHandle carried = CarriedNode();
    if (!carried) return false;
    if (model->GetLayerOf(target) != model->GetLayerOf(carried))
        return MoveSelectionToLayer(model->GetLayerOf(target), target);
    return inFront ? LogArrangeInFrontOfObject(&m_document, target) : LogArrangeBehindObject(&m_document, target);
}

bool WOMDragDrop::MoveSelectionToLayer(const WNodeHandle& layer, const WNodeHandle& anchor) {
    CDrawModel* model = m_document.GetDrawModel();
    if (!layer || !IsLayer(layer) || model->GetSelectionCount() == 0) return false;
    const WNodeHandle page = model->GetPageOf(layer);
    if (page != model->GetActivePage() && !layer.GetIsMaster()) {
        if (!SetActivePageNumber(&m_document, model->GetPageIndex(page))) return false;
    }
    const std::vector<WNodeHandle> moving = DocumentEdits::InDrawingOrder(*model, model->GetSelection());
    const WNodeHandle fromLayer = moving.empty() ? WNodeHandle() : model->GetLayerOf(moving.front());
    for (const WNodeHandle& node : moving)
        if (!MoveNodeKeepingPlace(*model, node, layer, WNodeHandle())) return false;
    model->ReplaceSelection(moving);
    // Between master layers of odd or even pages the objects change the
    // pages they show on.
    const WNodeHandle master = model->GetMasterPage();
    auto oddOrEven = [](const WNodeHandle& l) { return l.GetMasterLayerVisibilityType() == MASTER_EVEN_PAGES ||
                                                       l.GetMasterLayerVisibilityType() == MASTER_ODD_PAGES; };
    if (page == master && model->GetPageOf(fromLayer) == master && (oddOrEven(fromLayer) || oddOrEven(layer)))
        IAppEventBroadcaster::GetInstance().NotifyListeners(L"MovedToPage");
    if (anchor && anchor != layer) {
        const bool placed = m_dropMode == DROP_AFTER ? LogArrangeBehindObject(&m_document, anchor)
                                                     : LogArrangeInFrontOfObject(&m_document, anchor);
        if (!placed) return false;
    }
    // Objects on a hidden layer cannot stay selected.
    if (!layer.GetVisible()) model->DeselectAll();
    return true;
}

bool WOMDragDrop::MoveLayerDrop(const WNodeHandle& target) {
    CDrawModel* model = m_document.GetDrawModel();
    std::vector<WNodeHandle> layers;
    for (const WNodeHandle& node : CarriedNodes())
        if (IsLayer(node)) layers.push_back(node);
    if (layers.empty()) return false;
    if (IsPage(target)) {
        // Onto a page: on top of its layers, in the order the rows show.
        for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
            if (!model->MoveNode(*it, target) || !GiveMasterness(*model, *it)) return false;
        }
        return true;
    }
    if (!IsLayer(target)) return false;
    const bool above = m_dropMode == DROP_BEFORE;
    // Rows run top first: above the target they go in row order, below it
    // in reverse, so they keep their order.
    if (!above) std::reverse(layers.begin(), layers.end());
    for (const WNodeHandle& layer : layers)
        if (!LogLayerMoveTransaction(&m_document, layer, target, above) || !GiveMasterness(*model, layer)) return false;
    return true;
}

bool WOMDragDrop::MoveLayerToMasterPage(const WNodeHandle& layer) {
    CDrawModel* model = m_document.GetDrawModel();
    if (!IsLayer(layer)) return false;
    return model->MoveNode(layer, model->GetMasterPage()) && GiveMasterness(*model, layer);
}

bool WOMDragDrop::GroupWithTarget(const WNodeHandle& target) {
    CDrawModel* model = m_document.GetDrawModel();
    if (!target || !CarriedNode()) return false;
    const std::vector<WNodeHandle> moving = DocumentEdits::InDrawingOrder(*model, model->GetSelection());
    if (moving.empty()) return false;
    // A group takes the objects as members unless it controls an effect,
    // carries a lens or is a plug-in group that admits none; a container
    // takes them as contents on top of its own, clipped by its frame.
    if (IsGroup(target) && !LNKIsLinkControl(&m_document, target) && !GetLensFlag(target) &&
        PluginGroupAdmitsNewMembers(target)) {
        if (IsContainer(*model, target)) {
            if (!CTN_PlaceInside(*model, target, moving)) return false;
        } else {
            for (const WNodeHandle& node : moving)
                if (!MoveNodeKeepingPlace(*model, node, target, WNodeHandle())) return false;
        }
        model->ReplaceSelection(moving);
        return true;
    }
    // A new group where the target lies: the carried objects behind it.
    NodeData data;
    data.treeType = TREE_GROUP;
    data.objectType = OBJ_GROUP;
    const WNodeHandle group = model->CreateNode(target.GetAbove(), data, model->GetNext(target));
    if (!group) return false;
    for (const WNodeHandle& node : moving)
        if (!MoveNodeKeepingPlace(*model, node, group, WNodeHandle())) return false;
    if (!MoveNodeKeepingPlace(*model, target, group, WNodeHandle())) return false;
    model->ReplaceSelection({group});
    if (const WNodeHandle layer = model->GetLayerOf(group)) model->SetActiveLayer(layer);
    return true;
}

void WOMDragDrop::DissolveIfSingle(const WNodeHandle& group) {
    CDrawModel* model = m_document.GetDrawModel();
    if (!IsGroup(group) || !model->Contains(group)) return;
    const std::vector<WNodeHandle> members = model->GetChildren(group);
    if (members.size() >= 2) return;
    if (members.size() == 1) MoveNodeKeepingPlace(*model, members.front(), group.GetAbove(), group);
    model->DeleteNode(group);
}

bool WOMDragDrop::MoveOutOfGroup(const WNodeHandle& target) {
    CDrawModel* model = m_document.GetDrawModel();
    const WNodeHandle group = model->GetFirstSelected().GetAbove();
    if (!group || (m_dropMode != DROP_BEFORE && m_dropMode != DROP_AFTER)) return false;
    const bool placed = m_dropMode == DROP_BEFORE ? LogArrangeInFrontOfObject(&m_document, target)
                                                  : LogArrangeBehindObject(&m_document, target);
    if (!placed) return false;
    DissolveIfSingle(group);
    return true;
}

bool WOMDragDrop::LeaveGroupAndGroupWithTarget(const WNodeHandle& target) {
    CDrawModel* model = m_document.GetDrawModel();
    const WNodeHandle group = model->GetFirstSelected().GetAbove();
    if (!GroupWithTarget(target)) return false;
    DissolveIfSingle(group);
    return true;
}

bool WOMDragDrop::MovePage(const WNodeHandle& target) {
    CDrawModel* model = m_document.GetDrawModel();
    const int from = model->GetPageIndex(CarriedNode()), to = model->GetPageIndex(target);
    if (from <= 0 || to <= 0 || from == to) return false;
    return MovePageTo(&m_document, from, to, m_dropMode == DROP_BEFORE);
}

}  // namespace ObjectManager
