// Another program's embedded or linked object pasted: its storage kept as
// an OLE object of the document, drawn from its presentation.
#pragma once

#include <optional>

#include "Clipboard/QvoClip.h"
#include "Tools/ObjectGeometry.h"

class CDrawlibDoc;

// Pastes the data's "Embed Source" (with `link`, its "Link Source" too) as
// one OLE object centred on the point (the origin without one), sized as
// the object descriptor says (an inch square without one), in one paste
// step. False, with nothing changed, when the data hold no storage.
bool PasteOleObject(CDrawlibDoc* document, const QvoClip::DataPtr& holder, bool link,
                    const std::optional<DocumentPoint>& point);
