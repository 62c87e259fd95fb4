/*
 * Decides which container receives objects placed on the object hit. The outermost container
 * around the hit is preferred, and DocumentContainers::PlaceTarget is asked only when there is
 * none. The candidate then passes the symmetry, self-containment, group, validity and lens tests
 * in turn, and a plain group of containers may be swapped for the hit object on the way. The
 * output handle is cleared at the start and set only on success.
 */
#include "AppFrameWork/DocCommands/PlaceInsideTarget.h"

#include <algorithm>

#include "AppFrameWork/DocCommands/DocumentContainers.h"
#include "DocEngine/Containers.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectTraits.h"

namespace {

bool IsPlainGroup(const NodeData* data) { return data && data->treeType == TREE_GROUP && !IsContainer(*data); }

// The outermost container the node is contents of (or is).
WNodeHandle TopContentsContainer(const CDrawModel& model, const WNodeHandle& node) {
    WNodeHandle top;
    for (WNodeHandle at = node; at; at = model.GetParent(at)) {
        const NodeData* data = model.GetData(at);
        if (!data || IsStructuralTreeType(data->treeType)) break;
        // Overwritten at each container on the way up, so a hit in container A that lies inside
        // container B ends with B.
        if (IsContainer(*data)) top = at;
    }
    return top;
}

bool HoldsValidContainer(const CDrawModel& model, const WNodeHandle& group) {
    for (const WNodeHandle& child : model.GetChildren(group)) {
        const NodeData* data = model.GetData(child);
        if (data && IsContainer(*data) && DocumentContainers::IsValidTarget(model, child)) return true;
        // The search descends through plain groups only; the contents of a container are not
        // looked at.
        if (IsPlainGroup(data) && HoldsValidContainer(model, child)) return true;
    }
    return false;
}

// Whether the group (or a nested group) holds an object that is no container.
bool HoldsNonContainer(const CDrawModel& model, const WNodeHandle& group) {
    for (const WNodeHandle& child : model.GetChildren(group)) {
        const NodeData* data = model.GetData(child);
        // A child without data counts as a non-container, while an empty group holds none and
        // gives false.
        if (IsPlainGroup(data) ? HoldsNonContainer(model, child) : !(data && IsContainer(*data))) return true;
    }
    return false;
}

bool CarriesLens(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* data = model.GetData(node);
    if (data && HasObjectTrait(*data, ObjectTraits::kLens)) return true;
    const std::vector<WNodeHandle> children = model.GetChildren(node);
    return std::any_of(children.begin(), children.end(), [&](const WNodeHandle& c) { return CarriesLens(model, c); });
}

// The walk starts at the node itself, so an object holds itself as well as everything below it.
bool Holds(const CDrawModel& model, const WNodeHandle& holder, WNodeHandle node) {
    for (; node; node = model.GetParent(node))
        if (node == holder) return true;
    return false;
}

}  // namespace

int GetPlaceInsideTarget(const CDrawModel& model, WNodeHandle& out, const WNodeHandle& hit,
                         const std::vector<WNodeHandle>& objects, bool refuseSymmetry) {
    using namespace PlaceInsideResult;
    out = WNodeHandle();
    if (!model.GetData(hit)) return kNothingHit;
    WNodeHandle candidate = TopContentsContainer(model, hit);
    if (!candidate) candidate = DocumentContainers::PlaceTarget(model, hit);
    const NodeData* data = model.GetData(candidate);
    if (!data || (refuseSymmetry && HasObjectTrait(*data, ObjectTraits::kSymmetry))) return kRefused;
    // A container cannot go into itself or into its own contents, so any object that is the
    // candidate or an ancestor of it refuses the whole placement.
    if (std::any_of(objects.begin(), objects.end(), [&](const WNodeHandle& o) { return Holds(model, o, candidate); }))
        return kRefused;
    if (IsPlainGroup(data)) {
        if (!HoldsValidContainer(model, candidate)) return kRefused;
        // A group of two containers gives way to the object hit; a group of one container and one
        // plain curve stays the candidate.
        if (!HoldsNonContainer(model, candidate)) candidate = hit;
        // The candidate may have changed, and the lens test below reads the type from this data.
        data = model.GetData(candidate);
    }
    if (!DocumentContainers::IsValidTarget(model, candidate)) return kRefused;
    const bool lens = std::any_of(objects.begin(), objects.end(), [&](const WNodeHandle& o) { return CarriesLens(model, o); });
    if (lens && (data->treeType != TREE_OBJECT || data->objectType == OBJ_ARTISTIC_TEXT ||
                 data->objectType == OBJ_PARAGRAPH_TEXT))
        return kRefused;
    out = candidate;
    return kTarget;
}
