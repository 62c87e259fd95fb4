/*
 * Turns a caller's drawing callback into a one-page PDF, written straight to the settings' file or
 * to a temporary file that goes to the print queue. Both routes share DrawPage, which sets up the
 * coordinates before it calls the renderer.
 */
#include "Print/RenderedPagePrint.h"

#include <cairo-pdf.h>

#include "DocEngine/TmpFiles.h"
#include "Math/Units.h"
#include "Print/PrintOutput.h"

namespace {

// PDF surfaces are sized in points; at 254000 units to the inch, one point is about 3527.8 units.
constexpr double kUnitsPerPoint = DocUnits::FromPoints(1);

bool Fail(QvoString* error, const QvoString& why) {
    if (error) *error = why;
    return false;
}

bool DrawPage(const QvoString& path, double width, double height, const PrintPageRenderer& renderer, QvoString* error) {
    cairo_surface_t* surface =
        cairo_pdf_surface_create(path.ToUtf8().c_str(), width / kUnitsPerPoint, height / kUnitsPerPoint);
    // cairo hands back a surface in an error state rather than null, so it is destroyed on this
    // path too.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return Fail(error, L"the file \"" + path + L"\" cannot be written");
    }
    cairo_t* cr = cairo_create(surface);
    // Internal units, the origin at the page's centre, y up.
    cairo_scale(cr, 1 / kUnitsPerPoint, -1 / kUnitsPerPoint);
    // The axes are already scaled and flipped here, hence the negative y: (0, 0) lands mid-page
    // and y = height / 2 on the top edge.
    cairo_translate(cr, width / 2, -height / 2);
    PrintPageContext context{cr, width, height, false};
    if (renderer) renderer(context);
    cairo_show_page(cr);
    cairo_destroy(cr);
    // Finishing writes out the rest of the PDF, so the status is read after it, and before the
    // surface is destroyed.
    cairo_surface_finish(surface);
    const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written || Fail(error, L"the file \"" + path + L"\" cannot be written");
}

}  // namespace

bool WriteRenderedPage(const PrintSettingsRecord& settings, double width, double height,
                       const PrintPageRenderer& renderer, QvoString* error) {
    // Written as negations so that NaN is refused along with zero and negative sizes.
    if (!(width > 0) || !(height > 0)) return Fail(error, L"no page size");
    if (settings.PrintsToFile()) {
        if (settings.file.IsEmpty()) return Fail(error, L"no file to print to");
        return DrawPage(settings.file, width, height, renderer, error);
    }
    const QvoString spool = TMPCreateTmpFile(L".pdf");
    if (spool.IsEmpty()) return Fail(error, TMPGetErrorText());
    // A failed drawing is not queued, but the temporary file is deleted either way.
    const bool queued = DrawPage(spool, width, height, renderer, error) && QueuePrintFile(settings, spool, error);
    TMPDeleteTmpFile(spool);
    return queued;
}
