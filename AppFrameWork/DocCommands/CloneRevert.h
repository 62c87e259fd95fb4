// What a clone changed of its master, and taking those attributes back
// from the master. A clone holds its own copy of what it shows; an
// attribute is overridden when the copy differs from the master's.
#pragma once

#include <array>

#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;
class CDrawModel;

namespace CloneRevert {

// The attributes in the order the revert dialog lists them.
enum Attribute : int { kFill = 0, kOutline = 1, kShape = 2, kTransform = 3, kBitmapMask = 4, kAttributeCount = 5 };
using Attributes = std::array<bool, kAttributeCount>;

// The attributes that the clone overrides; none for an object that is no
// clone or whose master is gone. The engine keeps no bitmap colour masks,
// so that one is never overridden. A clone's place is its own: only its
// turns, stretches and slants count as a transform.
Attributes Overrides(const CDrawModel& model, const WNodeHandle& clone);
// Those of every selected clone together.
Attributes SelectionOverrides(const CDrawModel& model);

// The chosen attributes of every selected clone back to its master's, as
// one step; a reverted transform keeps the clone's middle where it was.
// False (the drawing as it was) when no selected clone overrides any of them.
bool Revert(CDrawlibDoc& document, const Attributes& chosen);

}  // namespace CloneRevert
