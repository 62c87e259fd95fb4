// The renderer's fills: uniform colours, fountains (linear and radial as
// cairo gradients, conical and square as cairo meshes), two-colour and
// bitmap patterns as repeated cairo surfaces, hatches as lines, meshes as
// cairo mesh patterns. Vector patterns, textures and PostScript fills have
// no drawing here: they show a plain stand-in colour.
//
// Fountain positions run from 0 to 1: for linear fountains from the start
// side (against the angle) to the end side; for radial and square ones from
// the outside in to the centre; for conical ones counter-clockwise round
// from the angle. The edge pad holds the end colours over that percent of
// the span at each end.
#pragma once

#include <cairo.h>

#include "Colour/ColorConverter.h"
#include "DocEngine/DrawFill.h"
#include "DocEngine/RenderPath.h"

// Fills the context's current path (kept for the outline) with the fill.
// The context's matrix maps the object's coordinates onto the device; `box`
// is the object's box in them, which fountains and patterns span.
void FillCurrentPath(cairo_t* cr, const Fill& fill, const ShapePath::Box& box, const ColorConverter& colours);

// Paints a mesh object's grid of colours (the context's matrix maps the
// object's coordinates onto the device); false when the mesh is malformed.
bool PaintMesh(cairo_t* cr, const MeshFill& mesh, const ColorConverter& colours);

// The source colour, 0xRRGGBB.
void SetSourceRgb(cairo_t* cr, std::uint32_t rgb, double alpha = 1);
