/*
 * Passes blocks through the PNG library, which reaches memory by callbacks with a context pointer.
 * Each direction keeps one Buffers on the stack as that context: Append collects output in it,
 * Pull feeds input from it when unpacking, and the output vector is moved out on success.
 */
#include "services/Presets/CompDecompUtility.h"

#include <algorithm>
#include <cstring>

#include "Filter/BitmapCodec.h"
#include "PngBlock/PngBlock.h"
#include "Utilities/CallJournal.h"

namespace {

// The input is borrowed from the caller; Pull advances it and lowers `remaining` by the same
// amount.
struct Buffers {
    const uint8_t* input;
    size_t remaining;
    std::vector<uint8_t> output;
};

long Append(void* context, const void* bytes, long count) {
    auto* buffers = static_cast<Buffers*>(context);
    if (count <= 0) return 0;
    const auto* p = static_cast<const uint8_t*>(bytes);
    buffers->output.insert(buffers->output.end(), p, p + count);
    return count;
}

long Pull(void* context, void* buffer, long count) {
    auto* buffers = static_cast<Buffers*>(context);
    // With 10 bytes left and 100 asked for, 10 are moved, and the next call answers 0. A negative
    // count becomes 0 rather than a huge size_t.
    const size_t moved = std::min(buffers->remaining, size_t(std::max(count, 0L)));
    std::memcpy(buffer, buffers->input, moved);
    buffers->input += moved;
    buffers->remaining -= moved;
    return long(moved);
}

}  // namespace

CCompDecompUtility::CCompDecompUtility() {
    // The library is linked in; the failure point stands for a missing file.
    if (QvoUtils::FailurePoint("PXACPR")) throw std::runtime_error("the PNG block compression library is missing");
}

std::vector<uint8_t> CCompDecompUtility::Compress(const uint8_t* bytes, size_t count) const {
    Buffers buffers{bytes, count, {}};
    // The size is tested before the count is narrowed to long, which has 32 bits on Windows.
    if (count > size_t(kCPRMaxBlockBytes) || CPRCompressBlockPNG(Append, 2, bytes, long(count), &buffers) != 0)
        return {};
    return std::move(buffers.output);
}

std::vector<uint8_t> CCompDecompUtility::Decompress(const uint8_t* bytes, size_t count, size_t largest) const {
    // A block is an 8-bit grey PNG: its header (signature, then the IHDR
    // chunk's length and name) gives the image's width and height.
    constexpr size_t kSizeAt = 16;
    // Width takes bytes 16 to 19 and height 20 to 23, so 24 bytes must be there.
    if (count < kSizeAt + 8) return {};
    // PNG numbers are big-endian: 00 00 01 00 is 256. They are widened to 64 bits so that the
    // product of two cannot overflow.
    auto word = [&](size_t at) {
        return uint64_t(bytes[at]) << 24 | uint64_t(bytes[at + 1]) << 16 | uint64_t(bytes[at + 2]) << 8 | bytes[at + 3];
    };
    // One byte a pixel makes width times height the unpacked size: 256 x 256 = 65536 is refused
    // when `largest` is 65535.
    if (word(kSizeAt) * word(kSizeAt + 4) > largest || !PngChunksFit(bytes, count)) return {};
    Buffers buffers{bytes, count, {}};
    if (CPRDecompressPNG(Pull, Append, 4096, &buffers) != 0) return {};
    return std::move(buffers.output);
}
