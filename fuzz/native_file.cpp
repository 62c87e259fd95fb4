// The native file as opened: the zip container and its entries, read into
// a document through the engine's entry point, and its picture. A refused file leaves the
// document exactly as it was.
#include <cstddef>
#include <cstdint>
#include <string>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/NativeContainer.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QvoString path = FuzzSupport::WriteFile("input.pxa", data, size);
    CDrawlibDoc document;
    document.OnNewDocument();
    const std::string before = DocumentToCanonicalXml(&document);
    if (WIOReadTuzmarFile(&document, path) != WIO_OK) {
        FuzzSupport::Require(!WIOGetLastErrorText().empty(), "a refused file says why");
        FuzzSupport::Require(DocumentToCanonicalXml(&document) == before, "a refused file changes nothing");
    }
    // The classification of a file to open reads the same bytes.
    NativeContainer::StartsAsNativeContainer(data, size);
    FIOGetDrawFileType(path, 0);
    // The picture a file list shows, read from the same file.
    std::string png, error;
    if (NativeContainer::ReadThumbnail(path.ToUtf8(), png, error))
        FuzzSupport::Require(png.size() <= NativeContainer::kMaxThumbnailSize, "the picture keeps within its bound");
    else
        FuzzSupport::Require(!error.empty(), "a refused picture says why");
    return 0;
}
