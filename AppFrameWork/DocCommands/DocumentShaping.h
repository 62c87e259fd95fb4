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
#pragma once

#include <cstdint>
#include <optional>

class CDrawlibDoc;

namespace DocumentShaping {

enum class Operation { Weld, Intersect, Trim, Simplify, FrontMinusBack, BackMinusFront };

// Two or more selected objects with paths, and nothing else selected.
bool CanShape(CDrawlibDoc& document);
// False (the document as it was) when there was nothing to shape or the
// regions could not be computed.
bool Shape(CDrawlibDoc& document, Operation operation);

// The framework's command numbers of the shaping commands.
namespace Command {
inline constexpr std::uint32_t kCombine = 33583;
inline constexpr std::uint32_t kWeld = 33877;
inline constexpr std::uint32_t kTrim = 33878;
inline constexpr std::uint32_t kIntersect = 33880;
inline constexpr std::uint32_t kSimplify = 33882;
inline constexpr std::uint32_t kFrontMinusBack = 33885;
inline constexpr std::uint32_t kBackMinusFront = 33890;
inline constexpr std::uint32_t kEqualDivide = 33895;
}  // namespace Command
// The operation a shaping command runs; none for another number.
std::optional<Operation> OperationOfCommand(std::uint32_t command);

}  // namespace DocumentShaping
