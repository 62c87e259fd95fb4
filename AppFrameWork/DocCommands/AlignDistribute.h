// Alignment and distribution of the selected objects by their boxes, as
// one step. Horizontal kinds: 1 right, 2 left, 3 centre; 4 right, 5 left,
// 6 centre and 7 equal gaps distributed. Vertical kinds: 1 top, 2 bottom,
// 3 centre; 4 top, 5 bottom, 6 centre, 7 equal gaps. 0 leaves that
// direction. Alignment is to the selection's box, or to the active page;
// distribution keeps the outermost objects and spaces the others between.
#pragma once

class CDrawlibDoc;

namespace AlignDistribute {

// False (nothing changed) when no object would move.
bool Apply(CDrawlibDoc& document, int horizontal, int vertical, bool toPage);

}  // namespace AlignDistribute
