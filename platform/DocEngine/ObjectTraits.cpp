/*
 * Tells whether an object carries a named property, where a property with empty text counts as
 * absent. The functions taking a node fetch its live data first and answer false when there is
 * none.
 */
#include "DocEngine/ObjectTraits.h"

#include "DocEngine/DrawModel.h"

namespace {

// The trait's value; null when the object lacks it.
const QvoString* TraitOf(const NodeData& data, const wchar_t* name) {
    const auto& properties = data.properties.get();
    if (properties.empty()) return nullptr;
    const auto found = properties.find(name);
    // The pointer leads into the object's own property map, so it must not be kept past a change
    // to that map.
    return found == properties.end() || found->second.IsEmpty() ? nullptr : &found->second;
}

bool NodeHas(const WNodeHandle& node, const wchar_t* name) {
    const NodeData* data = CDrawModel::LiveData(node);
    return data && HasObjectTrait(*data, name);
}

}  // namespace

bool HasObjectTrait(const NodeData& data, const wchar_t* name) { return TraitOf(data, name) != nullptr; }

bool GetLensFlag(const WNodeHandle& node) { return NodeHas(node, ObjectTraits::kLens); }
bool GetIsSymmetry(const WNodeHandle& node) { return NodeHas(node, ObjectTraits::kSymmetry); }
bool IsThickThinApplied(const WNodeHandle& node) { return NodeHas(node, ObjectTraits::kThickThin); }

bool HasVectorMetadata(const NodeData& data) {
    const QvoString* format = TraitOf(data, ObjectTraits::kMetadataFormat);
    // The comparison ignores case, so SVG and svg both match. A missing or different format gives
    // false.
    return format && format->CompareNoCase(L"svg") == 0;
}

bool HasVectorMetadata(const WNodeHandle& node) {
    const NodeData* data = CDrawModel::LiveData(node);
    return data && HasVectorMetadata(*data);
}
