// Which pages a master layer shows on: all of them, the even-numbered or
// the odd-numbered ones (MasterLayerPages).
#pragma once

#include "DocEngine/WNodeHandle.h"

class CDrawModel;

// Whether the node, a layer of the master page, shows on page `pageIndex`
// (1 to the page count); true for every other node.
bool IsShownOnPage(const CDrawModel& model, const WNodeHandle& node, int pageIndex);
