// Compound files as opened or imported: the storage tree, then the drawing
// and extents streams read from it. A refused file leaves the document as
// it was.
#include <cstddef>
#include <cstdint>
#include <string>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/OleStorageIO.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<CompoundStorage::Storage> storage = CompoundStorage::ReadFromBuffer(bytes, error);
    FuzzSupport::Require(storage || !error.empty(), "a refused compound file says why");
    if (!storage) return 0;
    EmbeddedStreams::ReadExtents(*storage);
    CDrawlibDoc document;
    document.OnNewDocument();
    const std::string before = DocumentToCanonicalXml(&document);
    bool converted = false;
    if (!ReadEmbeddedDocStreams(&document, *storage, converted))
        FuzzSupport::Require(DocumentToCanonicalXml(&document) == before, "a refused drawing changes nothing");
    std::string written;
    FuzzSupport::Require(CompoundStorage::WriteToBuffer(*storage, written, error), "a tree read can be written");
    return 0;
}
