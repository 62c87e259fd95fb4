// How a layer appears, as undo steps: its display colour, whether views
// draw its objects in that colour, and the pages a master layer shows on.
// Each is one step that undo gives back exactly; each answers false
// (logging nothing) for a node that is no layer of the document, and true
// without a step when nothing would change.
#pragma once

#include <cstdint>

#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;

// The layer's display colour, 0xRRGGBB.
bool LogLayerDisplayColor(CDrawlibDoc* document, const WNodeHandle& layer, std::uint32_t rgb);
// Whether views draw the layer's objects in its display colour.
bool LogLayerColorOverride(CDrawlibDoc* document, const WNodeHandle& layer, bool on);
// Makes the layer a master layer showing on `pages` (MasterLayerPages): a
// master layer takes the new pages; an ordinary layer is replaced by a new
// master layer on top of the master page, with its name, states, colours
// and objects. Special layers (guides, grid, desktop) and other values of
// `pages` are refused.
bool LogMasterLayerVisibilityTransaction(CDrawlibDoc* document, const WNodeHandle& layer, int pages);
