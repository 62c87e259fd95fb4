/*
 * Keeps the process clipboard as one shared DataObject and gives each format its number. A
 * DataObject maps formats to bytes or to a renderer, which GetData runs on the first request and
 * then drops. The functions that put, add to or empty the clipboard change it first and notify the
 * listeners afterwards, so a listener reads the new content. The text and file list helpers turn
 * strings into little-endian UTF-16 blocks and back.
 */
#include "Clipboard/QvoClip.h"

#include "Clipboard/ClipboardListener.h"

#include "Win32/Clipboard.h"

namespace QvoClip {

namespace formats {
UINT Text() { return 1; }
UINT Bitmap() { return 2; }
UINT MetafilePicture() { return 3; }
UINT TIFF() { return 6; }
UINT DIB() { return 8; }
UINT UnicodeText() { return 13; }
UINT EnhancedMetafile() { return 14; }
UINT DroppedFiles() { return 15; }

// Each function registers its name on its first call and keeps the number in a static, since it is
// known only at run time.
#define QVOCLIP_REGISTERED(Name, Text)                             \
    UINT Name() {                                                  \
        static const UINT format = RegisterClipboardFormatW(Text); \
        return format;                                             \
    }
QVOCLIP_REGISTERED(Tessaline, L"Tessaline Drawing")
QVOCLIP_REGISTERED(AppDescriptor, L"QZCore App Descriptor")
QVOCLIP_REGISTERED(ObjectDescriptor, L"Object Descriptor")
QVOCLIP_REGISTERED(MavikGlyph, L"MavikGlyph")
QVOCLIP_REGISTERED(MavikBRIMSEL, L"MavikBRIMSEL")
QVOCLIP_REGISTERED(VintrelJVQ, L"VintrelJVQ")
QVOCLIP_REGISTERED(BUDI64, L"BUDI64")
QVOCLIP_REGISTERED(BUDI32, L"BUDI32")
QVOCLIP_REGISTERED(BUDI16, L"BUDI16")
QVOCLIP_REGISTERED(ZGP, L"ZGP")
QVOCLIP_REGISTERED(RTF, L"Rich Text Format")
QVOCLIP_REGISTERED(PNG, L"PNG")
QVOCLIP_REGISTERED(InternetData, L"InternetData")
QVOCLIP_REGISTERED(EPS, L"Encapsulated PostScript")
QVOCLIP_REGISTERED(PDF, L"Portable Document Format")
QVOCLIP_REGISTERED(DockerObject, L"QZCore Docker Object")
QVOCLIP_REGISTERED(PrivateDrag, L"QZCore Private Drag")
QVOCLIP_REGISTERED(Menu, L"QZCore Menu Item")
QVOCLIP_REGISTERED(MavikObjectManagerData, L"MavikObjectManagerData")
QVOCLIP_REGISTERED(EmbedSource, L"Embed Source")
QVOCLIP_REGISTERED(LinkSource, L"Link Source")
QVOCLIP_REGISTERED(LinkSourceDescriptor, L"Link Source Descriptor")
QVOCLIP_REGISTERED(MavikColorIndex, L"MavikColorIndex")
QVOCLIP_REGISTERED(Palette, L"MavikPalette")
#undef QVOCLIP_REGISTERED
}  // namespace formats

void DataObject::SetData(UINT format, Bytes bytes) {
    // A format offered again keeps its first place; m_order must hold each key of m_data exactly
    // once.
    if (m_data.count(format) == 0) m_order.push_back(format);
    Entry& entry = m_data[format];
    entry.bytes = std::move(bytes);
    // With the renderer gone, GetData returns these bytes instead of rendering over them.
    entry.renderer = nullptr;
}

void DataObject::SetDelayedData(UINT format, DelayedRenderer renderer) {
    if (m_data.count(format) == 0) m_order.push_back(format);
    Entry& entry = m_data[format];
    entry.bytes.reset();
    entry.renderer = std::move(renderer);
}

const Bytes* DataObject::GetData(UINT format) const {
    auto it = m_data.find(format);
    if (it == m_data.end()) return nullptr;
    const Entry& entry = it->second;
    if (entry.renderer) {
        // Taken out first: a renderer that asks for its own format again
        // finds nothing instead of recursing.
        DelayedRenderer renderer = std::move(entry.renderer);
        // A moved-from std::function has an unspecified value, so it is cleared explicitly.
        entry.renderer = nullptr;
        // If this comes back empty, the format stays listed but yields null until it is set again.
        entry.bytes = renderer(format);
    }
    // The pointer leads into the entry: it holds until the format is set again or the object is
    // destroyed.
    return entry.bytes ? &*entry.bytes : nullptr;
}

std::vector<UINT> DataObject::GetFormats() const { return m_order; }

void DataObject::RenderAll() const {
    // The results are ignored; the call matters because it stores the rendered bytes in the entry.
    for (UINT format : m_order) GetData(format);
}

UINT MimeDataView::GetFirstFormatSupported(const std::vector<UINT>& formats) const {
    for (UINT format : formats)
        if (HasFormat(format)) return format;
    return 0;
}

const MimeDataView* DataPtr::GetMimeDataView() const {
    if (!m_object) return nullptr;
    // Copies made after this share the view; a copy made earlier builds its own.
    if (!m_view) m_view = std::make_shared<MimeDataView>(m_object);
    return m_view.get();
}

namespace {
std::shared_ptr<DataObject>& Clipboard() {
    static std::shared_ptr<DataObject> clipboard;
    return clipboard;
}
}  // namespace

void SetClipboardDataObject(std::shared_ptr<DataObject> object) {
    Clipboard() = std::move(object);
    NotifyClipboardListeners();
}
std::shared_ptr<const DataObject> GetClipboardDataObject() { return Clipboard(); }
bool IsClipboardFormatAvailable(UINT format) { return Clipboard() && Clipboard()->IsDataAvailable(format); }
void EmptyClipboard() {
    Clipboard().reset();
    NotifyClipboardListeners();
}
bool AddClipboardData(UINT format, Bytes bytes) {
    if (!Clipboard() || format == 0) return false;
    // Changes the shared object itself, so whoever already holds it sees the new format too.
    Clipboard()->SetData(format, std::move(bytes));
    NotifyClipboardListeners();
    return true;
}

Bytes MakeUtf16Text(const QvoString& text) {
    Bytes bytes;
    for (char16_t unit : text.ToUtf16()) {
        // Low byte first: the unit 0x20AC is stored as AC 20.
        bytes.push_back(std::uint8_t(unit & 0xFF));
        bytes.push_back(std::uint8_t(unit >> 8));
    }
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

void SetClipboardText(const QvoString& text) {
    auto data = std::make_shared<DataObject>(true);
    data->SetData(formats::UnicodeText(), MakeUtf16Text(text));
    SetClipboardDataObject(data);
}

namespace {
// The UTF-16 units of a block; an odd last byte is left out.
std::u16string Units(const Bytes& block) {
    std::u16string units;
    units.reserve(block.size() / 2);
    // The bound i + 1 keeps the high byte inside the block: with 5 bytes, i takes 0 and 2, giving
    // two units.
    for (size_t i = 0; i + 1 < block.size(); i += 2) units.push_back(char16_t(block[i] | (block[i + 1] << 8)));
    return units;
}
}  // namespace

QvoString ReadUtf16Text(const Bytes& block) {
    std::u16string units = Units(block);
    const size_t end = units.find(u'\0');
    if (end != std::u16string::npos) units.resize(end);
    return QvoString::FromUtf16(units);
}

Bytes MakeFileList(const std::vector<QvoString>& paths) {
    Bytes bytes;
    // The paths "a" and "b" give 61 00 00 00 62 00 00 00 and then 00 00, ten bytes. An empty path
    // among them would read back as the end of the list.
    for (const QvoString& path : paths) {
        Bytes one = MakeUtf16Text(path);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

std::vector<QvoString> ReadFileList(const Bytes& block) {
    std::vector<QvoString> paths;
    const std::u16string units = Units(block);
    size_t start = 0;
    while (start < units.size()) {
        size_t end = units.find(u'\0', start);
        if (end == start) break;  // the empty path ends the list
        if (end == std::u16string::npos) end = units.size();
        paths.push_back(QvoString::FromUtf16(units.substr(start, end - start)));
        // Steps over the NUL; after an unterminated last path this passes the size and ends the
        // loop.
        start = end + 1;
    }
    return paths;
}

std::vector<QvoString> GetDroppedFiles(const DataObject& data) {
    const Bytes* block = data.GetData(formats::DroppedFiles());
    return block ? ReadFileList(*block) : std::vector<QvoString>();
}

}  // namespace QvoClip
