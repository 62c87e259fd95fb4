// The matcher: which objects meet a criteria record. Start collects the
// matching objects of an engine's pages (or of the selection) into its
// results; MatchObject tests one object; MatchPropertyGroups says which of
// the active criteria groups an object meets. The group tests are public so
// the replace steps and the captures share them.
#pragma once

#include <cstdint>

#include "DocEngine/DrawTypes.h"
#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;
class CFindInfo;
class CFRWFindPage;

namespace FindMatcher {

// The groups MatchPropertyGroups reports.
enum GroupBits : std::uint32_t { KindBit = 1, FillBit = 2, OutlineBit = 4, NamesBit = 8, EffectsBit = 16 };

void Start(CFRWFindPage& engine, const CFindInfo& record);
bool MatchObject(CFRWFindPage& engine, const WNodeHandle& node, const CFindInfo& record);
std::uint32_t MatchPropertyGroups(CFRWFindPage& engine, std::uint32_t& bits, const WNodeHandle& node,
                                  const CFindInfo& record);

// The object that stands for `node` in the tests: a lens group's first
// member, else the node itself; none for a node that is not alive.
WNodeHandle ResolveTarget(const WNodeHandle& node);

// The groups, each on the resolved target. `engine` gives the find page's
// flags (fill kinds, colour models, replace mode).
bool MatchObjectKind(const CFRWFindPage& engine, const CFindInfo& record, const WNodeHandle& node);
bool MatchFill(const CFRWFindPage& engine, const CFindInfo& record, const WNodeHandle& node);
bool MatchOutline(const CFRWFindPage& engine, const CFindInfo& record, const WNodeHandle& node);
bool MatchNameOrStyle(const CFindInfo& record, const WNodeHandle& node);
bool MatchEffects(const CFindInfo& record, const WNodeHandle& node);

// Lengths in internal units compared within the measurement precision the
// user chose (in `unit`): 0 when equal, else the difference truncated.
int CompareLengths(double first, double second, int unit);
// The same in the unit of the document (inches without one).
int CompareLengthsInDocUnit(const CDrawlibDoc* document, double first, double second);
// Whether the object's drawn width (or height) equals `value`. The box is
// computed without selecting the object, so a walk of the selection is not
// disturbed.
bool CompareObjectSize(const WNodeHandle& node, double value, bool widthNotHeight);

}  // namespace FindMatcher
