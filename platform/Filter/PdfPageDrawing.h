// Draws an area of a page's drawing onto a cairo context through the
// engine's renderer, as exports show it: over a white page (or nothing),
// printable objects only, no guidelines. PNG and JPEG exports draw onto an
// image, PDF exports onto a PDF page.
#pragma once

#include <cairo.h>

#include "DocEngine/DrawModel.h"
#include "Filter/FilterExport.h"

// `area` (document units, y up) maps onto the context's user space from its
// origin at `scale` target units per document unit, y down.
void DrawPageArea(cairo_t* cr, const CDrawModel& model, const WNodeHandle& page, const ExportArea& area, double scale,
                  bool whitePage = true);
