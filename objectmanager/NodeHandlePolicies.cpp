#include "objectmanager/NodeHandlePolicies.h"

#include <algorithm>

#include "DocEngine/DrawModel.h"
#include "objectmanager/LinkedObjectQueries.h"

namespace ObjectManager {

namespace {

bool IsLinkGroup(const WNodeHandle& node) { return node.GetTreeNodeType() == TREE_LINK_GROUP; }

// Shown where it lies.
class WHandleSpnodeAsIs : public IHandleNonLinearSpnode {
public:
    bool Applies(const WNodeHandle& node) const override { return !IsLinkGroup(node.GetAbove()); }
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
    bool IsOperable(const WNodeHandle& node) const override { return !IsLinkGroup(node); }
    WNodeHandle GetTargetNode(const WNodeHandle& node) const override {
        return IsLinkGroup(node) ? GetControlNodeOf(node) : node;
    }
    bool IsShownUnder(const WNodeHandle& node, const WNodeHandle& parent) const override {
        return GetShownParent(node) == parent;
    }
    WNodeHandle GetShownParent(const WNodeHandle& node) const override {
        return IsLinkGroup(node) ? GetControlNodeOf(node) : node.GetAbove();
    }
    // The control with its children, its effect group one level beneath.
    void AddEntries(const WNodeHandle& node, IOMListBuilder& list, std::uint32_t level,
                    std::uint32_t flags) const override {
        const WNodeHandle control = IsLinkGroup(node) ? GetControlNodeOf(node) : node;
        const WNodeHandle group = IsLinkGroup(node) ? node : GetControlLinkGroup(node);
        if (!control || !group) return;
        list.AddNodeWithChildren(control, level, flags);
        list.AddNodeEntry(group, level + 1, flags, true);
    }
};

// Blends: the group beneath its start object; only the start moves.
class WHandleSpnodeBlend : public IHandleNonLinearSpnode {
public:
    bool Applies(const WNodeHandle& node) const override { return !GetBlendParts(node).empty(); }
    bool IsOperable(const WNodeHandle& node) const override { return IsBlendStartControl(node); }
    WNodeHandle GetTargetNode(const WNodeHandle& node) const override {
        const std::vector<WNodeHandle> parts = GetBlendParts(node);
        return parts.empty() ? WNodeHandle() : parts[0];
    }
    bool IsShownUnder(const WNodeHandle& node, const WNodeHandle& parent) const override {
        return GetShownParent(node) == parent;
    }
    WNodeHandle GetShownParent(const WNodeHandle& node) const override {
        const std::vector<WNodeHandle> parts = GetBlendParts(node);
        if (parts.empty()) return node.GetAbove();
        if (node == parts[0]) return node.GetAbove();
        return parts[0];
    }
    // The start, the blend one level deeper, the end two levels deeper; a
    // blend chained on the end continues below it.
    void AddEntries(const WNodeHandle& node, IOMListBuilder& list, std::uint32_t level,
                    std::uint32_t flags) const override {
        const std::vector<WNodeHandle> parts = GetBlendParts(node);
        if (parts.empty()) return;
        if (std::find(parts.begin(), parts.end(), node) == parts.end()) list.AddNodeEntry(node, level, flags, true);
        list.AddNodeWithChildren(parts[0], level, flags);
        list.AddNodeEntry(parts[1], level + 1, flags, true);
        list.AddNodeWithChildren(parts[2], level + 2, flags);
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
            const std::vector<WNodeHandle> parts = FindBlendLinkGroup(n) == n ? GetBlendParts(n) : std::vector<WNodeHandle>();
            if (!parts.empty() && parts[0] == node) blends.push_back(n);
        }
        return blends;
    }
};

}  // namespace

std::unique_ptr<IHandleNonLinearSpnode> CreateNodeHandlePolicy(const WNodeHandle& node) {
    if (!CDrawModel::ModelOf(node)) return nullptr;
    if (FindBlendLinkGroup(node)) return std::make_unique<WHandleSpnodeBlend>();
    if (IsControlledEffectGroup(node) || IsEffectControl(node)) return std::make_unique<WHandleSpnodeUnderControl>();
    return std::make_unique<WHandleSpnodeAsIs>();
}

}  // namespace ObjectManager
