/*
 * Stores bytes as grey pixels so that libpng does the compressing, and reads them back. The exact
 * length travels in a text chunk, because the last row may be padded. Data passes through the
 * caller's callbacks, wrapped in small structs that libpng hands back as its io pointer. Errors
 * inside libpng arrive by longjmp, so setjmp has to come before the calls that can fail, and
 * objects with destructors are created ahead of it.
 */
#include "PngBlock/PngBlock.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr long kRowWidth = 4096;
constexpr const char* kLengthKey = "QZLength";

struct WriteTarget {
    CPRWriteProc write;
    void* context;
    bool failed = false;
};

void WriteData(png_structp png, png_bytep data, png_size_t length) {
    auto* target = static_cast<WriteTarget*>(png_get_io_ptr(png));
    // Once the callback has taken too little, later output is dropped. libpng still runs to its
    // end, and the compressor reports the failure from this flag.
    if (target->failed) return;
    if (target->write(target->context, data, long(length)) != long(length)) target->failed = true;
}

// Must exist although it does nothing: given null, libpng uses its own flush, which takes the io
// pointer for a FILE.
void FlushData(png_structp) {}

struct ReadSource {
    CPRReadProc read;
    void* context;
    long blockSize;
};

void ReadData(png_structp png, png_bytep data, png_size_t length) {
    auto* source = static_cast<ReadSource*>(png_get_io_ptr(png));
    size_t done = 0;
    // libpng expects the full length, while the callback may give less. With blockSize 4096 and
    // length 10000, the requests are 4096, 4096 and 1808 if each is met in full.
    while (done < length) {
        const long ask = long(std::min<size_t>(length - done, size_t(source->blockSize)));
        const long got = source->read(source->context, data + done, ask);
        // Does not return: the error handler jumps to the setjmp in DecodeBlock.
        if (got <= 0) png_error(png, "input ends early");
        done += size_t(got);
    }
}

// libpng's error handler must not return: jump back to the caller's setjmp.
[[noreturn]] void QuietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void QuietWarning(png_structp, png_const_charp) {}

}  // namespace

extern "C" int CPRCompressBlockPNG(CPRWriteProc write, int /*mode*/, const void* input, long count, void* context) {
    // The limit is a multiple of the row width, so padding the last row cannot push the image past
    // the size the decoder accepts.
    if (!write || !input || count <= 0 || count > kCPRMaxBlockBytes) return 1;
    const long width = std::min(count, kRowWidth);
    // Rounds up to whole rows: 10000 bytes take 3 rows of 4096, leaving 2288 zero bytes at the
    // end. Input shorter than a row makes one row of its own length, without padding.
    const long height = (count + width - 1) / width;
    std::vector<png_byte> padded(size_t(width * height), 0);
    std::memcpy(padded.data(), input, size_t(count));

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
    if (!png) return 1;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return 1;
    }
    WriteTarget target{write, context};
    std::string length = std::to_string(count);
    // An error in the calls below lands here with both libpng structs still to be freed.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return 1;
    }
    png_set_write_fn(png, &target, WriteData, FlushData);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_text text{};
    text.compression = PNG_TEXT_COMPRESSION_NONE;
    text.key = const_cast<char*>(kLengthKey);
    text.text = length.data();
    // Set before png_write_info, so the length precedes the pixel data and is known to the decoder
    // once png_read_info returns.
    png_set_text(png, info, &text, 1);
    png_write_info(png, info);
    for (long y = 0; y < height; ++y) png_write_row(png, padded.data() + y * width);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return target.failed ? 1 : 0;
}

// Decodes into `pixels`, which lives in the caller's frame so that nothing
// changed after setjmp is needed once libpng jumps back.
static long DecodeBlock(png_structp png, png_infop info, ReadSource* source, std::vector<png_byte>* pixels) {
    if (setjmp(png_jmpbuf(png))) return -1;
    png_set_read_fn(png, source, ReadData);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    // Accepts only the image layout the compressor writes. The size is multiplied in 64 bits and
    // checked before any pixel memory is reserved.
    if (png_get_bit_depth(png, info) != 8 || png_get_color_type(png, info) != PNG_COLOR_TYPE_GRAY ||
        png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || width == 0 || height == 0 ||
        uint64_t(width) * height > uint64_t(kCPRMaxBlockBytes))
        png_error(png, "not a block");
    long length = -1;
    png_textp texts = nullptr;
    int textCount = 0;
    png_get_text(png, info, &texts, &textCount);
    for (int i = 0; i < textCount; ++i)
        if (std::strcmp(texts[i].key, kLengthKey) == 0) length = std::strtol(texts[i].text, nullptr, 10);
    // Text that does not start with a number reads as 0 and is refused here, as is a length larger
    // than the image.
    if (length <= 0 || uint64_t(length) > uint64_t(width) * height) png_error(png, "no length");
    pixels->resize(size_t(width) * height);
    for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, pixels->data() + size_t(y) * width, nullptr);
    return length;
}

extern "C" int CPRDecompressPNG(CPRReadProc read, CPRWriteProc write, long blockSize, void* context) {
    if (!read || !write || blockSize <= 0) return 1;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
    if (!png) return 1;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return 1;
    }
    ReadSource source{read, context, blockSize};
    std::vector<png_byte> pixels;
    const long length = DecodeBlock(png, info, &source, &pixels);
    png_destroy_read_struct(&png, &info, nullptr);
    if (length <= 0) return 1;
    // Output starts only after the whole image has been decoded, so bad input writes nothing. It
    // goes out in one call, without the padding.
    return write(context, pixels.data(), length) == length ? 0 : 1;
}
