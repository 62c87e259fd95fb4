// Importing a file into a document: bitmaps (PNG, JPEG) become one bitmap
// object each, a native drawing brings the objects of its pages. The new
// objects go to the document's active layer in one undoable transaction and
// end up selected; a refused file changes nothing.
#pragma once

#include <optional>
#include <vector>

#include "Math/Units.h"
#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;

struct FilterImportOptions {
    int filterId = 0;  // 0: sensed from the content, else from the extension
    // Where the imported content's top-left corner goes (document
    // coordinates, y up); none: the document origin.
    std::optional<double> x, y;
    // Document units per bitmap pixel (a screen pixel's by default).
    double unitsPerPixel = DocUnits::FromScreenPixels(1.0);
    QvoString transactionName = L"Import";
};

struct FilterImportResult {
    int status = 0;  // WIOResult: WIO_OK, WIO_FILE_NOT_FOUND, WIO_READ_ERROR, WIO_FORMAT_UNSUPPORTED...
    int filterId = 0;
    std::vector<WNodeHandle> nodes;  // the objects made, bottom first
    QvoString error;                 // why nothing was imported
    bool ok() const { return status == 0; }
};

FilterImportResult FLTImportFile(CDrawlibDoc* document, const QvoString& path,
                                 const FilterImportOptions& options = {});
// The same for an image held in memory (clipboard or dropped data).
FilterImportResult FLTImportBitmapBytes(CDrawlibDoc* document, const unsigned char* bytes, size_t size,
                                        const FilterImportOptions& options = {});
