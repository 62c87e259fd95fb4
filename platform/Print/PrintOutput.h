// The output of a print: the pages drawn on PDF pages through the export's
// renderer, written to the chosen file or handed to a print queue through
// "lp" (started with an argument vector, never through a shell).
#pragma once

#include "Filter/FilterExport.h"
#include "Print/PrnDocument.h"

class CDrawlibDoc;

// True when every copy was written or queued; `error` takes the reason.
// Each page is a PDF page of its own paper size, carrying the metadata given.
bool WritePrintOutput(CDrawlibDoc* document, const PrintSettingsRecord& settings, QvoString* error = nullptr,
                      const FilterExportOptions::PdfMetadata* metadata = nullptr);
// Hands a written PDF file to the settings' print queue ("lp").
bool QueuePrintFile(const PrintSettingsRecord& settings, const QvoString& file, QvoString* error = nullptr);
