// The zip container of the native file: how it is recognised by its first
// bytes, its entries read with every check, and written to a temporary file
// renamed over the target.
#pragma once

#include <string>
#include <vector>

namespace NativeContainer {

inline constexpr const char* kMimeType = "application/x-vnd.mavik.qtm.draw.document+zip";
inline constexpr size_t kMaxEntrySize = size_t(256) << 20;
// The drawing's picture (PNG), written after document.xml when the drawing
// has something to draw; read only up to its bound.
inline constexpr const char* kThumbnailEntry = "Thumbnails/thumbnail.png";
inline constexpr size_t kMaxThumbnailSize = size_t(4) << 20;
// Bytes enough to recognise a container by its beginning.
inline constexpr size_t kSignatureSize = 512;

struct Entry {
    std::string name;
    std::string data;
    bool stored = false;  // uncompressed
};

// "QZDRAW <version>" and a line end: the `version` entry this writer writes.
std::string VersionLine();

// True when the bytes begin as the native container does: a zip whose first
// entry is "mimetype", stored uncompressed, holding the native MIME type.
bool StartsAsNativeContainer(const unsigned char* bytes, size_t size);
// The same for the first bytes of a file; false when it cannot be read.
bool IsNativeContainerFile(const std::string& path);

// The container's mimetype, version and document.xml after every check; an
// empty string, or the reason it was refused in `error`.
bool ReadDocumentXml(const std::string& path, std::string& xml, std::string& error);
// The same checks on a container held in memory (the clipboard's).
bool ReadDocumentXmlFromBuffer(const std::vector<unsigned char>& bytes, std::string& xml, std::string& error);
// The PNG bytes of the container's picture, after the same checks as the
// drawing's; false with the reason when there is none or it is refused.
bool ReadThumbnail(const std::string& path, std::string& png, std::string& error);
// Writes the entries, in order, as the file at `path`, replacing it only
// once the whole container is on disk. The same entries give the same bytes.
bool WriteAtomically(const std::string& path, const std::vector<Entry>& entries, std::string& error);
// Writes the entries, in order, as a container in memory.
bool WriteToBuffer(const std::vector<Entry>& entries, std::vector<unsigned char>& bytes, std::string& error);

// Every entry of a zip held in memory, in archive order, each checked as
// the container's are; refused (with the reason) past `maxEntries`, or
// when the entries add up to more than `maxTotal` bytes.
bool ReadAllEntriesFromBuffer(const unsigned char* bytes, size_t size, size_t maxEntries, size_t maxTotal,
                              std::vector<Entry>& entries, std::string& error);

}  // namespace NativeContainer
