// Writing a document in a foreign format: PNG and JPEG (one page) and PDF
// (one PDF page per document page), drawn through the engine's renderer.
// A page exports its page's area at its own size (pages of different sizes
// give PDF pages of different sizes), empty or not; a selection-only export
// draws the selection's box. The file is written to a temporary file beside
// the target and renamed over it, so a failed export leaves any previous
// file intact.
#pragma once

#include <vector>

#include "Math/Units.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;

struct DecodedBitmap;

struct FilterExportOptions {
    int filterId = 0;  // 0: from the path's extension
    // The pages to write (1-based); empty: the active page for bitmaps,
    // every page for multi-page formats.
    std::vector<int> pages;
    bool selectionOnly = false;
    bool alpha = false;         // bitmaps: transparent background (PNG)
    // Bitmaps: device pixels per document unit (the screen's by default).
    double pixelsPerUnit = DocUnits::ToScreenPixels(1.0);
    int jpegQuality = 90;
    // The image an editor hand-off writes as it is (no drawing, no matrix).
    const DecodedBitmap* image = nullptr;
    // PDF: the file's document information; empty values are left out.
    struct PdfMetadata {
        QvoString title, author, subject, keywords, creator;
    } pdfMetadata;
};

struct FilterExportResult {
    int status = 0;  // WIOResult
    QvoString error;
    int pagesWritten = 0;
    bool ok() const { return status == 0; }
};

// The area to export: the bounds of the page's shown objects (or of the
// selection); false when there is nothing to export there.
struct ExportArea {
    double left = 0, top = 0, right = 0, bottom = 0;  // document units, top > bottom
};
bool FLTComputeExportArea(CDrawlibDoc* document, int page, bool selectionOnly, ExportArea& area);
// True when the document has anything a foreign format could show.
bool FLTAnythingToExport(CDrawlibDoc* document, bool selectionOnly);

// Draws the page's printable drawing in the area over a white page (or a
// transparent one with `alpha`) at the scale; false with the reason.
struct DecodedBitmap;
bool FLTRenderPage(CDrawlibDoc* document, int page, const ExportArea& area, double pixelsPerUnit, bool alpha,
                   DecodedBitmap& out, QvoString* error = nullptr);

FilterExportResult FLTExportFile(CDrawlibDoc* document, const QvoString& path, const FilterExportOptions& options);
