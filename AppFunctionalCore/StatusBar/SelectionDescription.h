// Status-bar category 4: a short description of the selection (the first
// selected object's kind) or, with nothing selected, of the snapping modes
// that are on.
#pragma once

#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"

class WQZDoc;

// The snapping modes the description names when nothing is selected.
struct SnappingModes {
    bool grid = false, objects = false, guidelines = false;
};

// The kind of an object in a word or two ("Rectangle", "Group", "Star");
// empty for kinds without one.
QvoString KindDescription(const WNodeHandle& node);

// Writes the description into `buffer` (at most `capacity` characters with
// the terminating zero; a longer text is cut); writes nothing when there is
// no text or no room. Answers the characters written.
int GetSelectionDescription(WQZDoc* document, const SnappingModes& snapping, wchar_t* buffer, int capacity);
// The description of the document's selection into category 4 (emptied when there is none).
void ShowSelectionDescriptionStatus(WQZDoc* document, const SnappingModes& snapping = SnappingModes());
