/*
 * Packs a compound file's bytes into a drawing node as hex text and gets them back, and decodes
 * the bitmap the storage carries so that the node can be drawn. MakeOleObject ties the parts
 * together: it stores the bytes, class and link source as named properties, then parses the same
 * bytes for a picture. The stored text stays the source for OleObjectStorage, while the bitmap is
 * a separate copy of the pixels that serves display.
 */
#include "DocEngine/OleObjects.h"

#include "Raster/RIPDib.h"
#include "Utilities/ByteReader.h"

namespace {

const std::string kPresentationStream = std::string("\x02") + "OlePres000";
constexpr std::uint32_t kDibFormat = 8;

std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) out.push_back(digits[c >> 4]), out.push_back(digits[c & 15]);
    return out;
}

// Reverses Hex and accepts only what Hex writes: an even number of digits, with letters in lower
// case. "4f" gives 4 << 4 | 15, the byte 79. One bad character rejects the whole text, so a caller
// gets no partly decoded storage; an empty text gives an empty string, not nullopt.
std::optional<std::string> FromHex(const std::string& text) {
    if (text.size() % 2) return std::nullopt;
    auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out(text.size() / 2, '\0');
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int high = value(text[2 * i]), low = value(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        out[i] = char(high << 4 | low);
    }
    return out;
}

}  // namespace

NodeData MakeOleObject(const std::string& storageBytes, const GUID& clsid, const QvoString& linkSource, double x,
                       double y, double w, double h) {
    NodeData data;
    data.treeType = TREE_OBJECT;
    data.objectType = OBJ_OLE;
    data.geometry.x = x, data.geometry.y = y, data.geometry.w = w, data.geometry.h = h;
    auto& properties = data.properties.edit();
    properties[kOleStorageProperty] = QvoString::FromUtf8(Hex(storageBytes));
    properties[kOleClassProperty] = GuidToString(clsid);
    // An object without a link source gets no link property at all, instead of an empty one.
    if (!linkSource.IsEmpty()) properties[kOleLinkProperty] = linkSource;
    std::string error;
    // The picture is optional. Bytes that cannot be parsed, or a storage without a readable
    // presentation, still give an object with its storage and class, only without a bitmap; the
    // error text is dropped.
    if (const std::optional<CompoundStorage::Storage> storage = CompoundStorage::ReadFromBuffer(storageBytes, error))
        if (std::optional<BitmapContent> picture = ReadOlePresentation(*storage))
            data.geometry.bitmap = std::move(*picture);
    return data;
}

std::optional<std::string> OleObjectStorage(const NodeData& data) {
    if (data.objectType != OBJ_OLE) return std::nullopt;
    const auto it = data.properties->find(kOleStorageProperty);
    if (it == data.properties->end()) return std::nullopt;
    return FromHex(it->second.ToUtf8());
}

std::optional<BitmapContent> ReadOlePresentation(const CompoundStorage::Storage& storage) {
    const std::string* stream = storage.Stream(kPresentationStream);
    if (!stream) return std::nullopt;
    const ByteReader in(*stream);
    // The clipboard format (a standard one after a marker), the target
    // device, aspect, index, advise flags, a reserved word, the size in
    // hundredths of a millimetre, then the data with its length.
    std::uint32_t marker = 0, format = 0, deviceSize = 0, dataSize = 0;
    // The order of the tests matters: each U32 has to succeed before the value it filled in is
    // looked at. The device size counts its own four bytes, so anything below 4 is malformed.
    if (!in.U32(0, marker) || (marker != 0xFFFFFFFF && marker != 0xFFFFFFFE) || !in.U32(4, format) ||
        format != kDibFormat || !in.U32(8, deviceSize) || deviceSize < 4)
        return std::nullopt;
    // Offset just past the target device, held in 64 bits so that a huge device size cannot wrap
    // round. With a device size of 4 it is 12; six four-byte fields follow, so the data length is
    // at 36 and the data starts at 40.
    const std::uint64_t fields = 8 + std::uint64_t(deviceSize);
    // The length comes from the stream itself, so it is checked against the bytes present before a
    // view of that size is taken.
    if (!in.U32(fields + 24, dataSize) || !in.Has(fields + 28, dataSize)) return std::nullopt;
    const std::string_view dib = in.View(fields + 28, dataSize);
    RIPImage* image = RIPCreateImageFromDIB_New(reinterpret_cast<const std::uint8_t*>(dib.data()), dib.size());
    if (!image) return std::nullopt;
    BitmapContent picture;
    picture.pixelWidth = RIPGetWidth(image);
    picture.pixelHeight = RIPGetHeight(image);
    std::vector<std::uint32_t> pixels(std::size_t(picture.pixelWidth) * std::size_t(picture.pixelHeight));
    for (int y = 0; y < picture.pixelHeight; ++y)
        for (int x = 0; x < picture.pixelWidth; ++x) {
            // The raster counts rows from the bottom; the pixels go from the top.
            const COLORREF c = RIPGetPixel(image, x, picture.pixelHeight - 1 - y);
            // Packed as red, green, blue, alpha from the highest byte down, with alpha always
            // opaque: pure red becomes 0xFF0000FF.
            pixels[std::size_t(y) * picture.pixelWidth + x] =
                std::uint32_t(GetRValue(c)) << 24 | std::uint32_t(GetGValue(c)) << 16 | std::uint32_t(GetBValue(c)) << 8 | 0xFF;
        }
    // The raster image belongs to this function once created. Its pixels have been copied by now,
    // so nothing in the picture refers to it.
    RIPDestroyImage(image);
    picture.pixels = std::move(pixels);
    return picture;
}
