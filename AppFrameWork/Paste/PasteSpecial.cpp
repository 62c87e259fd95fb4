/*
 * Supplies the paste special dialog's entries and reads what an embedding brings with it: class
 * and source text from the object descriptor, drawing bytes from the storage. Both descriptor
 * readers share one lookup and check each range against the block before using it. For a storage,
 * a stream is first chosen by priority and then fetched under the chosen name, with the kind
 * telling whether a length prefix may have to be stripped.
 */
#include "AppFrameWork/Paste/PasteSpecial.h"

#include "AppFrameWork/Paste/PasteFormats.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "Framework/Events/EventBroadcaster.h"
#include "Ole/EmbeddedStreams.h"
#include "ResourceLib/Resources.h"
#include "Utilities/ByteReader.h"
#include "Win32/Environment.h"
#include "services/Preferences/ModifierPreferences.h"

using namespace QvoClip;

namespace {

constexpr std::size_t kMaxText = 63;
constexpr std::uint32_t kDescriptorHeader = 52;

QvoString Resource(const wchar_t* guid, const wchar_t* fallback) {
    const QvoString text = Framework::Resources::GetString(guid);
    return PasteSpecialText(text.IsEmpty() ? QvoString(fallback) : text);
}

std::optional<ByteReader> Descriptor(const DataPtr& holder) {
    const std::shared_ptr<const DataObject> data = PasteDataOf(holder);
    const Bytes* block = data ? data->GetData(formats::ObjectDescriptor()) : nullptr;
    if (!block) return std::nullopt;
    return ByteReader(std::string_view(reinterpret_cast<const char*>(block->data()), block->size()));
}

}  // namespace

QvoString PasteSpecialText(const QvoString& text) {
    const std::wstring wide = text.c_str();
    // A text of 70 characters keeps its first 63; one of exactly 63 is returned as it came.
    return wide.size() > kMaxText ? QvoString(wide.substr(0, kMaxText).c_str()) : text;
}

const std::vector<PasteSpecialEntry>& BuildPasteSpecialFormatList() {
    // Built on the first call and kept, so the product name and resource texts are those found at
    // that moment.
    static const std::vector<PasteSpecialEntry> list = [] {
        WQZApp* app = WQZApp::Get();
        const QvoString appName = app ? app->GetProductNameText() : QvoString(L"QZCore");
        // The pattern has been cut once already; the result is cut again because the product name
        // can lengthen it. The fallback's 37 characters become 41 with "QZCore".
        const QvoString drawing = PasteSpecialText(QvoString::Format(
            Resource(L"55357a15-5ff9-4b04-af96-2f1b145c6cde", L"Inserts the contents as a %s drawing.").c_str(),
            appName.c_str()));
        const QvoString plain = Resource(L"49e26aeb-f717-496f-8dc6-07a6223f4b71", L"Unformatted Text");
        const QvoString emf = Resource(L"af8f3a70-6583-481f-bd21-452d30921dcf", L"Picture (Enhanced Metafile)");
        const QvoString rich = Resource(L"a4e557ce-6014-4ac1-985f-dc02a331d157", L"Inserts the contents as formatted text.");
        using M = PasteSpecialEntry;
        return std::vector<PasteSpecialEntry>{
            // The embedding formats come first, as the dialog's standard entries.
            {formats::EmbedSource(), M::Storage, L"Embedded Object", drawing},
            {formats::LinkSource(), M::GlobalMemory, L"Linked Object", drawing},
            {formats::MavikGlyph(), M::GlobalMemory, L"Mavik Glyph Data", drawing},
            {formats::RTF(), M::GlobalMemory, L"Rich Text Format", rich},
            {formats::BUDI64(), M::GlobalMemory, L"Mavik 64-bit Presentation Exchange Data", drawing},
            {formats::BUDI32(), M::GlobalMemory, L"Mavik 32-bit Presentation Exchange Data", drawing},
            {formats::BUDI16(), M::GlobalMemory, L"Mavik Presentation Exchange Data", drawing},
            {formats::Text(), M::GlobalMemory, plain, plain},
            {formats::UnicodeText(), M::GlobalMemory, plain, plain},
            {formats::ZGP(), M::GlobalMemory, L"MavikMetafile", drawing},
            {formats::EnhancedMetafile(), M::EnhancedMetafile, emf, drawing},
            {formats::InternetData(), M::GlobalMemory, L"Tessaline Internet File Data", drawing},
        };
    }();
    return list;
}

QvoString PasteSpecialSourceText(const DataPtr& holder) {
    const std::optional<ByteReader> in = Descriptor(holder);
    std::uint32_t size = 0, offset = 0;
    // Offset 0 means no source text was given. The size field has to be readable, but the bounds
    // below rest on the block's real length.
    if (!in || !in->U32(0, size) || !in->U32(48, offset) || offset == 0) return QvoString();
    // The text lies inside the descriptor, after its fixed part; it ends at
    // its NUL or at the block's end.
    if (offset < kDescriptorHeader || offset >= in->Size()) return QvoString();
    // With offset 52 in a 60-byte block, the 8 bytes left are at most four UTF-16 units.
    const std::string_view text = in->View(offset, in->Size() - offset);
    return ReadUtf16Text(Bytes(text.begin(), text.end()));
}

bool GetClipboardObjectClsid(const DataPtr& holder, GUID& clsid) {
    const std::optional<ByteReader> in = Descriptor(holder);
    // The 16 bytes from offset 4 to 19 must be present; checking first is what keeps the caller's
    // value untouched on failure.
    if (!in || !in->Has(4, sizeof(GUID))) return false;
    const std::string_view id = in->View(4, sizeof(GUID));
    // Copied bytewise, as the view may not be aligned for a GUID.
    std::memcpy(&clsid, id.data(), sizeof(GUID));
    return true;
}

StorageStreamChoice ChooseStorageStream(const CompoundStorage::Storage& storage) {
    using K = StorageStreamChoice;
    // Position is priority: a storage with both "Tessaline" and "Tessal" is read from "Tessaline".
    const std::pair<std::string, K::Kind> order[] = {
        {"PxaContainerStream", K::Container},       {EmbeddedStreams::kDataStream, K::NativeData},
        {EmbeddedStreams::kBudiStream, K::DocumentFile}, {"Tessaline", K::DocumentFile},
        {"Tessalin", K::DocumentFile},              {"Tessal", K::DocumentFile},
        {EmbeddedStreams::kOldDataStream, K::DocumentFile}};
    for (const auto& [name, kind] : order)
        if (storage.HasStream(name)) return {kind, name};
    return {};
}

std::optional<std::vector<unsigned char>> ReadStorageDrawing(const CompoundStorage::Storage& storage) {
    const StorageStreamChoice choice = ChooseStorageStream(storage);
    if (choice.kind == StorageStreamChoice::None) return std::nullopt;
    const std::string* stream = storage.Stream(choice.name);
    if (!stream) return std::nullopt;
    // The data stream holds the document itself; the older streams a
    // document file, some after a length.
    const std::string bytes =
        choice.kind == StorageStreamChoice::NativeData ? *stream : EmbeddedStreams::StripLengthPrefix(*stream);
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

bool IsShiftModifierDown() {
    // Key code 17 is Ctrl and 16 is Shift. Without an application object the preference isn't read
    // and the keys count as swapped.
    const bool swapped = WQZApp::Get() ? QZPrefs::SwapShiftAndCtrl.GetValue() : true;
    // The high bit of GetKeyState says the key is down; the low bit, its toggle state, is masked
    // out.
    return (GetKeyState(swapped ? 17 : 16) & 0x8000) != 0;
}

bool IsCtrlModifierDown() {
    // Same test with the codes exchanged, so one setting never sends both functions to the same
    // key; change the two together.
    const bool swapped = WQZApp::Get() ? QZPrefs::SwapShiftAndCtrl.GetValue() : true;
    return (GetKeyState(swapped ? 16 : 17) & 0x8000) != 0;
}

void BroadcastTextSelectionChange() {
    IAppEventBroadcaster::GetInstance().NotifyListeners<bool>(L"TextSelectionChange", true);
}
