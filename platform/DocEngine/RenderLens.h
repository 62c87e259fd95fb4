// Drawing a lens: what lies beneath an object, as the renderer has drawn it
// so far on a pixel surface, redrawn inside the object's path through the
// lens. Tint lenses change the colours, magnify lenses enlarge about the
// view point (the lens's centre without one), fish-eyes bend what lies
// beneath about the lens's centre; these need a pixel target, so PDF
// draws them as plain objects. A wireframe lens draws the objects beneath
// again (the renderer's DrawWireframeBeneath), on any target.
#pragma once

#include <cairo.h>

#include "Colour/ColorConverter.h"
#include "DocEngine/EffectRecords.h"

// Whether the lens is drawn as a lens onto the context's target.
bool LensDrawnOn(cairo_t* cr, const KBN_LENS& lens);
// The current path of `cr` (device coordinates, identity matrix) is the
// lens's outline; `box` its device box; `viewpoint` the view point on the
// device. The path is used up.
void DrawLens(cairo_t* cr, const KBN_LENS& lens, const ColorConverter& colours, double x0, double y0, double x1,
              double y1, double viewpointX, double viewpointY);
