// What the fuzz targets share: a private home folder for the process (so
// per-user files such as the registry land there) and a scratch file the
// readers that take a path read the bytes from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Strings/QvoString.h"
#include "Utilities/File.h"

namespace FuzzSupport {

// Makes a fresh folder (in TMPDIR when set: a memory file system keeps the
// targets that rewrite files fast), points QZCORE_HOME at it once, and
// answers it.
inline const std::string& Home() {
    static const std::string home = [] {
        const char* temp = std::getenv("TMPDIR");
        std::string pattern = std::string(temp && *temp ? temp : "/tmp") + "/qzfuzz.XXXXXX";
        const char* made = ::mkdtemp(pattern.data());
        if (!made) std::abort();
        ::setenv("QZCORE_HOME", made, 1);
        return std::string(made);
    }();
    return home;
}

// Writes the bytes to `name` below the home folder; answers its path.
inline QvoString WriteFile(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = Home() + "/" + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    if (size && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
    return QvoString::FromUtf8(path);
}

// Aborts, so the fuzzer keeps the input, when a promise of a reader fails.
// The bytes of a file below the home folder; empty when it cannot be read.
inline std::string Contents(const QvoString& path) {
    std::string bytes;
    SystemIO::File::ReadAll(path, bytes);
    return bytes;
}

inline void Require(bool condition, const char* what, const std::string& detail = std::string()) {
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed: %s%s%s\n", what, detail.empty() ? "" : ": ", detail.c_str());
        std::abort();
    }
}

}  // namespace FuzzSupport
