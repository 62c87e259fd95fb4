// Lifting the locks that effects put on their parts, for the selected
// objects and the parts inside selected groups: a locked link group is
// separated into plain objects; any other locked part is unlocked and, when
// its outline is a shape of its own, becomes a curve drawn the same (it no
// longer follows its effect). One undo step.
#pragma once

#include <vector>

#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;
class CDrawModel;

namespace InternalLocks {

// 1 when a link group was separated, else 0; with no internally locked
// object in the selection, 0 and nothing changes (no step is made).
int ReleaseInternalLocks(CDrawlibDoc& document);

// Appends every internally locked node below `group`, in order, descending
// into plain groups (a locked group contributes its locked parts, not itself).
void CollectInternallyLockedChildren(const CDrawModel& model, const WNodeHandle& group, std::vector<WNodeHandle>& out);

}  // namespace InternalLocks
