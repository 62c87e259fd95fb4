/*
 * Converts between an embedding's storage and what callers need: the extents as numbers, and the
 * bytes of the native drawing. Extents travel through a pair of little-endian helpers that mirror
 * each other. Drawing lookups go by stream name, and a signature test decides whether a length
 * prefix has to be cut off. The functions keep no state; only WriteExtents and NativeDataStream
 * change the storage passed in.
 */
#include "Ole/EmbeddedStreams.h"

#include <array>
#include <cstring>
#include <strings.h>

namespace EmbeddedStreams {
namespace {

void PutInt32(std::string& out, std::int32_t value) {
    // Shifting the unsigned form keeps negative values well defined: 258 becomes 02 01 00 00, and
    // -1 becomes FF FF FF FF.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(char((bits >> shift) & 0xFF));
}

std::int32_t GetInt32(const std::string& in, std::size_t at) {
    std::uint32_t bits = 0;
    // The unsigned char step stops bytes from 0x80 up being sign-extended over the higher bits.
    // The caller guarantees four bytes from `at`, as ReadExtents does with its size test.
    for (int i = 0; i < 4; ++i) bits |= std::uint32_t(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

// A native document starts as a zip container or, from older writers, as RIFF.
bool StartsAsDocument(const std::string& bytes) {
    return bytes.size() >= 4 && (bytes.compare(0, 4, "RIFF") == 0 || bytes.compare(0, 4, "PK\x03\x04") == 0);
}

}  // namespace

std::string ExtentsToBytes(const Extents& extents) {
    std::string bytes;
    for (const std::int32_t value : {extents.left, extents.top, extents.right, extents.bottom}) PutInt32(bytes, value);
    return bytes;
}

std::optional<Extents> ReadExtents(const CompoundStorage::Storage& storage) {
    const std::string* bytes = storage.Stream(kExtentsStream);
    if (!bytes || bytes->size() != 16) return std::nullopt;
    return Extents{GetInt32(*bytes, 0), GetInt32(*bytes, 4), GetInt32(*bytes, 8), GetInt32(*bytes, 12)};
}

void WriteExtents(CompoundStorage::Storage& storage, const Extents& extents) {
    storage.streams[kExtentsStream] = ExtentsToBytes(extents);
}

bool IsItemStorageName(const std::string& name) {
    // strcasecmp stops at a zero byte, so the size test is what refuses a name that continues
    // after one.
    return name.size() == kItemStorageName.size() && ::strcasecmp(name.c_str(), kItemStorageName.c_str()) == 0;
}

const std::string* NativeDataStream(CompoundStorage::Storage& storage) {
    storage.RenameStream(kOldDataStream, kDataStream);
    return storage.Stream(kDataStream);
}

std::string StripLengthPrefix(const std::string& stream) {
    if (StartsAsDocument(stream)) return stream;
    // Four bytes or fewer without a signature give an empty string; ten such bytes give the last
    // six.
    return stream.size() > 4 ? stream.substr(4) : std::string();
}

std::optional<std::string> TessalineDocument(const CompoundStorage::Storage& storage) {
    for (const char* name : {"Tessaline", "Tessalin", "Tessal"}) {
        // The first name present decides, even when its document comes out empty.
        if (const std::string* stream = storage.Stream(name)) return StripLengthPrefix(*stream);
    }
    return std::nullopt;
}

bool HoldsDrawing(const CompoundStorage::Storage& storage) {
    // Both data stream names are tested because a const storage cannot be renamed the way
    // NativeDataStream does it.
    return storage.HasStream(kDataStream) || storage.HasStream(kOldDataStream) || TessalineDocument(storage).has_value();
}

}  // namespace EmbeddedStreams
