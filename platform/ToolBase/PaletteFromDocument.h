// The colours a new palette takes from a document: the uniform fill and
// outline colours of its objects, or of the selected objects (and what they
// group), each colour once, in drawing order.
#pragma once

#include <vector>

#include "Colour/ColorSpec.h"

class CDrawlibDoc;

std::vector<CLR_COLORSPEC> DRWOSPCreateNewPaletteFrom(const CDrawlibDoc* document, bool selectedObjects);
