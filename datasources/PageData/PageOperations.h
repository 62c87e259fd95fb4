// Page operations of a document made of several steps in one: turning the
// current page, copying a page to another place.
#pragma once

class CDrawlibDoc;

// The pages shown together with the active one: low 16 bits the left-hand
// page, high 16 bits the right-hand one, 0 where the spread has none.
// Without facing pages a page is the left-hand one of its own; with them
// pages pair up from the first, which stands alone on the right unless
// facing pages start on the left.
int CurrentSpread(CDrawlibDoc* document);
inline int SpreadLeft(int spread) { return spread & 0xffff; }
inline int SpreadRight(int spread) { return (spread >> 16) & 0xffff; }
// The page of a spread that insertions before it (its left-hand page) or
// after it (its right-hand page) refer to, the other where it has none.
inline int SpreadReferencePage(int spread, bool before) {
    const int first = before ? SpreadLeft(spread) : SpreadRight(spread);
    return first ? first : (before ? SpreadRight(spread) : SpreadLeft(spread));
}

// A rectangle around the page (width and height in internal units) as one
// step, at the back of the active layer and selected: with facing pages
// one around each page of the current spread; with Shift held and objects
// selected, around the selection (not moved back). False when the active
// layer takes no objects.
bool AddPageFrame(CDrawlibDoc* document, int width, int height, bool facing);

// Landscape (1) or portrait (0); the size stays as it is.
bool SetPageOrientation(CDrawlibDoc* document, int orientation);
// Turns the page the other way, its sides following (landscape puts the
// longer one across).
bool TogglePageOrientation(CDrawlibDoc* document);

// Copies page `page` (not the master page) with its layers and objects to
// the place of page `target` (the copy goes before it), as one group of
// steps; facing pages are off while it copies and on again after.
bool CopyPageTo(CDrawlibDoc* document, int page, int target);
