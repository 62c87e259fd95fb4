// The zip container of the native file: its entries read with every check,
// and written to a temporary file renamed over the target.
#pragma once

#include <string>
#include <vector>

namespace NativeContainer {

inline constexpr const char* kMimeType = "application/x-vnd.mavik.qtm.draw.document+zip";
inline constexpr const char* kVersionLine = "QZDRAW 1.0\n";
inline constexpr int kMajorVersion = 1;
inline constexpr size_t kMaxEntrySize = size_t(256) << 20;

struct Entry {
    std::string name;
    std::string data;
    bool stored = false;  // uncompressed
};

// The container's mimetype, version and document.xml after every check; an
// empty string, or the reason it was refused in `error`.
bool ReadDocumentXml(const std::string& path, std::string& xml, std::string& error);
// Writes the entries, in order, as the file at `path`, replacing it only
// once the whole container is on disk.
bool WriteAtomically(const std::string& path, const std::vector<Entry>& entries, std::string& error);

}  // namespace NativeContainer
