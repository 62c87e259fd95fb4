// The replace step of the find engine: in one matched object, the colours
// the search record seeks become the replace record's colour (or go into
// its colour model), in its fills and outline as the replace options
// choose, as one undoable step.
#pragma once

#include <cstdint>

#include "DocEngine/WNodeHandle.h"

class CFindInfo;
class CFRWFindPage;

// `bits` are the matched groups (FindMatcher::GroupBits). True when the
// object changed.
bool ReplaceOutlineColor(CFRWFindPage& engine, const WNodeHandle& node, const CFindInfo& replaceRecord,
                         const CFindInfo& searchRecord, std::uint32_t bits);

// In one matched object, the outline properties the replace record switches
// on (width, overprint, scale with object) take its values, as one undoable
// step. True when the object changed.
bool ReplaceOutlineProperties(CFRWFindPage& engine, const WNodeHandle& node, const CFindInfo& replaceRecord);

// In one matched text, the characters that carry the attributes the search
// record's text group seeks take the replace record's typeface, weight and
// size where its switches say, as one undoable step. True when it changed.
bool ReplaceTextAttributes(CFRWFindPage& engine, const WNodeHandle& node, const CFindInfo& replaceRecord,
                           const CFindInfo& searchRecord);
