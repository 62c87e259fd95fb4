// Shaping of the selected objects with paths (rectangles, ellipses,
// polygons, curves) by the regions they fill. One undo step each; the result
// is a curve with the fill and outline of the object it replaces, selected.
//
//   Weld            the union of all; it replaces them.
//   Intersect       the overlap of all, as a new curve on top; the sources stay.
//   Trim            the bottom object loses what the others cover; they stay.
//   Simplify        each object loses what the selected objects above it cover.
//   FrontMinusBack  the top object less the others; the others go.
//   BackMinusFront  the bottom object less the others; the others go.
//
// With a target picked on the canvas (the selection stays as it is):
//   Weld       the target and the selection become their union, in the
//              target's place and with its attributes.
//   Trim       the target loses what the selection covers.
//   Intersect  the overlap of the selection with the target, as a new
//              curve with the target's attributes just above it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;

namespace DocumentShaping {

enum class Operation { Weld, Intersect, Trim, Simplify, FrontMinusBack, BackMinusFront };

// Two or more selected objects with paths, and nothing else selected.
bool CanShape(CDrawlibDoc& document);
// The selection can be shaped onto a target picked afterwards: its trees
// (groups entered) hold an object with a path.
bool CanShapeOntoTarget(CDrawlibDoc& document);
// False (the document as it was) when there was nothing to shape or the
// regions could not be computed.
bool Shape(CDrawlibDoc& document, Operation operation);

// The framework's command numbers of the shaping commands.
namespace Command {
inline constexpr std::uint32_t kCombine = 33583;
inline constexpr std::uint32_t kWeld = 33877;
inline constexpr std::uint32_t kIntersect = 33879;
inline constexpr std::uint32_t kTrim = 33881;
inline constexpr std::uint32_t kSimplify = 33885;
inline constexpr std::uint32_t kFrontMinusBack = 33886;
inline constexpr std::uint32_t kBackMinusFront = 33887;
inline constexpr std::uint32_t kEqualDivide = 33895;
// With a target picked on the canvas.
inline constexpr std::uint32_t kWeldTarget = 33878;
inline constexpr std::uint32_t kIntersectTarget = 33880;
inline constexpr std::uint32_t kTrimTarget = 33882;
inline constexpr std::uint32_t kBoundary = 33890;
}  // namespace Command
// The operation a shaping command runs; none for another number.
std::optional<Operation> OperationOfCommand(std::uint32_t command);

// One or more selected objects with paths and a target with a path that is
// not among them; only Weld, Trim and Intersect take a target. The result
// is selected.
bool CanShapeWithTarget(CDrawlibDoc& document, const WNodeHandle& target);
bool ShapeWithTarget(CDrawlibDoc& document, Operation operation, const WNodeHandle& target);

// The selected objects when each has a path (bottom first), to be shaped
// onto targets picked afterwards; empty otherwise.
std::vector<WNodeHandle> SourcesForTargets(CDrawlibDoc& document);
// The target has a path, is unlocked and is not one of the sources.
bool IsValidTarget(CDrawlibDoc& document, const WNodeHandle& target, const std::vector<WNodeHandle>& sources);
// Weld, Trim or Intersect of the sources onto the targets, one undo step:
//   Weld       all become one curve in the first target's place, with its attributes.
//   Trim       each target loses what the sources cover.
//   Intersect  a new curve above each target that the sources overlap.
// The result is selected; false (the document as it was) otherwise.
bool ShapeOntoTargets(CDrawlibDoc& document, Operation operation, const std::vector<WNodeHandle>& sources,
                      const std::vector<WNodeHandle>& targets);
// A new unfilled curve with a black outline round the region the objects
// cover, above the topmost of them, selected; one undo step.
bool Boundary(CDrawlibDoc& document, const std::vector<WNodeHandle>& objects);

}  // namespace DocumentShaping
