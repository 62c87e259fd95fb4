// Turning outlines into objects: each selected shape's outline becomes a
// curve of its own, filled in the outline's colour, where the outline was
// drawn (above the shape, or below it when the outline lies behind the
// fill); the shape keeps its fill and loses its outline, or goes when it
// has no fill. One undo step; the new curves are selected.
#pragma once

class CDrawlibDoc;

namespace OutlineToObject {

// Selected shapes (rectangles, ellipses, polygons, curves) and artistic
// text with an outline,
// that no lock keeps; outlines with arrowheads or a calligraphic nib do
// not take part, so what is drawn stays the same.
bool CanConvert(CDrawlibDoc& document);
// False (the drawing as it was) when nothing could be converted.
bool Convert(CDrawlibDoc& document);

}  // namespace OutlineToObject
