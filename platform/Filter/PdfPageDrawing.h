// Draws a page's objects as vectors on a cairo context (the PDF export):
// the same objects, colours and stacking as the engine's normal display.
#pragma once

#include <cairo.h>

#include "DocEngine/DrawModel.h"
#include "Filter/FilterExport.h"

// `area` (document units, y up) maps onto the context's user space from its
// origin at `pointsPerUnit`, y down.
void DrawPageVectors(cairo_t* cr, const CDrawModel& model, const WNodeHandle& page, const ExportArea& area,
                     double pointsPerUnit);
