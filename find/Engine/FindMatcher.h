// The matcher: which objects meet a criteria record. Start collects the
// matching objects of an engine's pages (or of the selection) into its
// results; MatchObject tests one object.
#pragma once

#include <cstdint>

#include "DocEngine/WNodeHandle.h"

class CFindInfo;
class CFRWFindPage;

namespace FindMatcher {

// The groups MatchPropertyGroups reports.
enum GroupBits : std::uint32_t { KindBit = 1, FillBit = 2, OutlineBit = 4, NamesBit = 8, EffectsBit = 16 };

void Start(CFRWFindPage& engine, const CFindInfo& record);
bool MatchObject(CFRWFindPage& engine, const WNodeHandle& node, const CFindInfo& record);
std::uint32_t MatchPropertyGroups(CFRWFindPage& engine, std::uint32_t& bits, const WNodeHandle& node,
                                  const CFindInfo& record);

}  // namespace FindMatcher
