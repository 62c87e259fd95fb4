// Opening and closing edit-contents levels of containers (at most six
// nested, DocEngine/EditContents.h). Each opened or closed level is one
// undo step; a refusal changes nothing.
#pragma once

#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;
class CDrawModel;

namespace EditContentsLevels {

// The container that one to four selected objects name: a single selected
// container, or the innermost container holding all of two to four.
WNodeHandle SelectedContainer(const CDrawModel& model);
// Opens a level on the selected container; false when none opened (six
// open already, a selection that names no container).
bool StartEditContents(CDrawlibDoc& document);
// Closes the innermost level and selects its container; false when none is open.
bool FinishEditContents(CDrawlibDoc& document);
// Closes every level, innermost first; true when none is left open.
bool FinishAllEditContents(CDrawlibDoc& document);

}  // namespace EditContentsLevels
