// Objects shown, hidden or renamed by name rather than through the
// selection, as undo steps. Each is one step that undo gives back exactly;
// nodes that are no objects of the document are passed over, and a call
// that would change nothing logs nothing.
#pragma once

#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;

// The longest object name, in characters: a name is kept in a field of
// 8192 bytes of UTF-16 with its terminator.
inline constexpr std::size_t kMaxObjectNameLength = 4095;

// True when a step was logged.
bool LogShowObject(CDrawlibDoc* document, const std::vector<WNodeHandle>& objects);
bool LogHideObject(CDrawlibDoc* document, const std::vector<WNodeHandle>& objects);
// False for a node that is no object, or a name longer than
// kMaxObjectNameLength UTF-16 units (refused whole, never cut); true
// without a step for the name the object has.
bool LogObjectRename(CDrawlibDoc* document, const WNodeHandle& object, const QvoString& name);
