/*
 * Tells how a node stands to containers by looking at its direct parent, and moves nodes into one.
 * The queries build on CTN_GetContainerOf, and CTN_PlaceInside checks its whole list before it
 * moves the first node.
 */
#include "DocEngine/CradletQueries.h"

#include <algorithm>

#include "DocEngine/ArrangeAroundObject.h"
#include "DocEngine/Containers.h"
#include "DocEngine/DrawModel.h"

WNodeHandle CTNIsCradletContents(const CDrawModel& model, const WNodeHandle& node) {
    const WNodeHandle container = CTN_GetContainerOf(model, node);
    return container && ContainerFrame(model, container) != node ? container : WNodeHandle();
}

WNodeHandle CTN_GetContainerOf(const CDrawModel& model, const WNodeHandle& node) {
    if (!model.GetData(node)) return {};
    const WNodeHandle parent = model.GetParent(node);
    return IsContainer(model, parent) ? parent : WNodeHandle();
}

WNodeHandle CTN_GetTopContainer(const CDrawModel& model, const WNodeHandle& node) {
    WNodeHandle top;
    // With a container inside another, the outer one is the answer; a plain group between them
    // stops the climb at the inner one.
    for (WNodeHandle container = CTN_GetContainerOf(model, node); container;
         container = CTN_GetContainerOf(model, container))
        top = container;
    return top;
}

bool CTN_HasPasteInside(const CDrawModel& model, const WNodeHandle& container) {
    // The frame is always one of the children, so contents begin with the second.
    return IsContainer(model, container) && model.GetChildren(container).size() > 1;
}

bool CTN_PlaceInside(CDrawModel& model, const WNodeHandle& container, const std::vector<WNodeHandle>& nodes) {
    const WNodeHandle frame = ContainerFrame(model, container);
    if (!frame || nodes.empty()) return false;
    for (const WNodeHandle& node : nodes) {
        const NodeData* data = model.GetData(node);
        if (!data || IsStructuralTreeType(data->treeType) || node == frame) return false;
        // The climb starts at the container itself, so this refuses both the container and its
        // ancestors, which would otherwise end up inside themselves.
        for (WNodeHandle n = container; n; n = model.GetParent(n))
            if (n == node) return false;
    }
    // The null handle places each node after the last child, so moving a and b into a container
    // that holds c gives c, a, b.
    for (const WNodeHandle& node : nodes)
        if (!MoveNodeKeepingPlace(model, node, container, WNodeHandle())) return false;
    return true;
}
