// Drawing a lens: what lies beneath an object redrawn inside the object's
// path through the lens. Tint lenses change the colours, magnify lenses
// enlarge about the view point (the lens's centre without one), fish-eyes
// bend what lies beneath about the lens's centre. On a pixel target the
// lens reads back what the renderer has drawn so far; on any other target
// (PDF, a recording) the objects beneath are drawn again into an image, at
// the target's fallback resolution and at most 4096 pixels a side, the
// lens runs over that image and the image is painted inside the lens. A
// tint lens without its face takes the image's way on every target, so
// that it leaves the blank page as it is. A wireframe lens draws the
// objects beneath again (the renderer's DrawWireframeBeneath), on any
// target. A transparency lens is no lens over what lies beneath: its
// object's fill is drawn see-through by its rate, in percent.
#pragma once

#include <cairo.h>

#include <functional>

#include "Colour/ColorConverter.h"
#include "DocEngine/EffectRecords.h"

// Whether the lens is drawn as a lens over what lies beneath (else its
// object is drawn as a plain one).
bool IsDrawnAsLens(const KBN_LENS& lens);
// Draws, onto the context it is given, the objects beneath the lens; the
// context's matrix maps the device onto its target when called.
using DrawBeneath = std::function<void(cairo_t* image)>;
// Tint, magnify and fish-eye lenses. The current path of `cr` (device
// coordinates, identity matrix) is the lens's outline; `box` its device
// box; `viewpoint` the view point on the device. The path is used up.
void DrawLens(cairo_t* cr, const KBN_LENS& lens, const ColorConverter& colours, double x0, double y0, double x1,
              double y1, double viewpointX, double viewpointY, const DrawBeneath& drawBeneath);
// The opacity a transparency lens leaves its object's fill: a rate of 0 to
// 100 percent see-through.
double TransparencyLensOpacity(const KBN_LENS& lens);
