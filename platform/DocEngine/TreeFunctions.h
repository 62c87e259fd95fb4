// The tree manager's walking and selection functions.
#pragma once

#include "DocEngine/WNodeHandle.h"

// The next sibling (the object above it); null at the top.
WNodeHandle TRMNextNode(const WNodeHandle& node);
bool TRMNodeSelected(const WNodeHandle& node);
// The object selected after this one; null at the end.
WNodeHandle TRMNextSelected(const WNodeHandle& node);
// True for a group whose objects, at every depth, are all of the listed
// object types (groups inside are looked into, not counted).
bool TRMDoesGroupContainOnlyObjectsOfTypes(const WNodeHandle& group, const int* types, int count);

// Walking the tree: the bottom and top child, the sibling below, the parent
// (`flags` is the engine's walk option; every value walks the plain tree).
WNodeHandle TRMFirstChild(const WNodeHandle& node);
WNodeHandle TRMLastChild(const WNodeHandle& node);
WNodeHandle TRMPrevNode(const WNodeHandle& node);
WNodeHandle TRMParent(const WNodeHandle& node, int flags);
int TRMGetNumChildren(const WNodeHandle& node);
// Selection of the node itself (mode 0), or of the node or one of its
// ancestors below the structural nodes (mode 3).
bool TRMNodeSelected(const WNodeHandle& node, int mode);
// True for an object that lies inside a group (at any depth).
bool TRMIsObjInGroup(const WNodeHandle& node);
