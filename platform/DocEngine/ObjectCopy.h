// Copying objects within a document or into another, identities and all:
// the copies get identifiers of their own, and what the copied objects say
// of one another (clone masters, symbol definitions, linked text frames,
// text paths, effect controls and dependents) is said of the copies.
#pragma once

#include <vector>

#include "DocEngine/DrawModel.h"

// Copies each subtree under `parent` of `to` (on top, in order), the top
// nodes' matrices followed by `shift`, inside `to`'s open change set.
// References to objects outside the copied set stay when both are one
// document and the object is there, and are dropped otherwise (a clone
// whose master did not come along becomes a plain object). Empty when a
// copy could not be placed.
std::vector<WNodeHandle> CopyObjects(const CDrawModel& from, const std::vector<WNodeHandle>& nodes, CDrawModel& to,
                                     const WNodeHandle& parent, const MATRIX& shift = MATRIX());
