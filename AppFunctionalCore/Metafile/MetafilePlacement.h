// Pasted metafiles become objects on the active layer: one group of what
// the metafile draws (a lone object unwrapped), selected, as one undoable
// paste that the document's colour check may still cancel.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Clipboard/QvoClip.h"
#include "DocEngine/MetafilePlayer.h"
#include "DocEngine/WNodeHandle.h"
#include "Tools/ObjectGeometry.h"

class CDrawlibDoc;

// The document's check of the colours of objects it gains; false when the
// user cancels. Without one set every paste passes.
using AddedObjectsColourCheck = std::function<bool(CDrawlibDoc*, const std::vector<WNodeHandle>&)>;
void SetAddedObjectsColourCheck(AddedObjectsColourCheck check);

// The placed object or group, or null when nothing was placed (a layer that
// takes no objects, a metafile that draws nothing or is damaged, a cancelled
// colour check: then nothing of it stays, in the drawing or the undo list).
// An enhanced metafile is placed where its frame says (hundredths of a
// millimetre times 100), whatever `rect`; a Windows metafile's window into
// `rect`, or the square of six inches about the origin without one; with `centre` the result is moved
// so that its box is centred there, in the same step.
WNodeHandle PlaceMetafileImport(CDrawlibDoc* document, const QvoClip::Bytes& metafile, const MetafileRect* rect,
                                bool enhanced, const std::optional<DocumentPoint>& centre = std::nullopt);

// The rectangle an enhanced metafile is played into: its frame times 100.
std::optional<MetafileRect> EnhancedMetafilePlacement(const QvoClip::Bytes& metafile);
