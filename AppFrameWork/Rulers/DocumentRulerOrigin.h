// The ruler origin of a document (document coordinates, y up): where the
// rulers count from. One the user set is kept per document for the session;
// until then, and after a reset, it is the active page's lower-left corner.
#pragma once

#include "ToolBase/IDrawViewComponent.h"

class CDrawlibDoc;

namespace QZRulers {

DocumentPoint GetRulerOrigin(const CDrawlibDoc* document);
void SetRulerOrigin(const CDrawlibDoc* document, DocumentPoint origin);
// Back to the active page's corner, which it then follows.
void ResetRulerOrigin(const CDrawlibDoc* document);
// Whether moving the origin changes what the view shows (it does not: the
// grid keeps its own origin).
bool RulerOriginAffectsDisplay(const CDrawlibDoc* document);

}  // namespace QZRulers
