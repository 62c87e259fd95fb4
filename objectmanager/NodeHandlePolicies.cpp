/*
 * Decides how the object manager lists and moves nodes whose row may lie elsewhere than their
 * place in the tree. CreateNodeHandlePolicy tests a node's ties in a fixed order and returns the
 * matching policy object. That object then says whether the node can be operated on, which node
 * stands in for it, which parent its row has, and which rows go to the list builder at which
 * level. The policies hold no data and work each answer out from the node passed in and the
 * current document, so a policy should be asked about the kind of node it was chosen for.
 */
#include "objectmanager/NodeHandlePolicies.h"

#include <algorithm>

#include "DocEngine/Containers.h"
#include "DocEngine/CradletQueries.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/LinkCalls.h"
#include "DocEngine/PluginObjects.h"
#include "objectmanager/LinkedObjectQueries.h"

namespace ObjectManager {

namespace {

bool IsLinkGroup(const WNodeHandle& node) { return node.GetTreeNodeType() == TREE_LINK_GROUP; }

// Shown where it lies.
class WHandleSpnodeAsIs : public IHandleNonLinearSpnode {
public:
    // Not inside a link group, nor inside groups one of which, a plug-in
    // group, keeps its members to itself.
    bool Applies(const WNodeHandle& node) const override {
        const WNodeHandle parent = node.GetAbove();
        if (IsLinkGroup(parent)) return false;
        // Climbs through nested groups up to the first ancestor of another type, so one closed
        // plug-in group at any depth is enough to refuse the node.
        for (WNodeHandle group = parent; group && group.GetTreeNodeType() == TREE_GROUP; group = group.GetAbove())
            if (!PluginGroupExposesMembers(group)) return false;
        return true;
    }
    bool IsOperable(const WNodeHandle&) const override { return true; }
    WNodeHandle GetTargetNode(const WNodeHandle& node) const override { return node; }
    bool IsShownUnder(const WNodeHandle& node, const WNodeHandle& parent) const override {
        return node.GetAbove() == parent;
    }
    WNodeHandle GetShownParent(const WNodeHandle& node) const override { return node.GetAbove(); }
    void AddEntries(const WNodeHandle& node, IOMListBuilder& list, std::uint32_t level,
                    std::uint32_t flags) const override {
        list.AddNodeEntry(node, level, flags, true);
    }
};

// Drop shadows, contours and extrusions: the group beneath its control.
class WHandleSpnodeUnderControl : public IHandleNonLinearSpnode {
public:
    bool Applies(const WNodeHandle& node) const override { return IsLinkGroup(node) || GetControlLinkGroup(node); }
    // The effect group's row cannot be operated on itself; GetTargetNode names its control to act
    // in its place.
    bool IsOperable(const WNodeHandle& node) const override { return !IsLinkGroup(node); }
    WNodeHandle GetTargetNode(const WNodeHandle& node) const override {
        return IsLinkGroup(node) ? GetControlNodeOf(node) : node;
    }
    bool IsShownUnder(const WNodeHandle& node, const WNodeHandle& parent) const override {
        return GetShownParent(node) == parent;
    }
    WNodeHandle GetShownParent(const WNodeHandle& node) const override {
        // The group's row hangs from its control although the tree may hold the two side by side.
        // The control keeps its tree parent. A group whose control cannot be found has a null
        // parent.
        return IsLinkGroup(node) ? GetControlNodeOf(node) : node.GetAbove();
    }
    // The control with its children, its effect group one level beneath; a
    // bevel that an extrusion on the same control shows gets no row.
    void AddEntries(const WNodeHandle& node, IOMListBuilder& list, std::uint32_t level,
                    std::uint32_t flags) const override {
        // Either half of the pair may be passed in. Group and control are both worked out first,
        // so the shadow or the shadowed object leads to the same rows: control at `level`, group
        // at `level` + 1.
        const WNodeHandle control = IsLinkGroup(node) ? GetControlNodeOf(node) : node;
        const WNodeHandle group = IsLinkGroup(node) ? node : GetControlLinkGroup(node);
        if (!control || !group) return;
        list.AddNodeWithChildren(control, level, flags);
        if (!IsBevelWithExtrude(group)) list.AddNodeEntry(group, level + 1, flags, true);
    }
};

// Blends: the group beneath its start object; only the start moves.
class WHandleSpnodeBlend : public IHandleNonLinearSpnode {
public:
    // GetBlendParts is empty unless start, group and end are all found, so a blend lacking an end
    // does not apply.
    bool Applies(const WNodeHandle& node) const override { return !GetBlendParts(node).empty(); }
    // The group and the end are not operable; GetTargetNode leads from them to the start.
    bool IsOperable(const WNodeHandle& node) const override { return IsBlendStartControl(node); }
    WNodeHandle GetTargetNode(const WNodeHandle& node) const override {
        const std::vector<WNodeHandle> parts = GetBlendParts(node);
        return parts.empty() ? WNodeHandle() : parts[0];
    }
    // A further control of the blend (neither end, such as its path) also
    // shows under the container whose contents the blend starts from.
    bool IsShownUnder(const WNodeHandle& node, const WNodeHandle& parent) const override {
        if (GetShownParent(node) == parent) return true;
        const std::vector<WNodeHandle> parts = GetBlendParts(node);
        // The three parts have been answered by GetShownParent above; only further controls go on
        // to the container test.
        if (parts.empty() || node == parts[0] || node == parts[1] || node == parts[2]) return false;
        const CDrawModel* model = CDrawModel::ModelOf(node);
        return model && IsContainer(*model, parent) && CTNIsCradletContents(*model, parts[0]) == parent;
    }
    WNodeHandle GetShownParent(const WNodeHandle& node) const override {
        const std::vector<WNodeHandle> parts = GetBlendParts(node);
        if (parts.empty()) return node.GetAbove();
        // The start alone keeps its place in the tree. The group, the end and any further control
        // have the start as their parent, even though AddEntries indents the end two levels.
        if (node == parts[0]) return node.GetAbove();
        return parts[0];
    }
    // The start, the blend one level deeper, the end two levels deeper; a
    // blend chained on the end continues below it.
    void AddEntries(const WNodeHandle& node, IOMListBuilder& list, std::uint32_t level,
                    std::uint32_t flags) const override {
        const std::vector<WNodeHandle> parts = GetBlendParts(node);
        if (parts.empty()) return;
        // A further control, being none of the three parts, gets a row of its own ahead of them at
        // the same level.
        if (std::find(parts.begin(), parts.end(), node) == parts.end()) list.AddNodeEntry(node, level, flags, true);
        list.AddNodeWithChildren(parts[0], level, flags);
        list.AddNodeEntry(parts[1], level + 1, flags, true);
        list.AddNodeWithChildren(parts[2], level + 2, flags);
        // Each chained blend is listed by the same method four levels deeper. For a blend from A
        // to B and another from B to C, starting at level 0: A at 0, the first blend at 1, B at 2,
        // then B again at 4, the second blend at 5 and C at 6.
        for (const WNodeHandle& dependent : BlendsStartingAt(parts[2]))
            if (dependent != parts[1]) AddEntries(dependent, list, level + 4, flags);
    }

private:
    // The blends whose start is the node.
    static std::vector<WNodeHandle> BlendsStartingAt(const WNodeHandle& node) {
        std::vector<WNodeHandle> blends;
        CDrawModel* model = CDrawModel::ModelOf(node);
        if (!model) return blends;
        const WNodeHandle root = model->GetRoot();
        for (WNodeHandle n = model->GetNextInTree(root, root); n; n = model->GetNextInTree(n, root)) {
            // Comparing with n itself keeps only blend groups. FindBlendLinkGroup also answers for
            // a blend's controls, which would otherwise be collected next to their group.
            const std::vector<WNodeHandle> parts = FindBlendLinkGroup(n) == n ? GetBlendParts(n) : std::vector<WNodeHandle>();
            if (!parts.empty() && parts[0] == node) blends.push_back(n);
        }
        return blends;
    }
};

// Text fitted to a path or typed inside one: shown beneath its path.
class WHandleSpnodeTextUnderControl : public IHandleNonLinearSpnode {
public:
    // Accepts any node, as the choice has already been made through HasPathText.
    bool Applies(const WNodeHandle&) const override { return true; }
    bool IsOperable(const WNodeHandle&) const override { return true; }
    WNodeHandle GetTargetNode(const WNodeHandle& node) const override {
        // Fitted text hands the operation to its path. Text typed inside a path, like the path
        // itself, is its own target.
        const WNodeHandle path = FittedPath(node);
        return path ? path : node;
    }
    bool IsShownUnder(const WNodeHandle& node, const WNodeHandle& parent) const override {
        // Fitted text belongs under its path and nowhere else. Text typed inside a path is
        // answered with false for every parent, and what remains is judged by the tree.
        if (const WNodeHandle path = FittedPath(node)) return path == parent;
        if (InsidePath(node)) return false;
        return node.GetAbove() == parent;
    }
    WNodeHandle GetShownParent(const WNodeHandle& node) const override {
        const WNodeHandle path = FittedPath(node);
        return path ? path : node.GetAbove();
    }
    // The path, its texts one level beneath it.
    void AddEntries(const WNodeHandle& node, IOMListBuilder& list, std::uint32_t level,
                    std::uint32_t flags) const override {
        // Covers fitted and inside text alike; a node that is neither is taken to be the path. A
        // path and any of its texts therefore produce the same rows, path at `level` and texts at
        // `level` + 1.
        const WNodeHandle text = GetTextPath(node);
        const WNodeHandle path = text ? text : node;
        list.AddNodeEntry(path, level, flags, true);
        for (const WNodeHandle& each : LNKGetPathTexts(CDrawModel::ModelOf(path), path))
            list.AddNodeEntry(each, level + 1, flags, true);
    }

private:
    static WNodeHandle FittedPath(const WNodeHandle& node) { return LNKGetFittedTextPath(CDrawModel::ModelOf(node), node); }
    static WNodeHandle InsidePath(const WNodeHandle& node) {
        return LNKGetTextTypeInsidePath(CDrawModel::ModelOf(node), node);
    }
};

// Plug-in groups shown above their control object.
class WHandleSpnodeUpControl : public IHandleNonLinearSpnode {
public:
    bool Applies(const WNodeHandle& node) const override { return IsLinkGroup(node) || GetControlLinkGroup(node); }
    // The reverse of WHandleSpnodeUnderControl: the group can be operated on and its control
    // cannot. A node that no group names is operable as well.
    bool IsOperable(const WNodeHandle& node) const override { return IsLinkGroup(node) || !GetControlLinkGroup(node); }
    WNodeHandle GetTargetNode(const WNodeHandle& node) const override {
        return IsLinkGroup(node) ? node : GetControlNodeOf(node);
    }
    bool IsShownUnder(const WNodeHandle& node, const WNodeHandle& parent) const override {
        if (IsLinkGroup(node)) return node.GetAbove() == parent;
        const WNodeHandle group = GetControlLinkGroup(node);
        return !group || group == parent;
    }
    WNodeHandle GetShownParent(const WNodeHandle& node) const override {
        // A control hangs from its group here, while the group keeps its tree parent.
        return IsLinkGroup(node) ? node.GetAbove() : GetControlLinkGroup(node);
    }
    // The group, its control one level beneath it; a control whose own
    // component is not the group's partner stands alone.
    void AddEntries(const WNodeHandle& node, IOMListBuilder& list, std::uint32_t level,
                    std::uint32_t flags) const override {
        // Asked about the group, the partner component plays no part: the control is listed
        // beneath it in any case. A group without a control adds no rows.
        if (IsLinkGroup(node)) {
            const WNodeHandle control = GetControlNodeOf(node);
            if (!control) return;
            list.AddNodeEntry(node, level, flags, true);
            list.AddNodeEntry(control, level + 1, flags, true);
            return;
        }
        const WNodeHandle group = GetControlLinkGroup(node);
        if (!group) return;
        // The partner test concerns groups of kUpControlComponent only. Under any other group the
        // control is listed at `level` + 1 whatever its component is.
        if (HasComponentId(group, kUpControlComponent) && node.GetCoreComponentID() != kUpControlPartnerComponent) {
            list.AddNodeEntry(node, level, flags, true);
            return;
        }
        list.AddNodeEntry(group, level, flags, true);
        list.AddNodeEntry(node, level + 1, flags, true);
    }

private:
    static constexpr GUID kUpControlPartnerComponent = {0x1C24CF32, 0xABCD, 0xB5B5, {0x47, 0x86, 0x1A, 0x45, 0x39, 0x3E, 0xF3, 0xDC}};
};

// Containers and what they hold: only the container itself moves, as its
// frame and contents are its own.
class WHandleSpnodeViaNode : public IHandleNonLinearSpnode {
public:
    bool Applies(const WNodeHandle&) const override { return true; }
    // Contents and frame are refused, so that they cannot be moved apart from their container.
    bool IsOperable(const WNodeHandle& node) const override { return IsContainerNode(node); }
    WNodeHandle GetTargetNode(const WNodeHandle& node) const override { return node; }
    bool IsShownUnder(const WNodeHandle& node, const WNodeHandle& parent) const override {
        // A container is placed by the tree. Anything else is shown only under the container whose
        // contents it is, so a parent that is no container gives false.
        if (IsContainerNode(node)) return node.GetAbove() == parent;
        const CDrawModel* model = CDrawModel::ModelOf(node);
        return IsContainerNode(parent) && model && CTNIsCradletContents(*model, node) == parent;
    }
    WNodeHandle GetShownParent(const WNodeHandle& node) const override { return node.GetAbove(); }
    // Adds no rows; for containers this policy only answers the questions about operating and
    // placing.
    void AddEntries(const WNodeHandle&, IOMListBuilder&, std::uint32_t, std::uint32_t) const override {}

    static bool IsContainerNode(const WNodeHandle& node) {
        const CDrawModel* model = CDrawModel::ModelOf(node);
        return model && IsContainer(*model, node);
    }
    // Wider than IsContainerNode: it accepts the container and also what lies in one, so both get
    // this policy.
    static bool Holds(const WNodeHandle& node) {
        const CDrawModel* model = CDrawModel::ModelOf(node);
        return model && (IsContainer(*model, node) || CTN_GetContainerOf(*model, node));
    }
};

// A drop shadow, contour, extrude or bevel group, or its control.
bool IsEffectKindPart(const WNodeHandle& node) {
    // A link group is judged itself, any other node through the first group that names it. With no
    // such group there is no live data and the answer is false.
    const WNodeHandle group = IsLinkGroup(node) ? node : GetControlLinkGroup(node);
    const NodeData* data = CDrawModel::LiveData(group);
    if (!data || data->treeType != TREE_LINK_GROUP) return false;
    const LinkRecord::Kind kind = data->geometry.link->kind;
    // A bevel counts here by its kind alone, unlike in IsControlledEffectGroup.
    return kind == LinkRecord::DropShadow || kind == LinkRecord::Contour || kind == LinkRecord::Extrude ||
           kind == LinkRecord::Bevel;
}

bool IsUnderControlComponentPart(const WNodeHandle& node) {
    for (const GUID& component : {kUnderControlComponent, kUnderControlComponent2}) {
        // A link group must carry the component itself, while another node is judged by the group
        // it controls. A node that controls nothing passes a null group on, which answers false.
        if (IsLinkGroup(node) ? HasComponentId(node, component) : IsUnderComponentChain(GetControlLinkGroup(node), component))
            return true;
    }
    return false;
}

bool HasPathText(const WNodeHandle& node) {
    // True for a path with texts and for a text tied to a path, so both ends of the tie get the
    // same policy.
    return !LNKGetPathTexts(CDrawModel::ModelOf(node), node).empty() || IsFittedTextPart(node);
}

bool IsUpControlPart(const WNodeHandle& node) {
    const WNodeHandle group = GetControlLinkGroup(node);
    // The first component is looked for on the controlling group, or on the node when there is
    // none; the second on the node itself only.
    return HasComponentId(group ? group : node, kUpControlComponent) || HasComponentId(node, kUpControlComponent2);
}

}  // namespace

std::unique_ptr<IHandleNonLinearSpnode> CreateNodeHandlePolicy(const WNodeHandle& node) {
    // A null result means that the node belongs to no model, so callers have to test for it.
    if (!CDrawModel::ModelOf(node)) return nullptr;
    // The first match wins, so the order settles nodes with several ties: a blend group lying in a
    // container is handled as a blend, not as contents. Moving the container test up would take
    // effects and path texts inside containers away from their own policies.
    if (FindBlendLinkGroup(node)) return std::make_unique<WHandleSpnodeBlend>();
    if (IsEffectKindPart(node) || IsUnderControlComponentPart(node)) return std::make_unique<WHandleSpnodeUnderControl>();
    if (HasPathText(node)) return std::make_unique<WHandleSpnodeTextUnderControl>();
    if (IsUpControlPart(node)) return std::make_unique<WHandleSpnodeUpControl>();
    if (WHandleSpnodeViaNode::Holds(node)) return std::make_unique<WHandleSpnodeViaNode>();
    // Returned for what is left without asking its Applies, which can still refuse, for example
    // for a member of a closed plug-in group.
    return std::make_unique<WHandleSpnodeAsIs>();
}

}  // namespace ObjectManager
