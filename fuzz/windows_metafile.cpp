// Windows metafiles as a paste plays them into objects (with and without a
// placement rectangle): a damaged file places nothing and leaves the
// document as it was. The metafile picture's head is read first.
#include <cstddef>
#include <cstdint>

#include "AppFunctionalCore/Metafile/MetafilePlacement.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "FuzzSupport.h"
#include "services/Clipboard/ClipboardRenderers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QvoClip::Bytes bytes(data, data + size);
    CDrawlibDoc document;
    document.OnNewDocument();
    const std::string before = DocumentToCanonicalXml(&document);
    const MetafileRect rect{0, 0, 254000, 254000};
    if (PlaceMetafileImport(&document, bytes, size % 2 ? &rect : nullptr, false).IsNull())
        FuzzSupport::Require(DocumentToCanonicalXml(&document) == before, "a refused metafile changes nothing");
    ReadMetafilePicture(bytes);
    return 0;
}
