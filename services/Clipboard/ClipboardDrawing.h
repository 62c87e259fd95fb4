// The drawing data this program puts on the clipboard: a clone of the
// copied objects, written by the engine's native writer into memory, so the
// clipboard keeps them even when their document changes or closes.
#pragma once

#include <vector>

#include "DocEngine/DrawModel.h"

// The objects as a native container; false when they could not be written.
bool WriteClipboardDrawing(const CDrawModel& from, const std::vector<WNodeHandle>& objects,
                           std::vector<unsigned char>& bytes);
// The objects a clipboard drawing holds, bottom first.
std::vector<WNodeHandle> ClipboardDrawingObjects(const CDrawModel& drawing);
