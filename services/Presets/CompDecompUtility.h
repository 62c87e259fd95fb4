// The bridge to the PNG block compression library that preset thumbnails
// are compressed with.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

class CCompDecompUtility {
public:
    // Throws std::runtime_error when the library is not available.
    CCompDecompUtility();

    // Empty output means failure.
    std::vector<uint8_t> Compress(const uint8_t* bytes, size_t count) const;
    // Refuses (empty) a block whose image holds more than `largest` bytes,
    // before anything is unpacked: a small block may stand for a large one.
    std::vector<uint8_t> Decompress(const uint8_t* bytes, size_t count, size_t largest) const;
};
