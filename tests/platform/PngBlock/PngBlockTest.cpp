/*
 * Round-trips data through the PNG block compressor and decompressor and feeds the decompressor
 * input it must reject. Both functions move bytes through callbacks and a context pointer, which
 * here is a Buffers object: Append collects what is written, Pull hands out the stored input.
 */
#include "PngBlock/PngBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

namespace {

struct Buffers {
    std::vector<uint8_t> input;
    // Read position in input, moved only by Pull and never past the end.
    size_t at = 0;
    std::vector<uint8_t> output;
};

long Append(void* context, const void* bytes, long count) {
    auto* b = static_cast<Buffers*>(context);
    b->output.insert(b->output.end(), static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + count);
    return count;
}

long Pull(void* context, void* buffer, long count) {
    auto* b = static_cast<Buffers*>(context);
    // The last piece may be shorter than asked for, and after it the answer is 0, which marks the
    // end of the input.
    const size_t n = std::min(size_t(count), b->input.size() - b->at);
    std::memcpy(buffer, b->input.data() + b->at, n);
    b->at += n;
    return long(n);
}

std::vector<uint8_t> Decompress(std::vector<uint8_t> packed, int* result) {
    Buffers b{std::move(packed), 0, {}};
    *result = CPRDecompressPNG(Pull, Append, 4096, &b);
    return b.output;
}

}  // namespace

TEST(PngBlockTest, RoundTripsBlocksOfEverySize) {
    std::mt19937 random(7);
    // The sizes lie just below, at and above the 4096 given to the decompressor, with a single
    // byte and a much longer block as extremes. The fixed seed makes a failure repeatable.
    for (size_t size : {1u, 40u, 4095u, 4096u, 4097u, 100000u}) {
        std::vector<uint8_t> data(size);
        for (auto& byte : data) byte = uint8_t(random());
        Buffers packed;
        ASSERT_EQ(CPRCompressBlockPNG(Append, 2, data.data(), long(size), &packed), 0) << size;
        int result = -1;
        EXPECT_EQ(Decompress(packed.output, &result), data) << size;
        EXPECT_EQ(result, 0);
    }
}

TEST(PngBlockTest, ForeignOrDamagedInputFails) {
    const uint8_t data[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    Buffers packed;
    ASSERT_EQ(CPRCompressBlockPNG(Append, 2, data, sizeof data, &packed), 0);
    int result = 0;
    std::vector<uint8_t> truncated(packed.output.begin(), packed.output.begin() + packed.output.size() / 2);
    // Half a block must deliver no bytes at all, not the part that could still be unpacked.
    EXPECT_TRUE(Decompress(truncated, &result).empty());
    EXPECT_NE(result, 0);
    EXPECT_TRUE(Decompress(std::vector<uint8_t>(64, 0x55), &result).empty());
    EXPECT_NE(result, 0);
    // An empty block is refused when compressing instead of producing an empty image.
    EXPECT_NE(CPRCompressBlockPNG(Append, 2, data, 0, &packed), 0);
}
