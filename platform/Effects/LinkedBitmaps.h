// Effects on an object that is not a bitmap work on a bitmap drawn from it,
// kept in the object's plug-in effect link group: the group draws the
// effect's result and the effects read their source image from it.
#pragma once

#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;

namespace Effects {

// Draws the object into a new bitmap at `dpi` dots per inch and
// puts it into the object's plug-in effect link group, made above the
// object when it has none. Inside the open transaction, or as a step of
// its own. Null for an object that is no live object or draws nothing.
WNodeHandle CreateLinkedBitmap(CDrawlibDoc* document, const WNodeHandle& node, double dpi);

}  // namespace Effects
