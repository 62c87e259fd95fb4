// The replace step of the find engine: in one matched object, the colours
// the search record seeks become the replace record's colour, in its fills
// and outline as the replace options choose, as one undoable step.
#pragma once

#include <cstdint>

#include "DocEngine/WNodeHandle.h"

class CFindInfo;
class CFRWFindPage;

// `bits` are the matched groups (FindMatcher::GroupBits). True when the
// object changed.
bool ReplaceOutlineColor(CFRWFindPage& engine, const WNodeHandle& node, const CFindInfo& replaceRecord,
                         const CFindInfo& searchRecord, std::uint32_t bits);
