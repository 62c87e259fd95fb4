/*
 * Draws an object into a bitmap and files that bitmap in a link group tied to the object. The
 * drawing is made first; only then is a transaction opened, the group found or made, the bitmap
 * node added and its id recorded in the group. Each failure returns a null handle.
 */
#include "Effects/LinkedBitmaps.h"

#include "DocEngine/ApplicationStyleManager.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/ConvertToBitmap.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace Effects {

namespace {

WNodeHandle MakeLinkGroup(CDrawModel& model, const WNodeHandle& node, std::uint32_t objectId) {
    NodeData group;
    group.treeType = TREE_LINK_GROUP;
    group.objectType = OBJ_PLUGIN_EFFECT;
    LinkRecord link;
    link.kind = LinkRecord::PluginEffect;
    link.controls = {objectId};
    group.geometry.link = link;
    // The next sibling fixes the place, which puts the group directly above the object under the
    // same parent.
    return model.CreateNode(model.GetParent(node), group, model.GetNext(node));
}

}  // namespace

WNodeHandle CreateLinkedBitmap(CDrawlibDoc* document, const WNodeHandle& node, double dpi) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* data = model ? model->GetData(node) : nullptr;
    if (!data || IsStructuralTreeType(data->treeType) || data->objectType == OBJ_GUIDELINE) return WNodeHandle();
    PxaCore::ConvertToBitmap settings;
    settings.dpiX = dpi;
    settings.transparentBackground = true;
    std::optional<PxaCore::ConvertedBitmap> converted = PxaCore::RenderAsBitmap(*model, {node}, settings);
    if (!converted) return WNodeHandle();
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kObjectCreate);
    if (!transaction) return WNodeHandle();
    WNodeHandle group = LNKGetPluginEffectLinkGroup(node);
    if (!group) group = MakeLinkGroup(*model, node, data->objectId);
    const WNodeHandle bitmap =
        group ? model->CreateNode(group, PxaCore::ConvertedBitmapObject(*model, group, std::move(*converted))) : WNodeHandle();
    // A group that could not be made also ends here, since `bitmap` is then null.
    if (!bitmap) {
        TRACancelTransaction(transaction);
        return WNodeHandle();
    }
    // MakeLinkGroup put the source's id into `controls`; the bitmap's goes into `dependents`.
    model->ModifyData(group, [&](NodeData& d) { d.geometry.link.edit().dependents.push_back(model->GetData(bitmap)->objectId); });
    return TRALogTransaction(transaction) ? bitmap : WNodeHandle();
}

}  // namespace Effects
