// Clearing the effect of selected link groups: the generated objects go,
// the objects that steered the effect stay where they were drawn. And
// separating them: every part stays, as a plain object.
#pragma once

#include "Strings/QvoString.h"

class CDrawlibDoc;

namespace ClearEffect {

// The caption of the clear for the selection ("Clear Effect" when there is
// nothing to clear); true when there is something to clear. The first
// effect in the order blend, extrude, contour, drop shadow, envelope found
// in the selection decides.
bool Query(CDrawlibDoc& document, QvoString& caption);
// Clears every selected link group of that effect as one undo step; the
// controls are selected after. False when there was nothing to clear.
bool Clear(CDrawlibDoc& document);

// Separating what the selection links: when every selected object is
// paragraph text, the selected frames are unlinked from the frames before
// and after them (each keeps the text it shows); otherwise every selected
// link group gives all its parts back to its parent, where they were drawn
// and no longer locked by the effect, and the parts are selected. One step;
// false when there is nothing to separate.
bool CanSeparateLinks(CDrawlibDoc& document);
bool SeparateLinks(CDrawlibDoc& document);

}  // namespace ClearEffect
