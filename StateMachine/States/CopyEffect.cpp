#include "StateMachine/States/CopyEffect.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "AppFrameWork/DocCommands/DocumentContainers.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/ChangeStep.h"
#include "DocEngine/Containers.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectTraits.h"
#include "DocEngine/TransactionKinds.h"
#include "StateMachine/States/CopyProperties.h"
#include "Tools/ObjectGeometry.h"

std::optional<LinkRecord::Kind> LinkEffectOfCopyKind(uint64_t kind) {
    switch (kind) {
    case CopyKind::kEnvelope: return LinkRecord::Envelope;
    case CopyKind::kBlend: return LinkRecord::Blend;
    case CopyKind::kExtrude: return LinkRecord::Extrude;
    case CopyKind::kContour: return LinkRecord::Contour;
    case CopyKind::kDropShadow: return LinkRecord::DropShadow;
    default: return std::nullopt;
    }
}

namespace {

bool IsLinkGroupOf(const NodeData* data, LinkRecord::Kind kind) {
    return data && data->treeType == TREE_LINK_GROUP && data->geometry.link->kind == kind;
}

// The link group of `kind` that `node` is, or is a part of; null when none.
WNodeHandle EffectGroupOf(const CDrawModel& model, const WNodeHandle& node, LinkRecord::Kind kind) {
    if (IsLinkGroupOf(model.GetData(node), kind)) return node;
    const WNodeHandle parent = model.GetParent(node);
    return IsLinkGroupOf(model.GetData(parent), kind) ? parent : WNodeHandle();
}

bool InsideLinkGroup(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* parent = model.GetData(model.GetParent(node));
    return parent && parent->treeType == TREE_LINK_GROUP;
}

// `node` made the one control of a new link group like `giving` (its kind
// and settings), in its place; the group, null when that failed.
WNodeHandle WrapInLinkGroup(CDrawModel& model, const WNodeHandle& node, const NodeData& giving) {
    NodeData groupData;
    groupData.treeType = TREE_LINK_GROUP;
    groupData.objectType = giving.objectType;
    LinkRecord& link = groupData.geometry.link.edit();
    link.kind = giving.geometry.link->kind;
    link.settings = giving.geometry.link->settings;
    link.controls = {model.GetData(node)->objectId};
    const WNodeHandle group = model.CreateNode(model.GetParent(node), groupData, node);
    return !group.IsNull() && model.MoveNode(node, group) ? group : WNodeHandle();
}

bool CopyLinkEffect(CDrawModel& model, const WNodeHandle& sourceGroup, LinkRecord::Kind kind) {
    const NodeData giving = *model.GetData(sourceGroup);
    bool changed = false;
    std::vector<WNodeHandle> selection = model.GetSelection();
    for (const WNodeHandle& node : UnlockedSelection(model)) {
        if (node == sourceGroup || model.GetParent(node) == sourceGroup) continue;
        const NodeData* data = model.GetData(node);
        if (IsLinkGroupOf(data, kind)) {
            if (data->geometry.link->settings == giving.geometry.link->settings) continue;
            if (!model.ModifyData(node, [&](NodeData& d) { d.geometry.link.edit().settings = giving.geometry.link->settings; }))
                return false;
            changed = true;
        } else if (kind != LinkRecord::Blend && data->treeType != TREE_LINK_GROUP && !InsideLinkGroup(model, node)) {
            const WNodeHandle group = WrapInLinkGroup(model, node, giving);
            if (group.IsNull()) return false;
            // The new effect is selected in place of its control.
            std::replace(selection.begin(), selection.end(), node, group);
            changed = true;
        }
    }
    if (changed) model.ReplaceSelection(selection);
    return changed;
}

// The container that `node` is, or is the frame or contents of; null when none.
WNodeHandle ContainerOf(const CDrawModel& model, const WNodeHandle& node) {
    if (IsContainer(model, node)) return node;
    const WNodeHandle parent = model.GetParent(node);
    return IsContainer(model, parent) ? parent : WNodeHandle();
}

bool CopyCradlet(CDrawModel& model, const WNodeHandle& source) {
    std::vector<WNodeHandle> selection = model.GetSelection();
    bool changed = false;
    for (const WNodeHandle& node : UnlockedSelection(model)) {
        if (!DocumentContainers::CanTakeCopiedContents(model, source, node)) continue;
        const WNodeHandle container = DocumentContainers::CopyContentsInto(model, source, node);
        if (container.IsNull()) return false;
        std::replace(selection.begin(), selection.end(), node, container);
        changed = true;
    }
    if (changed) model.ReplaceSelection(selection);
    return changed;
}

bool CopyLens(CDrawModel& model, const WNodeHandle& source) {
    const NodeData* from = model.GetData(source);
    if (!from || !HasObjectTrait(*from, ObjectTraits::kLens)) return false;
    const QvoString lens = from->properties->at(ObjectTraits::kLens);
    bool changed = false;
    for (const WNodeHandle& node : UnlockedSelection(model)) {
        const NodeData* data = model.GetData(node);
        if (node == source || !data) continue;
        const auto& properties = data->properties.get();
        if (const auto found = properties.find(ObjectTraits::kLens); found != properties.end() && found->second == lens)
            continue;
        if (!model.SetProperty(node, ObjectTraits::kLens, lens)) return false;
        changed = true;
    }
    return changed;
}

}  // namespace

bool CopyEffect(CDrawlibDoc& document, const WNodeHandle& source, uint64_t kind) {
    CDrawModel* model = document.GetDrawModel();
    if (!model || !model->GetData(source)) return false;
    std::function<bool(CDrawModel&)> copy;
    if (kind == CopyKind::kLens) {
        copy = [&](CDrawModel& m) { return CopyLens(m, source); };
    } else if (kind == CopyKind::kCradlet) {
        const WNodeHandle container = ContainerOf(*model, source);
        if (container.IsNull()) return false;
        copy = [container](CDrawModel& m) { return CopyCradlet(m, container); };
    } else {
        const std::optional<LinkRecord::Kind> effect = LinkEffectOfCopyKind(kind);
        const WNodeHandle group = effect ? EffectGroupOf(*model, source, *effect) : WNodeHandle();
        if (group.IsNull()) return false;
        copy = [group, effect](CDrawModel& m) { return CopyLinkEffect(m, group, *effect); };
    }
    return LogChangeInOneStep(document, TransactionKind::kCopyEffect, copy);
}

bool CopyStyleOrEffect(CDrawlibDoc& document, const WNodeHandle& source, uint64_t kind, uint32_t properties) {
    if (source.IsNull()) return false;
    if (kind == CopyKind::kProperties) return CopyObjectProperties(document, source, properties);
    return CopyEffect(document, source, kind);
}
