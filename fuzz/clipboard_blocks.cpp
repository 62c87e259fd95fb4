// Clipboard blocks as a paste reads them: the first byte picks the format,
// the rest is the block. File lists (dropped files and web data), the
// application descriptor, texts pasted into a document, packed bitmaps and
// PNG pictures. A refused paste leaves the document as it was.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "AppFrameWork/Paste/PasteFormats.h"
#include "AppFrameWork/Paste/WQZPaste.h"
#include "Clipboard/QvoClip.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "FuzzSupport.h"
#include "services/Clipboard/ClipboardImport.h"

using namespace QvoClip;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const Bytes block(data + 1, data + size);
    auto object = std::make_shared<DataObject>();
    switch (data[0] % 6) {
    case 0:
        object->SetData(formats::InternetData(), block);
        ReadFileList(block);
        break;
    case 1:
        object->SetData(formats::DroppedFiles(), block);
        GetDroppedFiles(*object);
        break;
    case 2:
        object->SetData(formats::AppDescriptor(), block);
        IsDataFromThisProcess(DataPtr(object));
        break;
    case 3:
        object->SetData(formats::DIB(), block);
        DIBtoBitmapFile(block);
        break;
    case 4:
    case 5: {
        const UINT format = data[0] % 6 == 4 ? formats::UnicodeText() : formats::Text();
        object->SetData(format, block);
        ReadUtf16Text(block);
        CDrawlibDoc document;
        document.OnNewDocument();
        const std::string before = DocumentToCanonicalXml(&document);
        if (!PasteTextFormat(&document, block, format, DocumentPoint{0, 0}))
            FuzzSupport::Require(DocumentToCanonicalXml(&document) == before, "a refused paste changes nothing");
        break;
    }
    }
    BuildPasteFormatList(DataPtr(object));
    CanPasteFromDataObject(DataPtr(object));
    return 0;
}
