// Another program's embedding as a paste reads it from the clipboard: the
// first byte picks the object descriptor's length, the rest is split into
// the descriptor and the "Embed Source" compound file. The storage is read
// as our drawing or kept as an OLE object with its presentation; a refused
// paste leaves the document as it was.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "AppFrameWork/Paste/OlePaste.h"
#include "AppFrameWork/Paste/PasteSpecial.h"
#include "AppFrameWork/Paste/WQZPaste.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/OleObjects.h"
#include "FuzzSupport.h"

using namespace QvoClip;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t descriptorSize = std::min<size_t>(data[0], size - 1);
    const Bytes descriptor(data + 1, data + 1 + descriptorSize);
    const Bytes storage(data + 1 + descriptorSize, data + size);
    auto object = std::make_shared<DataObject>(true);
    object->SetData(formats::ObjectDescriptor(), descriptor);
    object->SetData(formats::EmbedSource(), storage);
    const DataPtr holder(object);
    GUID clsid{};
    GetClipboardObjectClsid(holder, clsid);
    PasteSpecialSourceText(holder);
    std::string error;
    if (const auto tree = CompoundStorage::ReadFromBuffer(std::string(storage.begin(), storage.end()), error)) {
        ReadStorageDrawing(*tree);
        ReadOlePresentation(*tree);
    }
    CDrawlibDoc document;
    document.OnNewDocument();
    const std::string before = DocumentToCanonicalXml(&document);
    bool pasted = false;
    if (ObjectReader reader = GetClipboardStorageReader(holder)) pasted = PasteWithObjectReader(&document, reader, 0, 0, 0);
    else pasted = PasteOleObject(&document, holder, false, std::nullopt);
    if (!pasted) FuzzSupport::Require(DocumentToCanonicalXml(&document) == before, "a refused paste changes nothing");
    return 0;
}
