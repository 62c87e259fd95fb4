/*
 * Keeps the process-wide table of object style callbacks, collects the nodes a style update
 * reports, and checks nodes after their effects changed. Registration and lookup share one map
 * keyed by the property key's text. For the effect check, EFCValidateLogicalBitmapPath finds the
 * node's plug-in effect link group through LNKGetPluginEffectLinkGroup and empties it when the
 * node has no effects left.
 */
#include "DocEngine/ApplicationStyleManager.h"

#include <map>
#include <string>

#include "DocEngine/BitmapEffects.h"
#include "DocEngine/DrawModel.h"

namespace TransactionWorker {

void WManager::CreateObject(IDrawDocComponent*, const WNodeHandle& node, bool) {
    if (node) m_created.push_back(node);
}

void WManager::DeleteObject(IDrawDocComponent*, const WNodeHandle& node) {
    if (node) m_deleted.push_back(node);
}

void WManager::CreateObject(WManager* manager, IDrawDocComponent* document, const WNodeHandle& node, int flag) {
    // Both the worker and the node are tested before the call, so update code can report through
    // this without knowing whether anyone collects.
    if (manager && node) manager->CreateObject(document, node, flag != 0);
}

void WManager::DeleteObject(WManager* manager, IDrawDocComponent* document, const WNodeHandle& node) {
    if (manager && node) manager->DeleteObject(document, node);
}

}  // namespace TransactionWorker

namespace PxaCore {
namespace {
std::map<std::wstring, ObjectStyleRegistration>& Registrations() {
    // Built on the first call, so registering from another file's static initialiser does not
    // depend on initialisation order.
    static std::map<std::wstring, ObjectStyleRegistration> registrations;
    return registrations;
}
}  // namespace

void ApplicationStyleManager::RegisterObjectStyle(const Styles::PropertyKey& key, const QvoString& name,
                                                  ObjectStyleCallback onObject, StylePreviewCallback onPreview) {
    // Assignment replaces an earlier registration for the same key as a whole, name and both
    // callbacks together.
    Registrations()[key.c_str()] = {name, std::move(onObject), std::move(onPreview)};
}

void ApplicationStyleManager::ClearRegisterObjectStyle(const Styles::PropertyKey& key) { Registrations().erase(key.c_str()); }

std::optional<ObjectStyleRegistration> ApplicationStyleManager::Find(const Styles::PropertyKey& key) {
    const auto found = Registrations().find(key.c_str());
    if (found == Registrations().end()) return std::nullopt;
    // Returning a copy lets a callback clear or replace its own registration while the caller
    // still holds it.
    return found->second;
}

}  // namespace PxaCore

bool BMPValidateLogicalBitmapPath(const WNodeHandle& node, bool, bool) {
    const NodeData* data = CDrawModel::LiveData(node);
    return data && data->objectType == OBJ_BITMAP_IMAGE && data->treeType == TREE_OBJECT;
}

WNodeHandle LNKGetPluginEffectLinkGroup(const WNodeHandle& node) {
    CDrawModel* model = CDrawModel::ModelOf(node);
    const NodeData* data = model ? model->GetData(node) : nullptr;
    // An object id of zero is treated as no id, so such a node cannot match a group's controls.
    if (!data || !data->objectId) return WNodeHandle();
    for (WNodeHandle sibling = model->GetFirstChild(model->GetParent(node)); sibling; sibling = model->GetNext(sibling)) {
        const NodeData* group = model->GetData(sibling);
        if (!group || group->treeType != TREE_LINK_GROUP || !group->geometry.link.IsSet()) continue;
        const LinkRecord& link = group->geometry.link.get();
        if (link.kind != LinkRecord::PluginEffect) continue;
        for (std::uint32_t control : link.controls)
            if (control == data->objectId) return sibling;
    }
    return WNodeHandle();
}

bool EFCValidateLogicalBitmapPath(const WNodeHandle& node, bool, const std::function<void(const WNodeHandle&)>& onRemove,
                                  const std::function<void(const WNodeHandle&)>&) {
    CDrawModel* model = CDrawModel::ModelOf(node);
    const NodeData* data = model ? model->GetData(node) : nullptr;
    if (!data) return false;
    const WNodeHandle group = LNKGetPluginEffectLinkGroup(node);
    // Nothing needs removing without a group or while effects remain, and outside a recording
    // nothing may be removed. The node is alive in all these cases, so the answer is still true.
    if (!group || IsEffectsOnNode(*data) || !model->IsRecording()) return true;
    for (const WNodeHandle& bitmap : model->GetChildren(group)) {
        // Reported before the deletion, while the handle still leads to a live node.
        if (onRemove) onRemove(bitmap);
        model->DeleteNode(bitmap);
    }
    return true;
}
