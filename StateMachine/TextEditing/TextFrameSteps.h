// Undoable steps on paragraph frames and the shapes text lives in: linking
// one frame to the next, the columns of a frame, paragraph text inside a
// closed shape and artistic text on a path. Each is one step of the
// document's undo list; a refused step logs nothing.
#pragma once

#include <optional>
#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "DocEngine/DrawTypes.h"
#include "Tools/ObjectGeometry.h"

class CDrawlibDoc;

// A new, empty text on the layer, selected alone: paragraph text fills
// the box, artistic text starts at its bottom-left corner.
WNodeHandle CreateNewText(CDrawlibDoc& document, const WNodeHandle& layer, ObjectType type, const DocumentRect& box);
// Makes `after` the frame that follows `before`. Refused unless both are
// paragraph text of the document, `before` has no frame after it, `after`
// none before it, and `after` is not already in `before`'s chain.
bool LogLinkTextFrames(CDrawlibDoc& document, const WNodeHandle& before, const WNodeHandle& after);
// Sets the frame's columns (at least 1) and the gutter between them (not
// negative, and leaving every column a width); false when nothing changes.
bool LogTextFrameColumns(CDrawlibDoc& document, const WNodeHandle& frame, int columns, double gutter);
// The same for several paragraph frames as one step (other objects are
// passed over); without columns or a gutter each frame keeps its own (a
// gutter alone is kept for frames of one column too). Nothing changes when
// a gutter leaves one of them no column width.
bool LogTextFramesColumns(CDrawlibDoc& document, const std::vector<WNodeHandle>& frames, std::optional<int> columns,
                          std::optional<double> gutter);
// A new, empty paragraph text filling the closed shape's box, on the
// shape's layer and naming the shape as the one it lies in; selected.
WNodeHandle CreateTextInsideShape(CDrawlibDoc& document, const WNodeHandle& shape);
// A new, empty artistic text on the path, starting at the outline point
// nearest to `near` (its distance along the path's subpath is the text's
// offset); selected. Null when the path has no outline.
WNodeHandle CreateTextOnPath(CDrawlibDoc& document, const WNodeHandle& path, DocumentPoint near);
