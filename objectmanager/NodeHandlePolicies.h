// Where the object manager shows a node and whether its row may be dragged.
// Effect groups are not always shown under their physical parent: a drop
// shadow, contour or extrude group is shown beneath its control object, a
// blend beneath its start object. A policy is a stateless answer for one
// node, picked by CreateNodeHandlePolicy.
#pragma once

#include <memory>

#include "DocEngine/WNodeHandle.h"

namespace ObjectManager {

class IHandleNonLinearSpnode {
public:
    virtual ~IHandleNonLinearSpnode() = default;
    virtual bool Applies(const WNodeHandle& node) const = 0;
    // Whether the row may take part in a move.
    virtual bool IsOperable(const WNodeHandle& node) const = 0;
    // The node a click or drop on the row stands for.
    virtual WNodeHandle GetTargetNode(const WNodeHandle& node) const = 0;
    virtual bool IsShownUnder(const WNodeHandle& node, const WNodeHandle& parent) const = 0;
    virtual WNodeHandle GetShownParent(const WNodeHandle& node) const = 0;
};

// Null for a node of no document.
std::unique_ptr<IHandleNonLinearSpnode> CreateNodeHandlePolicy(const WNodeHandle& node);

}  // namespace ObjectManager
