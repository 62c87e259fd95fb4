// Drawing a lens: what lies beneath an object, as the renderer has drawn it
// so far on a pixel surface, redrawn inside the object's path through the
// lens. Tint lenses change the colours, magnify lenses enlarge about the
// view point (the lens's centre without one), fish-eyes bend what lies
// beneath about the lens's centre. Wireframe and transparency lenses, and
// targets that keep no pixels (PDF), are not drawn as lenses.
#pragma once

#include <cairo.h>

#include "Colour/ColorConverter.h"
#include "DocEngine/EffectRecords.h"

// Whether DrawLens draws this lens onto the context's target.
bool LensDrawnOn(cairo_t* cr, const KBN_LENS& lens);
// The current path of `cr` (device coordinates, identity matrix) is the
// lens's outline; `box` its device box; `viewpoint` the view point on the
// device. The path is used up.
void DrawLens(cairo_t* cr, const KBN_LENS& lens, const ColorConverter& colours, double x0, double y0, double x1,
              double y1, double viewpointX, double viewpointY);
