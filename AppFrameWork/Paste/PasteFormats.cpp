/*
 * Answers what a paste could take from a holder, going to the clipboard when the holder carries no
 * data object. The choice of format follows one priority list, while the program's own drawings
 * are recognised by their format first and then by the class in the object descriptor. The process
 * id written by one function here is read back by another, so their byte layouts must agree.
 */
#include "AppFrameWork/Paste/PasteFormats.h"
#include "AppFrameWork/Paste/PasteSpecial.h"
#include "Utilities/ByteReader.h"
#include "services/Clipboard/CompatibleObjects.h"

#include <cstring>
#include <unistd.h>

using namespace QvoClip;

const std::vector<UINT>& PasteFormatPriority() {
    // Order decides: data offering both PNG and plain text yields PNG, which stands earlier. The
    // list is built once, on the first call.
    static const std::vector<UINT> list = {
        formats::MavikGlyph(),      formats::MavikBRIMSEL(), formats::BUDI64(),  formats::BUDI32(),
        formats::BUDI16(),          formats::VintrelJVQ(),   formats::ZGP(),     formats::EnhancedMetafile(), formats::MetafilePicture(),
        formats::RTF(),             formats::DIB(),          formats::Bitmap(),  formats::PNG(),
        formats::TIFF(),            formats::UnicodeText(),  formats::Text(),
    };
    return list;
}

std::shared_ptr<const DataObject> PasteDataOf(const DataPtr& holder) {
    return holder.GetDataObject() ? holder.GetShared() : GetClipboardDataObject();
}

DataPtr PasteHolderOf(const DataPtr& holder) {
    return holder.GetDataObject() ? holder : DataPtr(GetClipboardDataObject());
}

UINT BuildPasteFormatList(const DataPtr& holder) {
    const DataPtr data = PasteHolderOf(holder);
    const MimeDataView* view = data.GetMimeDataView();
    return view ? view->GetFirstFormatSupported(PasteFormatPriority()) : 0;
}

bool CanPasteFromDataObject(const DataPtr& holder) {
    const DataPtr data = PasteHolderOf(holder);
    const MimeDataView* view = data.GetMimeDataView();
    if (!view) return false;
    if (view->HasFormat(formats::Tessaline())) return true;
    // An embedding of one of the application's own classes holds our drawing.
    GUID clsid{};
    // An embedding alone isn't enough, since other programs offer one too; without a readable
    // class it is refused.
    if (!view->HasFormat(formats::EmbedSource()) || !GetClipboardObjectClsid(data, clsid)) return false;
    int count = 0;
    const std::unique_ptr<GUID[]> compatible = GetCompatibleObjectClsids(count);
    for (int i = 0; i < count; ++i)
        if (compatible[i] == clsid) return true;
    return false;
}

namespace {
// A holder without a view falls back to asking the clipboard directly, without fetching its data
// object.
bool Offers(const DataPtr& holder, UINT format) {
    if (const MimeDataView* view = holder.GetMimeDataView()) return view->GetFirstFormatSupported({format}) != 0;
    return IsClipboardFormatAvailable(format);
}
}  // namespace

bool IsBrimselClipboardFormatAvailable(const DataPtr& holder) { return Offers(holder, formats::MavikBRIMSEL()); }
bool IsVintrelClipboardFormatAvailable(const DataPtr& holder) { return Offers(holder, formats::VintrelJVQ()); }

bool IsDataFromThisProcess(const DataPtr& holder) {
    const std::shared_ptr<const DataObject> data = PasteDataOf(holder);
    const Bytes* descriptor = data ? data->GetData(formats::AppDescriptor()) : nullptr;
    if (!descriptor) return false;
    std::uint32_t id = 0;
    const ByteReader reader(std::string_view(reinterpret_cast<const char*>(descriptor->data()), descriptor->size()));
    // A descriptor shorter than four bytes fails the read and counts as foreign.
    return reader.U32(0, id) && id == std::uint32_t(::getpid());
}

Bytes MakeAppDescriptorOfThisProcess() {
    const std::uint32_t id = std::uint32_t(::getpid());
    Bytes bytes(4);
    // Lowest byte first: id 0x1234 becomes 34 12 00 00.
    for (size_t i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(id >> (8 * i));  // as ByteReader reads it
    return bytes;
}
