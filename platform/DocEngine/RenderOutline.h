// The renderer's outlines: width, colour, dashes (in widths), caps, joins,
// miter limit, the width scaled by the object's matrix or not, and
// arrowheads placed at the open ends along the end tangents.
#pragma once

#include <cairo.h>

#include "Colour/ColorConverter.h"
#include "DocEngine/RenderPath.h"

// Strokes the path (document coordinates) with the outline of an object
// whose matrix onto the page is `world`; `toDevice` maps document units onto
// the device. With `hairlineWhenThin`, an outline thinner than a device
// pixel is drawn one pixel wide on pixel centres. `pathPlaced`: the
// context's current path is the path already (it is used when it can be);
// `fitsGuard`: as for PlacePath.
// The context's matrix is left as the stroke needed it.
void StrokeOutline(cairo_t* cr, const ShapePath& path, const Outline& outline, const MATRIX& world,
                   const cairo_matrix_t& toDevice, const ColorConverter& colours, bool hairlineWhenThin = false,
                   bool pathPlaced = false, bool fitsGuard = false);
