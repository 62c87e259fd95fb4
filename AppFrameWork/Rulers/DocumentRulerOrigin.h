// The ruler origin of a document (document coordinates, y up): where the
// rulers count from. Kept per document for the session.
#pragma once

#include "ToolBase/IDrawViewComponent.h"

class CDrawlibDoc;

namespace QZRulers {

DocumentPoint GetRulerOrigin(const CDrawlibDoc* document);
void SetRulerOrigin(const CDrawlibDoc* document, DocumentPoint origin);
// Whether moving the origin changes what the view shows (it does not: the
// grid keeps its own origin).
bool RulerOriginAffectsDisplay(const CDrawlibDoc* document);

}  // namespace QZRulers
