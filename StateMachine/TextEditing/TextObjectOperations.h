// What the text commands, the editing procedure and the text states share
// about whole text objects: how a handle's stretch of a text is read from
// the modifier keys, the stretch itself, the font a text shows, and
// whether a document holds any text.
#pragma once

#include <optional>

#include "DocEngine/DrawText.h"
#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;

// How a stretch by `handle` (1 to 4 the handles that change one axis of a
// text's characters) with `factor` applies: the mode (0 to 5) the keys
// choose, the factors on the two axes and the point it keeps.
struct TextDistortReference {
    int mode = 2;
    double sx = 1, sy = 1;
    double rx = 0, ry = 0;
};
// Without keys or with both, mode 4 or 5; Shift alone 1 or 2; Ctrl alone 0
// or 3: the first of each pair for the handles 3 and 4 (or, with
// `otherAxis`, for the others). For paragraph text the factor goes to one
// axis by the same pairs. The reference is the text's placement, rounded.
TextDistortReference TextDistortReferenceFor(const WNodeHandle& node, int handle, double factor, bool otherAxis,
                                             bool shift, bool ctrl);
// The same with the keys as they are held now.
TextDistortReference GetTextDistortReference(const WNodeHandle& node, int handle, double factor, bool otherAxis);

// Stretches the text by a spacing kind (`handle` 1 line, 2 paragraph, 3
// letter, 4 word spacing) as one text-edit step: the mode the keys choose
// says what changes: letter (4) or word (1) spacing so that the lines grow
// by `factor`, line spacing (5) by `factor`, the space after paragraphs (2)
// so that the text grows by `factor`, or with Ctrl (0, 3) the characters'
// size. A paragraph frame also takes the factors' sizes as its new size,
// its top-left corner staying. 0 when nothing changed (no text, factor 1, another handle, or
// no step could be made), else 1.
int StretchTextObject(CDrawlibDoc& document, const WNodeHandle& node, int handle, double factor, bool otherAxis);

// The attributes the text shows: at the caret for the text edited on the
// canvas, else those of its first character. Empty for anything but text.
std::optional<CharAttributes> GetTextFontInfo(CDrawlibDoc& document, const WNodeHandle& node);
// The first artistic or paragraph text of the document in tree order; null when none.
WNodeHandle DocumentHasTextObjects(CDrawlibDoc& document);
