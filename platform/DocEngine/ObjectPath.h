// The outline of an object as a path: what the renderer fills and strokes,
// and what bounds and hit tests measure, so the three always agree.
#pragma once

#include "Curves/Path.h"
#include "DocEngine/DrawTypes.h"

// The object's path in its own coordinates (before its matrix). Empty for
// kinds without an outline of their own (groups, guidelines, structural
// nodes). Text is its frame (paragraph text) or the box it was given.
Curves::Path ObjectLocalPath(const NodeData& data);
// The same, for an object drawn under `world`: corners that do not scale
// with the rectangle are sized for the page.
Curves::Path ObjectLocalPath(const NodeData& data, const MATRIX& world);

// The object's path under `world` (its own matrix and every matrix above
// it). Corners that do not scale with the rectangle keep their radius
// through a stretch.
Curves::Path ObjectWorldPath(const NodeData& data, const MATRIX& world);

// A curve's nodes as a path: control nodes come in pairs before a curve
// node; a curve node without its two controls is drawn as a line.
Curves::Path PathFromNodes(const CurvePath& nodes);
// The inverse: a path as a curve's nodes (empty subpaths dropped).
CurvePath NodesFromPath(const Curves::Path& path);

// The matrix as the geometry layers take it.
std::array<double, 6> AffineOf(const MATRIX& m);
