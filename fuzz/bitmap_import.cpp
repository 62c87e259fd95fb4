// PNG and JPEG import: the decoder on the bytes, then the import filter that
// turns them into a bitmap object. A refused image adds nothing to the
// document and leaves no undo step.
#include <cstddef>
#include <cstdint>
#include <string>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "Filter/BitmapCodec.h"
#include "Filter/FilterImport.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DecodedBitmap bitmap;
    std::string error;
    if (DecodeBitmap(data, size, bitmap, error)) {
        FuzzSupport::Require(bitmap.width > 0 && bitmap.height > 0, "a decoded image has pixels");
        FuzzSupport::Require(bitmap.pixels.size() == size_t(bitmap.width) * size_t(bitmap.height),
                             "every pixel decoded");
    } else {
        FuzzSupport::Require(!error.empty() && bitmap.pixels.empty(), "a refused image says why, no pixels");
    }

    CDrawlibDoc document;
    document.OnNewDocument();
    const std::string before = DocumentToCanonicalXml(&document);
    const FilterImportResult result = FLTImportBitmapBytes(&document, data, size);
    if (!result.ok()) {
        FuzzSupport::Require(!result.error.empty() && result.nodes.empty(), "a refused import says why");
        FuzzSupport::Require(DocumentToCanonicalXml(&document) == before, "a refused import changes nothing");
    }
    return 0;
}
