// Copying an effect, or the properties chosen in the copy-properties
// dialog, from a picked object onto the selection.
#pragma once

#include <cstdint>
#include <optional>

#include "DocEngine/DrawGeometry.h"
#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;

namespace CopyKind {
inline constexpr uint64_t kProperties = 33558;
inline constexpr uint64_t kPerspective = 33608;
inline constexpr uint64_t kEnvelope = 33609;
inline constexpr uint64_t kBlend = 33610;
inline constexpr uint64_t kExtrude = 33611;
inline constexpr uint64_t kContour = 33612;
inline constexpr uint64_t kLens = 33614;
inline constexpr uint64_t kDropShadow = 33661;
}  // namespace CopyKind

// The link-group effect a copy kind copies; none for the lens (a trait of
// the object) and for kinds documents cannot carry.
std::optional<LinkRecord::Kind> LinkEffectOfCopyKind(uint64_t kind);

// The effect of copy kind `kind` that `source` carries (as the link group,
// a part of one, or the lens trait) given to every other selected object
// no lock keeps: a selected link group of the same effect takes the
// source's settings, a plain object becomes the control of a new link group
// with them (a blend needs its two ends, so only blends take a blend), a
// lens is given to any object. One undo step; false (the document
// untouched) when the source has no such effect or nothing would change.
// The effect's generated objects are its own subsystem's to compute.
bool CopyEffect(CDrawlibDoc& document, const WNodeHandle& source, uint64_t kind);

// What a pick in the copy-style mode does with the picked object: copy
// properties (`properties`: CopyPropertyBits) or an effect. A null source
// (a click on empty space) and a kind with nothing to copy leave the
// document untouched and answer false.
bool CopyStyleOrEffect(CDrawlibDoc& document, const WNodeHandle& source, uint64_t kind, uint32_t properties);
