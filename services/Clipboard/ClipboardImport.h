// Clipboard data that only an import filter understands: written to a
// temporary file, imported into the document through the filter, and the
// file deleted again.
#pragma once

#include <fstream>
#include <optional>
#include <vector>

#include "Clipboard/QvoClip.h"
#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;

// The objects one clipboard import made.
struct ClipboardImportResult {
    int filterId = 0;
    std::vector<WNodeHandle> nodes;
};
using ClipboardImport = std::optional<ClipboardImportResult>;

// Filter of the sibling technical-illustration application's drawing data.
inline constexpr int kTechnicalDrawingClipFilter = 1339;

// Storage media of the sibling bitmap editor's data.
inline constexpr unsigned kTymedHGlobal = 1;
inline constexpr unsigned kTymedIStorage = 8;
struct ClipboardStorageMedium {
    unsigned tymed = kTymedHGlobal;
    std::optional<QvoClip::Bytes> memory;          // TYMED_HGLOBAL: the block (none: it cannot be locked)
    std::optional<QvoClip::Bytes> contentStream;   // TYMED_ISTORAGE: the storage's content stream
};

// The technical-illustration data (VintrelJVQ) through filter 1339.
ClipboardImport ImportClipboardDataThroughFilter(CDrawlibDoc* document, const QvoClip::Bytes* block);
// A bitmap format (Bitmap, DSPBitmap, DIB, PNG, TIFF) through its filter.
// Shows an error when no temporary file could be written.
ClipboardImport ImportClipboardBitmap(CDrawlibDoc* document, UINT format, const QvoClip::Bytes* block);
// The sibling bitmap editor's data (MavikBRIMSEL), filter detected.
ClipboardImport ImportBrimselClipboardMedium(CDrawlibDoc* document, const ClipboardStorageMedium& medium);
// Imports the temporary file and deletes it. A filter below 1 is detected
// from the file's header.
ClipboardImport ImportClipboardFileThroughFilter(CDrawlibDoc* document, const QvoString& path, int filterId);
// Writes the whole block and closes the stream; false when the block is
// missing or the write fails.
bool WriteGlobalMemoryToStream(std::ofstream& stream, const QvoClip::Bytes* block);

// A packed bitmap (header, colour table, pixels) as the bytes of a bitmap
// file; empty when the header is too short.
QvoClip::Bytes DIBtoBitmapFile(const QvoClip::Bytes& packed);
