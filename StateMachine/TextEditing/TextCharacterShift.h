// Moving selected characters of the text edited on the canvas off their
// places in the line, without moving the characters around them.
#pragma once

#include <cstdint>

class CDrawlibDoc;

// True when the document edits no text on the canvas or its selection is a caret.
bool IsCharacterSelectionEmpty(const CDrawlibDoc& document);
// Adds the offset (document units; y upwards) to the shifts of the selected
// characters, as one text-edit step. False when there is no character
// selection or nothing changed.
bool ShiftSelectedTextCharacters(CDrawlibDoc& document, double dx, double dy);
// A nudge command (ToolDrawState's codes) applied to the selected characters;
// false when `code` is no nudge or nothing moved.
bool NudgeSelectedTextCharacters(CDrawlibDoc& document, uint32_t code);
