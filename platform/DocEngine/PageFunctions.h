// The engine's page and layer functions over a document's drawing.
#pragma once

#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;

#include "DocEngine/DrawTypes.h"

// Page numbers with a meaning of their own.
inline constexpr int kPageCurrent = -1;
inline constexpr int kPageDesktop = -7;  // the master page, whose layers show on every page

// Page `index` (1 to the page count; 0 and kPageDesktop the master page;
// kPageCurrent the active page).
WNodeHandle PAGE_GetNode(CDrawlibDoc* document, int index);
int PAGE_GetNumPages(CDrawlibDoc* document);
WNodeHandle PAGE_GetCurrentPage(CDrawlibDoc* document);
// The number of the page that holds the node (0 the master page; -1 when
// the node is not in the document).
int PAGE_GetPageNums(CDrawlibDoc* document, const WNodeHandle& node);
// The size and orientation of the page that holds the node (the document's
// default for nodes off the pages).
PageProperties PAGE_GetPaperSize(CDrawlibDoc* document, const WNodeHandle& node);
// 1 portrait, 2 landscape.
int PAGE_GetPaperOrientation(CDrawlibDoc* document, const WNodeHandle& node);
// A new page after `previous` (null: after the last); inside the open
// transaction, or as a transaction of its own. Null at the most pages.
WNodeHandle PAGE_CreateNode(CDrawlibDoc* document, const WNodeHandle& previous, int flags, bool notify);

WNodeHandle GetActiveLayer(CDrawlibDoc* document);
// The top layer of the active page.
WNodeHandle GetTopLayer(CDrawlibDoc* document);
// The bottom object of a layer or group.
WNodeHandle FirstDisplayChild(const WNodeHandle& node);
