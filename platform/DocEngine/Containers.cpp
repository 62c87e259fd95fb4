/*
 * Recognises a container as a group whose container property is exactly "1", and treats its first
 * child as the frame. The order of children therefore matters: whatever stands first does the
 * clipping.
 */
#include "DocEngine/Containers.h"

bool IsContainer(const NodeData& data) {
    if (data.treeType != TREE_GROUP) return false;
    const auto& properties = data.properties.get();
    const auto found = properties.find(kContainerProperty);
    return found != properties.end() && found->second == QvoString(L"1");
}

bool IsContainer(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* data = model.GetData(node);
    return data && IsContainer(*data);
}

WNodeHandle ContainerFrame(const CDrawModel& model, const WNodeHandle& container) {
    return IsContainer(model, container) ? model.GetFirstChild(container) : WNodeHandle();
}

std::vector<WNodeHandle> ClippingFrames(const CDrawModel& model, const WNodeHandle& node) {
    std::vector<WNodeHandle> frames;
    WNodeHandle below = node;
    for (WNodeHandle parent = model.GetParent(node); parent; below = parent, parent = model.GetParent(parent)) {
        const NodeData* data = model.GetData(parent);
        if (!data || IsStructuralTreeType(data->treeType)) break;
        if (!IsContainer(*data)) continue;
        const WNodeHandle frame = model.GetFirstChild(parent);
        // The walk goes upward, so the innermost frame comes first. A frame is not clipped by
        // itself: when the path came up through it, it is left out, though containers further out
        // still count.
        if (frame && frame != below) frames.push_back(frame);
    }
    return frames;
}
