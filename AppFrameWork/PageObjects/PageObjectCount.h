// The number of objects on one page of a document: every object of its
// layers, the objects inside groups, effects and symbols counted with them.
#pragma once

class CDrawlibDoc;

// Page from 1; 0 for a page that does not exist. With `selectedOnly` only
// the selected objects and those inside a selected one count, and only on
// the active page (0 for any other).
int CountObjectsOnPage(const CDrawlibDoc* document, int page, bool selectedOnly);
