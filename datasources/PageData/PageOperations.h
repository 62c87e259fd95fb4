// Page operations of a document made of several steps in one: turning the
// current page, copying a page to another place.
#pragma once

class CDrawlibDoc;

// Landscape (1) or portrait (0); the size stays as it is.
bool SetPageOrientation(CDrawlibDoc* document, int orientation);
// Turns the page the other way, its sides following (landscape puts the
// longer one across).
bool TogglePageOrientation(CDrawlibDoc* document);

// Copies page `page` (not the master page) with its layers and objects to
// the place of page `target` (the copy goes before it), as one group of
// steps; facing pages are off while it copies and on again after.
bool CopyPageTo(CDrawlibDoc* document, int page, int target);
