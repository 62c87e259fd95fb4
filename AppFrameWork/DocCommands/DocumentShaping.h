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

}  // namespace DocumentShaping
