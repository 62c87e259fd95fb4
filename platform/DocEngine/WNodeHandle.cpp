/*
 * Answers a handle's questions by looking its node up in the document model on each call, since
 * the handle itself holds nothing but an id. Questions about the node's own record go through
 * DataOf; links, selection, view state and bounds go through the model that ModelOf finds. Both
 * lookups can come back null, and the methods turn that into false, 0, OBJ_NONE or a null handle,
 * so callers need not test for a live node first.
 */
#include "DocEngine/WNodeHandle.h"

#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"

namespace {
const NodeData* DataOf(const WNodeHandle& node) { return CDrawModel::LiveData(node); }
}  // namespace

bool WNodeHandle::IsAlive() const { return CDrawModel::IsAlive(*this); }

int WNodeHandle::GetTreeType() const {
    const NodeData* data = DataOf(*this);
    return data ? data->treeType : 0;
}

int WNodeHandle::GetObjectType() const {
    const NodeData* data = DataOf(*this);
    return data ? data->objectType : OBJ_NONE;
}

int WNodeHandle::GetPathType() const {
    const NodeData* data = DataOf(*this);
    // "No path" is 0 here, whereas GetObjectType reports a dead node as OBJ_NONE (-1); the two
    // results are not interchangeable.
    return data && !IsStructuralTreeType(data->treeType) ? data->objectType : 0;
}

WNodeHandle WNodeHandle::GetLayerBelow() const {
    const NodeData* data = DataOf(*this);
    if (!data || data->treeType != TREE_LAYER) return WNodeHandle();
    // Siblings run from bottom to top, so the layer underneath is the previous one. The model is
    // used without a null test because live data was just found for this node.
    return CDrawModel::ModelOf(*this)->GetPrevious(*this);
}

bool WNodeHandle::IsLayerSelectable() const {
    const NodeData* data = DataOf(*this);
    // Reads the flag bits alone; a lockKind of LOCK_ALL, which GetLocked also counts, has no
    // effect here.
    return data && data->treeType == TREE_LAYER && !(data->flags & (NODE_HIDDEN | NODE_LOCKED));
}

GUID WNodeHandle::GetCoreComponentID() const {
    const NodeData* data = DataOf(*this);
    if (!data || data->properties->empty()) return GUID{};
    static const std::wstring key = L"CoreComponentID";  // made once: callers ask for every object
    auto found = data->properties->find(key);
    if (found == data->properties->end()) return GUID{};
    // Text that does not parse as a GUID gives the same null GUID as a missing property.
    return GuidFromString(found->second.view()).value_or(GUID{});
}

namespace {
// Runs one navigation method of the model, passed as a member pointer, so that the null test for
// the model is written once.
WNodeHandle Related(const WNodeHandle& node, WNodeHandle (CDrawModel::*step)(const WNodeHandle&) const) {
    CDrawModel* model = CDrawModel::ModelOf(node);
    return model ? (model->*step)(node) : WNodeHandle();
}
// Null for anything but a live layer. The result points into the node's data rather than to a
// copy, so use it at once and do not keep it.
const LayerProperties* LayerOf(const WNodeHandle& node) {
    const NodeData* data = DataOf(node);
    return data && data->treeType == TREE_LAYER ? &data->layer.get() : nullptr;
}
}  // namespace

WNodeHandle WNodeHandle::GetAbove() const { return Related(*this, &CDrawModel::GetParent); }
WNodeHandle WNodeHandle::GetBelow() const { return Related(*this, &CDrawModel::GetFirstChild); }
WNodeHandle WNodeHandle::GetNext() const { return Related(*this, &CDrawModel::GetNext); }

bool WNodeHandle::GetNodeSelected() const {
    CDrawModel* model = CDrawModel::ModelOf(*this);
    return model && model->IsSelected(*this);
}

bool WNodeHandle::IsPage() const { return GetTreeType() == TREE_PAGE; }
// GetTreeType answers 0 for a dead node; testing for life first keeps that 0 from being judged as
// a tree type.
bool WNodeHandle::IsStructuralObject() const { return IsAlive() && IsStructuralTreeType(GetTreeType()); }
bool WNodeHandle::IsNormalObject() const {
    const int type = GetTreeType();
    return type == TREE_OBJECT || type == TREE_GROUP || type == TREE_LINK_GROUP || type == TREE_SYMBOL;
}

bool WNodeHandle::GetIsMaster() const {
    const NodeData* data = DataOf(*this);
    return data && data->master;
}
bool WNodeHandle::IsMasterLayer() const { return GetTreeType() == TREE_LAYER && GetIsMaster(); }

bool WNodeHandle::GetLocked() const {
    const NodeData* data = DataOf(*this);
    // Either the flag or LOCK_ALL locks the node. LOCK_INTERNAL alone does not count and is
    // reported by IsInternallyLocked.
    return data && ((data->flags & NODE_LOCKED) || data->lockKind == LOCK_ALL);
}
bool WNodeHandle::GetVisible() const {
    const NodeData* data = DataOf(*this);
    // Looks at this node's own flag only: an object on a hidden layer can still answer true.
    return data && !(data->flags & NODE_HIDDEN);
}
bool WNodeHandle::IsInternallyLocked() const {
    const NodeData* data = DataOf(*this);
    return data && data->lockKind == LOCK_INTERNAL;
}
bool WNodeHandle::GetIsCloned() const {
    const NodeData* data = DataOf(*this);
    return data && data->geometry.cloneOf != 0;
}

bool WNodeHandle::IsLayerGrid() const {
    const LayerProperties* layer = LayerOf(*this);
    return layer && layer->grid;
}
int WNodeHandle::GetMasterLayerVisibilityType() const {
    const LayerProperties* layer = LayerOf(*this);
    return layer && GetIsMaster() ? layer->masterPages : 0;
}
bool WNodeHandle::GetLayerHasColorOverride() const {
    const LayerProperties* layer = LayerOf(*this);
    return layer && layer->colorOverride;
}

namespace {
// Separate bits of one flags byte, so each state can change without the other.
constexpr std::uint8_t kExpandedBit = 1, kExpandedOnceBit = 2;
bool ViewBit(const WNodeHandle& node, std::uint8_t bit) {
    const CDrawModel* model = CDrawModel::ModelOf(node);
    return model && (model->GetViewFlags(node) & bit);
}
// Reads the byte, changes one bit and writes it back: with both bits set (3), clearing
// kExpandedBit stores 2. The setters built on this can be const because the model changes, not the
// handle.
void SetViewBit(const WNodeHandle& node, std::uint8_t bit, bool on) {
    if (CDrawModel* model = CDrawModel::ModelOf(node)) {
        const std::uint8_t flags = model->GetViewFlags(node);
        model->SetViewFlags(node, on ? flags | bit : flags & ~bit);
    }
}
}  // namespace

bool WNodeHandle::GetIsExpandedInObjectManager() const { return ViewBit(*this, kExpandedBit); }
void WNodeHandle::SetIsExpandedInObjectManager(bool expanded) const { SetViewBit(*this, kExpandedBit, expanded); }
bool WNodeHandle::GetIsExpandedOnceInObjectManager() const { return ViewBit(*this, kExpandedOnceBit); }
void WNodeHandle::SetIsExpandedOnceInObjectManager(bool once) const { SetViewBit(*this, kExpandedOnceBit, once); }

bool WNodeHandle::IsLayerGuides() const {
    const LayerProperties* layer = LayerOf(*this);
    return layer && layer->guides;
}
bool WNodeHandle::IsLayerSpecial() const {
    const LayerProperties* layer = LayerOf(*this);
    // The symbols layer counts as special too, along with the grid, guides and desktop layers.
    return layer && (layer->grid || layer->guides || layer->desktop || layer->symbols);
}

bool WNodeHandle::GetObjectBBox(double& left, double& bottom, double& right, double& top) const {
    CDrawModel* model = CDrawModel::ModelOf(*this);
    const std::optional<Math::Rect> box = model ? ObjectDrawnBounds(*model, *this) : std::nullopt;
    // On failure the four outputs keep whatever the caller had in them.
    if (!box) return false;
    left = box->left, bottom = box->bottom, right = box->right, top = box->top;
    return true;
}
