// The current page's orientation as one step of the document.
#pragma once

class CDrawlibDoc;

// Landscape (1) or portrait (0); the size stays as it is.
bool SetPageOrientation(CDrawlibDoc* document, int orientation);
// Turns the page the other way, its sides following (landscape puts the
// longer one across).
bool TogglePageOrientation(CDrawlibDoc* document);
