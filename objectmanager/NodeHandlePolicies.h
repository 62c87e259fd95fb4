// Where the object manager shows a node and whether its row may be dragged.
// Effect groups are not always shown under their physical parent: a drop
// shadow, contour or extrude group is shown beneath its control object, a
// blend beneath its start object. A policy is a stateless answer for one
// node, picked by CreateNodeHandlePolicy.
#pragma once

#include <cstdint>
#include <memory>

#include "DocEngine/WNodeHandle.h"

namespace ObjectManager {

// What a policy adds rows through: the model's list builder.
class IOMListBuilder {
public:
    virtual ~IOMListBuilder() = default;
    // One row for the node; true, adding nothing, when it has one; false
    // when the filter rejects it.
    virtual bool AddNodeEntry(const WNodeHandle& node, std::uint32_t level, std::uint32_t flags, bool expandedDefault) = 0;
    // The row, then the node's children one level deeper.
    virtual void AddNodeWithChildren(const WNodeHandle& node, std::uint32_t level, std::uint32_t flags) = 0;
};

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
    // Adds the rows of the node and of the nodes shown with it.
    virtual void AddEntries(const WNodeHandle& node, IOMListBuilder& list, std::uint32_t level,
                            std::uint32_t flags) const = 0;
};

// Null for a node of no document.
std::unique_ptr<IHandleNonLinearSpnode> CreateNodeHandlePolicy(const WNodeHandle& node);

}  // namespace ObjectManager
