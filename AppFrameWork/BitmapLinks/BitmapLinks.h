// Questions about bitmaps linked to outside files.
#pragma once

#include <optional>
#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"

class WQZDoc;

// The file the single selected bitmap is linked to; none when the selection
// is not exactly one linked bitmap.
std::optional<QvoString> EXBMGetExternalFilename(WQZDoc* document);
// Whether exactly one object is selected in the active document and it is a
// linked bitmap.
bool IsSingleSelectedExternalBitmap();
// The linked bitmaps the user could select, in walking order: on the
// selectable layers of the active page from the top (only the active layer
// unless the document edits across layers), groups entered. Selects nothing.
std::vector<WNodeHandle> CollectLinkedBitmaps(WQZDoc* document);
