// The drawing kept in a compound-file storage: the native document in the
// data stream, or a native document file in one of the older streams, and
// the extents stream beside it. A refused read leaves the document as it was.
#pragma once

#include <optional>

#include "Ole/CompoundStorage.h"
#include "Ole/EmbeddedStreams.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;

// Reads the storage's data stream (the old data stream's name is moved
// first); WIO_OK when read, WIO_FORMAT_UNSUPPORTED without the stream,
// WIO_READ_ERROR for damaged data.
int WIOReadTuzmarOLE2Storage(CDrawlibDoc* document, CompoundStorage::Storage& storage);
// Writes the document's drawing into the storage's data stream.
int WIOWriteTuzmarOLE2Storage(CDrawlibDoc* document, CompoundStorage::Storage& storage);
// The data stream, else the first older document stream; 1 when a drawing
// was read. `converted` tells a drawing converted from a foreign format (no
// such import runs here: it stays false).
int ReadEmbeddedDocStreams(CDrawlibDoc* document, CompoundStorage::Storage& storage, bool& converted);

// A compound file opened as a drawing: its drawing and, when stored, its
// extents. WIO_OK when read; the reason in WIOGetLastErrorText otherwise.
int WIOReadTuzmarCompoundFile(CDrawlibDoc* document, const QvoString& path,
                              std::optional<EmbeddedStreams::Extents>* extents = nullptr);
// Writes the drawing and its extents as a compound file, atomically.
int WIOSaveTuzmarCompoundFile(CDrawlibDoc* document, const QvoString& path, const EmbeddedStreams::Extents& extents);
