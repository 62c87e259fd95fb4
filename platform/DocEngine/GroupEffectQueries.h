// Questions about a whole object's effects that the object tree asks of a
// node: a transformation of the kind that acts on a group as one, and a
// frozen lens (a lens turned into a group of what it showed, whose members
// are its own business). Both are read from the records of EffectRecords.h,
// so undo and the native file keep them.
#pragma once

#include "DocEngine/WNodeHandle.h"

// The transformation that acts on a group as a whole; such a group is
// opened in the object tree and takes drops in front of it only.
inline constexpr int TRF_WHOLE_GROUP = 19;

// Whether the node carries a transformation of the kind; false for nodes
// that are not alive.
bool TRFHasTransfo(const WNodeHandle& node, int kind);
// A group that carries a frozen lens.
bool LNS_IsFrozenLensGroup(const WNodeHandle& node);
