// Which stream of an embedding's storage holds the drawing, and the
// extents stream stored beside it. Only storage layout here: the drawing's
// bytes are read and written by the document engine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Ole/CompoundStorage.h"

namespace EmbeddedStreams {

// Stream names as stored.
inline const std::string kExtentsStream = "PXAExtents";
inline const std::string kBudiStream = "MavikBUDIStream";
inline const std::string kDataStream = "QZCoreDataStream";
// A literal backslash and the digit 1, left by older writers.
inline const std::string kOldDataStream = "\\1Ole10Native";
// OLE 1 native data: the control character 1.
inline const std::string kOle1NativeStream = std::string("\x01") + "Ole10Native";
inline const std::string kSiblingStream = "VintrelDoc";
// The storage name of an item storage: the control character 3 and "ITEM000".
inline const std::string kItemStorageName = std::string("\x03") + "ITEM000";

// Left, top, right, bottom in internal units, y up.
struct Extents {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    bool operator==(const Extents&) const = default;
};

// The 16 little-endian bytes of the extents stream.
std::string ExtentsToBytes(const Extents& extents);
// The extents the storage holds; none when the stream is missing or is not
// exactly 16 bytes (then the extents come from the drawing).
std::optional<Extents> ReadExtents(const CompoundStorage::Storage& storage);
void WriteExtents(CompoundStorage::Storage& storage, const Extents& extents);

// True when the storage's own name is the item storage name (any case).
bool IsItemStorageName(const std::string& name);

// The native drawing of the storage in its current form: the old data
// stream is first moved to the data stream's name.
const std::string* NativeDataStream(CompoundStorage::Storage& storage);
// The native document of the first of "Tessaline", "Tessalin" and "Tessal"
// present: read from its first byte when it starts as a native document,
// else after a 4-byte length prefix. None without such a stream.
std::optional<std::string> TessalineDocument(const CompoundStorage::Storage& storage);
// True when the storage has a stream the drawing may be read from.
bool HoldsDrawing(const CompoundStorage::Storage& storage);
// The stream's document bytes after the optional length prefix.
std::string StripLengthPrefix(const std::string& stream);

}  // namespace EmbeddedStreams
