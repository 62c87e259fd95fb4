// A new arrowhead of the document from the first selected object's shape.
#pragma once

class CDrawlibDoc;

// Added at once with `addDirectly`, else after the "CreateArrowhead" dialog
// is confirmed. The new arrowhead's number (1 for the first), or -1 when
// nothing was added: no selection, a first object without a shape of its own
// (groups, guidelines, texts, bitmaps), a refused dialog or a failed step.
int CreateArrowheadFromSelection(CDrawlibDoc* document, bool addDirectly);
