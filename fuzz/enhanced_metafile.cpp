// Enhanced metafiles as a paste plays them into objects: a damaged file
// places nothing and leaves the document as it was.
#include <cstddef>
#include <cstdint>

#include "AppFunctionalCore/Metafile/MetafilePlacement.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QvoClip::Bytes bytes(data, data + size);
    CDrawlibDoc document;
    document.OnNewDocument();
    const std::string before = DocumentToCanonicalXml(&document);
    if (PlaceMetafileImport(&document, bytes, nullptr, true).IsNull())
        FuzzSupport::Require(DocumentToCanonicalXml(&document) == before, "a refused metafile changes nothing");
    return 0;
}
