// The document's arrowheads: the shapes its outlines can end with, kept in
// order on the document (its root's extras), so they are undone with the
// steps that add them and saved with the drawing.
#pragma once

#include <optional>
#include <vector>

#include "Curves/Path.h"
#include "DocEngine/DrawOutline.h"

class CDrawlibDoc;

// How tall a new arrowhead is, in outline widths.
inline constexpr double kArrowheadHeightInWidths = 3;

int ARRGetNumberOfArrowheads(CDrawlibDoc* document);
std::vector<Arrowhead> ARRGetArrowheads(CDrawlibDoc* document);
// An arrowhead of the path's shape: its right end becomes the tip, halfway
// up, and its box is kArrowheadHeightInWidths tall; the line stops at the
// shape's left end. None for a path without extent.
std::optional<Arrowhead> ARRCreateArrowHead(const Curves::Path& path, const QvoString& name);
// Appends the arrowhead as one undoable step; its number (1 for the first),
// or -1 when it could not be logged or has no shape.
int ARRAddArrowhead(CDrawlibDoc* document, const Arrowhead& arrowhead);
