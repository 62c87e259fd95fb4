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
