#include "Filter/PdfPageDrawing.h"

#include "DocEngine/DrawRenderer.h"

void DrawPageArea(cairo_t* cr, const CDrawModel& model, const WNodeHandle& page, const ExportArea& area, double scale,
                  bool whitePage) {
    cairo_save(cr);
    if (whitePage) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
    cairo_rectangle(cr, 0, 0, (area.right - area.left) * scale, (area.top - area.bottom) * scale);
    cairo_clip(cr);
    // Document units, y up, onto the target, y down.
    cairo_scale(cr, scale, -scale);
    cairo_translate(cr, -area.left, -area.top);
    RenderOptions options;
    options.includeNonPrintables = false;
    DrawRenderer(model, options).DrawPage(cr, page);
    cairo_restore(cr);
}
