#include "DocEngine/WNodeHandle.h"

#include "DocEngine/DrawModel.h"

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
    return data && !IsStructuralTreeType(data->treeType) ? data->objectType : 0;
}

WNodeHandle WNodeHandle::GetLayerBelow() const {
    const NodeData* data = DataOf(*this);
    if (!data || data->treeType != TREE_LAYER) return WNodeHandle();
    return CDrawModel::ModelOf(*this)->GetPrevious(*this);
}

bool WNodeHandle::IsLayerSelectable() const {
    const NodeData* data = DataOf(*this);
    return data && data->treeType == TREE_LAYER && !(data->flags & (NODE_HIDDEN | NODE_LOCKED));
}

GUID WNodeHandle::GetCoreComponentID() const {
    const NodeData* data = DataOf(*this);
    if (!data) return GUID{};
    auto found = data->properties->find(L"CoreComponentID");
    if (found == data->properties->end()) return GUID{};
    return GuidFromString(found->second.view()).value_or(GUID{});
}
