// Converting one selected text between artistic text (lines set from a
// point) and paragraph text (lines set in a frame), as one undo step. The
// characters, their attributes and the paragraphs stay; the lines stay
// where they were drawn, except that a paragraph's wrapped lines become one
// line each paragraph.
#pragma once

#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;

// The one selected text that can be converted; null when there is none:
// while text is edited on screen, for a link control, a frame linked to
// others, web text, or text on a path or inside a shape (converting would
// take it off the path or out of the shape), and for text without characters.
WNodeHandle ConvertibleText(CDrawlibDoc& document);
// True when the text was converted (one step "Convert Text"); it stays selected.
bool ConvertSelectedText(CDrawlibDoc& document);
