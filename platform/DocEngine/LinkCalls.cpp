#include "DocEngine/LinkCalls.h"

#include <algorithm>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"

namespace {

const NodeData* DataIn(CDrawlibDoc* document, const WNodeHandle& node) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    return model ? model->GetData(node) : nullptr;
}

// Calls `visit` for every object of the document until it answers true.
template <class Visit>
bool AnyObject(CDrawlibDoc* document, Visit visit) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return false;
    const WNodeHandle root = model->GetRoot();
    for (WNodeHandle n = model->GetNextInTree(root, root); n; n = model->GetNextInTree(n, root))
        if (visit(n, *model->GetData(n))) return true;
    return false;
}

}  // namespace

bool LNKIsLinkGroup(CDrawlibDoc* document, const WNodeHandle& node) {
    const NodeData* data = DataIn(document, node);
    return data && data->treeType == TREE_LINK_GROUP;
}

bool LNKIsLinkGroupOfKind(CDrawlibDoc* document, const WNodeHandle& node, LinkRecord::Kind kind) {
    const NodeData* data = DataIn(document, node);
    return data && data->treeType == TREE_LINK_GROUP && data->geometry.link->kind == kind;
}

bool LNKIsBlendLinkGroup(CDrawlibDoc* d, const WNodeHandle& n) { return LNKIsLinkGroupOfKind(d, n, LinkRecord::Blend); }
bool LNKIsContourLinkGroup(CDrawlibDoc* d, const WNodeHandle& n) { return LNKIsLinkGroupOfKind(d, n, LinkRecord::Contour); }
bool LNKIsExtrudeLinkGroup(CDrawlibDoc* d, const WNodeHandle& n) { return LNKIsLinkGroupOfKind(d, n, LinkRecord::Extrude); }
bool LNKIsShadowLinkGroup(CDrawlibDoc* d, const WNodeHandle& n) { return LNKIsLinkGroupOfKind(d, n, LinkRecord::DropShadow); }
bool LNKIsBevelLinkGroup(CDrawlibDoc* d, const WNodeHandle& n) { return LNKIsLinkGroupOfKind(d, n, LinkRecord::Bevel); }

bool LNKIsLinkControl(CDrawlibDoc* document, const WNodeHandle& node) {
    const NodeData* data = DataIn(document, node);
    if (!data || data->objectId == 0) return false;
    const std::uint32_t id = data->objectId;
    return AnyObject(document, [id](const WNodeHandle&, const NodeData& other) {
        if (other.treeType != TREE_LINK_GROUP) return false;
        const auto& controls = other.geometry.link->controls;
        return std::find(controls.begin(), controls.end(), id) != controls.end();
    });
}

bool LNKIsClone(CDrawlibDoc* document, const WNodeHandle& node) {
    const NodeData* data = DataIn(document, node);
    return data && data->geometry.cloneOf != 0;
}

bool LNKIsCloneMaster(CDrawlibDoc* document, const WNodeHandle& node) { return !LNKGetCloneDependents(document, node).empty(); }

std::vector<WNodeHandle> LNKGetCloneDependents(CDrawlibDoc* document, const WNodeHandle& master) {
    std::vector<WNodeHandle> clones;
    const NodeData* data = DataIn(document, master);
    if (!data || data->objectId == 0) return clones;
    const std::uint32_t id = data->objectId;
    AnyObject(document, [&](const WNodeHandle& node, const NodeData& other) {
        if (other.geometry.cloneOf == id) clones.push_back(node);
        return false;
    });
    return clones;
}

bool LNKHasSelectedDependent(CDrawlibDoc* document, const WNodeHandle& node) {
    const NodeData* data = DataIn(document, node);
    if (!data || data->objectId == 0) return false;
    const CDrawModel& model = *document->GetDrawModel();
    const std::uint32_t id = data->objectId;
    return AnyObject(document, [&](const WNodeHandle& other, const NodeData& otherData) {
        if (otherData.geometry.cloneOf == id) return model.IsSelected(other);
        if (otherData.treeType != TREE_LINK_GROUP) return false;
        const LinkRecord& link = otherData.geometry.link.get();
        if (std::find(link.controls.begin(), link.controls.end(), id) == link.controls.end()) return false;
        return std::any_of(link.dependents.begin(), link.dependents.end(),
                           [&](std::uint32_t dependent) { return model.IsSelected(model.FindObject(dependent)); });
    });
}
