// OLE2 compound files (structured storage) as a tree in memory: storages
// hold named streams and storages. Read with every bound checked, written
// whole to memory and then atomically over the target file.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "Strings/QvoString.h"

namespace CompoundStorage {

// The first eight bytes of every compound file.
inline constexpr unsigned char kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
// Bounds a reader keeps whatever the file claims.
inline constexpr std::size_t kMaxStreamSize = std::size_t(256) << 20;
inline constexpr std::size_t kMaxTotalSize = std::size_t(512) << 20;
inline constexpr int kMaxDepth = 32;
inline constexpr std::size_t kMaxElements = 100000;

struct Storage {
    std::map<std::string, std::string> streams;  // name (UTF-8) -> bytes
    std::map<std::string, Storage> storages;

    bool HasStream(const std::string& name) const { return streams.count(name) != 0; }
    const std::string* Stream(const std::string& name) const;
    // IStorage::MoveElementTo within one storage: false when `from` is missing.
    bool RenameStream(const std::string& from, const std::string& to);
    bool operator==(const Storage&) const = default;
};

// True when the bytes begin with the compound-file signature.
bool IsCompoundFile(const void* bytes, std::size_t size);
bool IsCompoundFilePath(const QvoString& path);

// The whole tree, or nothing with the reason in `error`.
std::optional<Storage> ReadFromBuffer(const std::string& bytes, std::string& error);
std::optional<Storage> ReadFile(const QvoString& path, std::string& error);
// The tree as a compound file in memory; false (with the reason) on failure.
bool WriteToBuffer(const Storage& root, std::string& bytes, std::string& error);
// Writes the file beside the target and renames it over: a failure leaves
// the previous file as it was.
bool WriteFileAtomically(const QvoString& path, const Storage& root, std::string& error);

}  // namespace CompoundStorage
