/*
 * Moves a drawing between a document and the streams of a compound storage, and between a document
 * and a compound file on disk. The file functions are built on the storage functions: reading
 * parses the file, looks for a drawing in its streams and then takes the extents, while saving
 * fills a fresh storage and writes it out last. Failures come back as WIO codes, except from
 * ReadEmbeddedDocStreams, which answers 1 or 0.
 */
#include "DocEngine/OleStorageIO.h"

#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/DocFileIO.h"

namespace {

// The new model is built completely before the document is touched, so bytes that cannot be read
// leave the current drawing in place. On success ResetDrawing takes over ownership of the model.
int ReadDocumentBytes(CDrawlibDoc* document, const std::string& bytes) {
    std::unique_ptr<CDrawModel> model = WIOReadDrawingFromBuffer(std::vector<unsigned char>(bytes.begin(), bytes.end()));
    if (!model) return WIO_READ_ERROR;
    document->ResetDrawing(std::move(model));
    return WIO_OK;
}

}  // namespace

int WIOReadTuzmarOLE2Storage(CDrawlibDoc* document, CompoundStorage::Storage& storage) {
    if (!document) return WIOFail(WIO_BAD_ARGUMENT, "no document");
    const std::string* data = EmbeddedStreams::NativeDataStream(storage);
    if (!data) return WIOFail(WIO_FORMAT_UNSUPPORTED, "the storage holds no drawing");
    return ReadDocumentBytes(document, *data);
}

int WIOWriteTuzmarOLE2Storage(CDrawlibDoc* document, CompoundStorage::Storage& storage) {
    if (!document || !document->GetDrawModel()) return WIOFail(WIO_FORMAT_UNSUPPORTED, "the document holds no drawing");
    std::vector<unsigned char> bytes;
    // The drawing is serialised into a local buffer first, so a failed write leaves the storage's
    // data stream as it was.
    const int written = WIOWriteDrawingToBuffer(*document->GetDrawModel(), bytes);
    if (written != WIO_OK) return written;
    storage.streams[EmbeddedStreams::kDataStream].assign(bytes.begin(), bytes.end());
    return WIO_OK;
}

int ReadEmbeddedDocStreams(CDrawlibDoc* document, CompoundStorage::Storage& storage, bool& converted) {
    converted = false;
    // Any failure here leads on to the older streams, so a data stream that is present but damaged
    // is also given this second chance.
    if (WIOReadTuzmarOLE2Storage(document, storage) == WIO_OK) return 1;
    // The call above has already recorded the reason for a null document.
    if (!document) return 0;
    const std::optional<std::string> file = EmbeddedStreams::TessalineDocument(storage);
    if (!file) {
        WIOFail(WIO_FORMAT_UNSUPPORTED, "the storage holds no drawing");
        return 0;
    }
    return ReadDocumentBytes(document, *file) == WIO_OK ? 1 : 0;
}

int WIOReadTuzmarCompoundFile(CDrawlibDoc* document, const QvoString& path,
                              std::optional<EmbeddedStreams::Extents>* extents) {
    if (!document || path.IsEmpty()) return WIOFail(WIO_BAD_ARGUMENT, "no document or no path");
    std::string error;
    std::optional<CompoundStorage::Storage> storage = CompoundStorage::ReadFile(path, error);
    if (!storage) return WIOFail(WIO_READ_ERROR, error);
    bool converted = false;
    if (!ReadEmbeddedDocStreams(document, *storage, converted)) {
        // A reason recorded deeper down is kept, and the general text is used only when there is
        // none. The caller gets WIO_READ_ERROR either way.
        return WIOGetLastErrorText().IsEmpty() ? WIOFail(WIO_READ_ERROR, "the storage holds no drawing") : WIO_READ_ERROR;
    }
    // Reached only after the drawing was read; on failure the caller's value is not touched.
    if (extents) *extents = EmbeddedStreams::ReadExtents(*storage);
    return WIO_OK;
}

int WIOSaveTuzmarCompoundFile(CDrawlibDoc* document, const QvoString& path, const EmbeddedStreams::Extents& extents) {
    if (!document || path.IsEmpty()) return WIOFail(WIO_BAD_ARGUMENT, "no document or no path");
    CompoundStorage::Storage storage;
    const int written = WIOWriteTuzmarOLE2Storage(document, storage);
    if (written != WIO_OK) return written;
    EmbeddedStreams::WriteExtents(storage, extents);
    std::string error;
    // The file is written only once the drawing and the extents are both in the storage, so an
    // earlier failure does not touch the path.
    if (!CompoundStorage::WriteFileAtomically(path, storage, error)) return WIOFail(WIO_WRITE_ERROR, error);
    return WIO_OK;
}
