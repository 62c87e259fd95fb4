// What the on-canvas text editing session answers to the rest of the
// program. Text is not edited on screen in this build (there is no text
// engine yet), so no document has a frame being edited.
#pragma once

#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;

// True while the document edits text on screen (in `frame`, when given).
bool IsCurrentEditTextFrame(const CDrawlibDoc* document, const WNodeHandle* frame = nullptr);
// The frame being edited on screen; null when none.
WNodeHandle GetCurrentEditTextFrame(const CDrawlibDoc* document);
