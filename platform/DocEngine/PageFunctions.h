// The engine's page and layer functions over a document's drawing.
#pragma once

#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;

// Page `index` (1 to the page count; 0 the master page; -1 the active page).
WNodeHandle PAGE_GetNode(CDrawlibDoc* document, int index);
int PAGE_GetNumPages(CDrawlibDoc* document);
// A new page after `previous` (null: after the last); inside the open
// transaction, or as a transaction of its own. Null at the most pages.
WNodeHandle PAGE_CreateNode(CDrawlibDoc* document, const WNodeHandle& previous, int flags, bool notify);

WNodeHandle GetActiveLayer(CDrawlibDoc* document);
// The top layer of the active page.
WNodeHandle GetTopLayer(CDrawlibDoc* document);
// The bottom object of a layer or group.
WNodeHandle FirstDisplayChild(const WNodeHandle& node);
