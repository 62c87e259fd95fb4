#include "objectmanager/NodeHandlePolicies.h"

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
};

}  // namespace

std::unique_ptr<IHandleNonLinearSpnode> CreateNodeHandlePolicy(const WNodeHandle& node) {
    if (!CDrawModel::ModelOf(node)) return nullptr;
    if (FindBlendLinkGroup(node)) return std::make_unique<WHandleSpnodeBlend>();
    if (IsControlledEffectGroup(node) || IsEffectControl(node)) return std::make_unique<WHandleSpnodeUnderControl>();
    return std::make_unique<WHandleSpnodeAsIs>();
}

}  // namespace ObjectManager
