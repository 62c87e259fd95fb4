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
inline constexpr uint64_t kCradlet = 33615;
inline constexpr uint64_t kDropShadow = 33661;
inline constexpr uint64_t kDistortion = 33663;
}  // namespace CopyKind

// The link-group effect a copy kind copies; none for the lens (a trait of
// the object), the cradlet (a container) and for kinds documents cannot
// carry (perspectives, distortions, the effect clones).
std::optional<LinkRecord::Kind> LinkEffectOfCopyKind(uint64_t kind);

// The effect of copy kind `kind` that `source` carries given to every other
// selected object no lock keeps, as one undo step:
// - a link-group effect (the source is the group or a part of one): a
//   selected link group of the same effect takes the source's settings, a
//   plain object becomes the control of a new link group with them (a
//   blend needs its two ends, so only blends take a blend);
// - the lens (a trait): any object takes it;
// - the cradlet (the source is a container with contents): a container or
//   a closed shape takes copies of the contents (CopyContentsInto).
// Objects that became effects are selected in place of what they hold.
// False (the document untouched) when the source has no such effect or
// nothing would change. The effect's generated objects are its own
// subsystem's to compute.
bool CopyEffect(CDrawlibDoc& document, const WNodeHandle& source, uint64_t kind);

// What a pick in the copy-style mode does with the picked object: copy
// properties (`properties`: CopyPropertyBits) or an effect. A null source
// (a click on empty space) and a kind with nothing to copy leave the
// document untouched and answer false.
bool CopyStyleOrEffect(CDrawlibDoc& document, const WNodeHandle& source, uint64_t kind, uint32_t properties);
