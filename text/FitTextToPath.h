// Fitting artistic text to a path: with a text and an object with an
// outline selected, the text follows the object's outline from its start,
// as one undo step. Paragraph text is not fitted: a paragraph text that
// names a shape lies inside it, so an open curve has no place to go there.
#pragma once

#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;

struct TextAndPath {
    WNodeHandle text, path;
};
// The two selected objects when they are artistic text with a printable
// character that is no clone, and an object with an outline of its own
// (curve, rectangle, ellipse, polygon); nulls otherwise.
TextAndPath SelectedTextAndPath(CDrawlibDoc& document);
// True when the text was fitted (one step "Fit Text To Path"); refitting it
// to the path it follows already changes nothing.
bool FitSelectedTextToPath(CDrawlibDoc& document);
