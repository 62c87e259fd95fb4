/*
 * Turns PNG and JPEG bytes into packed RGBA pixels and back, through libpng's simplified interface
 * and libjpeg. DecodeBitmapFile reads a file and hands its bytes to DecodeBitmap, which picks a
 * decoder by the sensed format; the file encoders build all their bytes in memory and end in
 * WriteFile. SizeAllowed stands before the pixel buffers in both directions. libjpeg reports fatal
 * errors by a jump, so each JPEG function sets its jump target before it creates the codec object.
 */
#include "Filter/BitmapCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

#include "Filter/FilterIds.h"
#include "Utilities/File.h"

namespace {

// The product is taken in 64 bits and bounded apart from the sides: 32768 x 2048 is exactly 64 <<
// 20 pixels and passes, while 32768 x 2049 is refused although both sides are allowed.
bool SizeAllowed(long width, long height, std::string& error) {
    if (width <= 0 || height <= 0 || width > kLargestBitmapSide || height > kLargestBitmapSide ||
        static_cast<long long>(width) * height > kLargestBitmapPixels) {
        error = "the image size is not supported";
        return false;
    }
    return true;
}

// `out` is written only after libpng has delivered the whole image, so a failed decode leaves the
// caller's bitmap as it was.
bool DecodePng(const unsigned char* bytes, size_t size, DecodedBitmap& out, std::string& error) {
    if (!PngChunksFit(bytes, size)) {
        error = "damaged PNG: a chunk runs past the end of the data";
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes, size)) {
        error = std::string("damaged PNG: ") + image.message;
        return false;
    }
    if (!SizeAllowed(image.width, image.height, error)) {
        // After a successful begin the image holds libpng's read state, which an early return has
        // to free.
        png_image_free(&image);
        return false;
    }
    // Must be set before PNG_IMAGE_SIZE, which computes from it. libpng converts palette, grey and
    // 16-bit images to this one layout.
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        error = std::string("damaged PNG: ") + image.message;
        png_image_free(&image);
        return false;
    }
    out.width = int(image.width);
    out.height = int(image.height);
    out.pixels.resize(size_t(out.width) * out.height);
    for (size_t i = 0; i < out.pixels.size(); ++i) {
        const unsigned char* p = &rgba[i * 4];
        // Shifts make the result independent of the machine's byte order: the bytes 12 34 56 80
        // (hex) become 0x12345680.
        out.pixels[i] = (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
    }
    return true;
}

// libjpeg reports fatal errors through this, which jumps back out of the decoder.
struct JpegError {
    // Must stay the first member: the callbacks get a pointer to this manager and cast it to the
    // enclosing JpegError.
    jpeg_error_mgr manager;
    // Filled by setjmp in the function that runs the codec, which must still be active when
    // JpegExit jumps.
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
    bool endedEarly = false;  // the data stopped before the image did
};

// What libjpeg may allocate for one image (a progressive image keeps all
// its coefficients): beyond it the decoder fails instead of growing.
constexpr long kJpegMemoryLimit = 1L << 30;

// libjpeg requires that its error_exit does not return. The message is formatted before the jump
// because the code jumped to destroys `info`.
void JpegExit(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->back, 1);
}

// Warnings are not shown; a premature end marks the image damaged.
void JpegQuiet(j_common_ptr info, int level) {
    // Warnings come with level -1 and trace messages with 0 or more, so the level is tested along
    // with the code.
    const int code = info->err->msg_code;
    if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER))
        reinterpret_cast<JpegError*>(info->err)->endedEarly = true;
}

// Each 8 x 8 block of an image's first component takes at least one bit,
// sampled down at most four times each way: fewer bytes cannot hold the
// image, and the decoder would make up the rest.
constexpr unsigned long long kJpegPixelsPerByteAtMost = 8 * 8 * 4 * 4 * 8;

// Decodes into a local bitmap and moves it to `out` at the very end, so neither a jump nor an
// early stop leaves the caller with part of an image.
bool DecodeJpeg(const unsigned char* bytes, size_t size, DecodedBitmap& out, std::string& error) {
    jpeg_decompress_struct info;
    JpegError failure{};
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = JpegExit;
    failure.manager.emit_message = JpegQuiet;
    // Kept outside the jump's reach: only plain values change after setjmp.
    std::vector<unsigned char> row;
    DecodedBitmap result;
    // setjmp gives 0 when the target is set and 1 when JpegExit jumps back, so this branch handles
    // a fatal error from the libjpeg calls below.
    if (setjmp(failure.back)) {
        jpeg_destroy_decompress(&info);
        error = std::string("damaged JPEG: ") + failure.message;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
    // The memory manager exists only once the object is created, and the limit has to stand before
    // the decoder makes its large buffers.
    info.mem->max_memory_to_use = kJpegMemoryLimit;
    jpeg_read_header(&info, TRUE);
    // Refused before the decoder allocates anything for the image.
    if (!SizeAllowed(long(info.image_width), long(info.image_height), error)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // The divisor is 8192, so a 4096 x 4096 image needs at least 2048 bytes. `size` counts the
    // headers too, which makes the test lenient.
    if (size < (unsigned long long)(info.image_width) * info.image_height / kJpegPixelsPerByteAtMost) {
        error = "damaged JPEG: too little data for the image's size";
        jpeg_destroy_decompress(&info);
        return false;
    }
    // jpeg_read_header fills in a default, so the choice comes after it and before the start. A
    // colour space libjpeg cannot convert to RGB ends in JpegExit.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (!SizeAllowed(info.output_width, info.output_height, error) || info.output_components != 3) {
        // SizeAllowed leaves the text alone when it passes, so an empty one means the component
        // count failed. This relies on DecodeBitmap having cleared it.
        if (error.empty()) error = "unsupported JPEG colour layout";
        jpeg_destroy_decompress(&info);
        return false;
    }
    result.width = int(info.output_width);
    result.height = int(info.output_height);
    result.pixels.resize(size_t(result.width) * result.height);
    row.resize(size_t(result.width) * 3);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, which moves output_scanline on to the next row.
        const size_t y = info.output_scanline;
        JSAMPROW rows[1] = {row.data()};
        // A damaged image stops at once: the decoder would make up every row left.
        if (jpeg_read_scanlines(&info, rows, 1) != 1) failure.endedEarly = true;
        // JpegQuiet may have set the flag during the read, even when a row was returned.
        if (failure.endedEarly) break;
        std::uint32_t* to = &result.pixels[y * result.width];
        for (int x = 0; x < result.width; ++x)
            to[x] = (std::uint32_t(row[x * 3]) << 24) | (std::uint32_t(row[x * 3 + 1]) << 16) |
                    (std::uint32_t(row[x * 3 + 2]) << 8) | 0xFFu;
    }
    // Finishing with rows still unread is itself a fatal error in libjpeg, so it is skipped after
    // an early stop; destroying works in either state.
    if (!failure.endedEarly) jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // Tested again because finishing reads on to the end marker and can raise the same warning.
    if (failure.endedEarly) {
        error = "damaged JPEG: the data ends before the image";
        return false;
    }
    out = std::move(result);
    return true;
}

bool WriteFile(const QvoString& path, const std::string& bytes, std::string& error) {
    if (SystemIO::File::WriteAtomic(path, bytes, &error)) return true;
    if (error.empty()) error = "the file cannot be written";
    return false;
}

}  // namespace

// Walks the chunk headers without checking types or checksums, and ignores what follows IEND.
// Fewer than 12 bytes left also end the walk with true, so data cut between two chunks is left for
// libpng to judge.
bool PngChunksFit(const unsigned char* bytes, size_t size) {
    constexpr size_t kSignature = 8, kChunkFrame = 12;  // length, type, CRC
    for (size_t at = kSignature; at + kChunkFrame <= size;) {
        const size_t length = size_t(bytes[at]) << 24 | size_t(bytes[at + 1]) << 16 | size_t(bytes[at + 2]) << 8 | bytes[at + 3];
        // The loop condition keeps the subtraction from wrapping, where adding a huge length could
        // overflow. With 100 bytes and a chunk at 33, at most 55 bytes of chunk data fit.
        if (length > size - at - kChunkFrame) return false;
        if (std::memcmp(bytes + at + 4, "IEND", 4) == 0) break;
        at += kChunkFrame + length;
    }
    return true;
}

bool DecodeBitmap(const unsigned char* bytes, size_t size, DecodedBitmap& out, std::string& error) {
    error.clear();
    switch (FLTAutosenseBytes(bytes, size)) {
    case FILTER_PNG:
        return DecodePng(bytes, size, out, error);
    case FILTER_JPEG:
        return DecodeJpeg(bytes, size, out, error);
    default:
        error = "not a PNG or JPEG image";
        return false;
    }
}

bool DecodeBitmapFile(const QvoString& path, DecodedBitmap& out, std::string& error) {
    std::string bytes;
    if (!SystemIO::File::ReadAll(path, bytes, &error)) {
        if (error.empty()) error = "the file cannot be read";
        return false;
    }
    return DecodeBitmap(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out, error);
}

bool EncodePng(const DecodedBitmap& bitmap, std::string& bytes, std::string& error) {
    error.clear();
    if (!SizeAllowed(bitmap.width, bitmap.height, error) ||
        bitmap.pixels.size() != size_t(bitmap.width) * bitmap.height) {
        if (error.empty()) error = "the pixels do not match the size";
        return false;
    }
    std::vector<unsigned char> rgba(bitmap.pixels.size() * 4);
    for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
        const std::uint32_t p = bitmap.pixels[i];
        // Storing into a byte keeps the low eight bits of each shifted value.
        rgba[i * 4] = p >> 24, rgba[i * 4 + 1] = p >> 16, rgba[i * 4 + 2] = p >> 8, rgba[i * 4 + 3] = p;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(bitmap.width);
    image.height = png_uint_32(bitmap.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    bytes.clear();
    // With no buffer, libpng only reports the size needed; the second call writes, and the last
    // resize keeps what it wrote.
    bool encoded = png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr) != 0;
    if (encoded) {
        bytes.resize(size);
        encoded = png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr) != 0;
        bytes.resize(size);
    }
    if (!encoded) {
        error = std::string("PNG writer: ") + image.message;
        png_image_free(&image);
        return false;
    }
    png_image_free(&image);
    return true;
}

bool EncodePngFile(const QvoString& path, const DecodedBitmap& bitmap, std::string& error) {
    std::string bytes;
    return EncodePng(bitmap, bytes, error) && WriteFile(path, bytes, error);
}

bool EncodeJpegFile(const QvoString& path, const DecodedBitmap& bitmap, int quality, std::string& error) {
    error.clear();
    if (!SizeAllowed(bitmap.width, bitmap.height, error) ||
        bitmap.pixels.size() != size_t(bitmap.width) * bitmap.height) {
        if (error.empty()) error = "the pixels do not match the size";
        return false;
    }
    // jpeg_mem_dest allocates with malloc, hence std::free below, which also accepts null.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool encoded = [&] {
        jpeg_compress_struct info;
        JpegError failure{};
        info.err = jpeg_std_error(&failure.manager);
        failure.manager.error_exit = JpegExit;
        failure.manager.emit_message = JpegQuiet;
        // Built before setjmp, so a jump back does not skip its construction or destruction.
        std::vector<unsigned char> row(size_t(bitmap.width) * 3);
        if (setjmp(failure.back)) {
            jpeg_destroy_compress(&info);
            error = std::string("JPEG writer: ") + failure.message;
            return false;
        }
        jpeg_create_compress(&info);
        jpeg_mem_dest(&info, &buffer, &size);
        info.image_width = JDIMENSION(bitmap.width);
        info.image_height = JDIMENSION(bitmap.height);
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        // Reads in_color_space, so the input fields come first, and resets the quality, which
        // therefore comes after.
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, quality < 1 ? 1 : quality > 100 ? 100 : quality, TRUE);
        jpeg_start_compress(&info, TRUE);
        while (info.next_scanline < info.image_height) {
            const std::uint32_t* from = &bitmap.pixels[size_t(info.next_scanline) * bitmap.width];
            for (int x = 0; x < bitmap.width; ++x) {
                const std::uint32_t p = from[x];
                const unsigned alpha = p & 0xFF;
                // Transparent pixels show over white.
                for (int c = 0; c < 3; ++c) {
                    const unsigned value = (p >> (24 - 8 * c)) & 0xFF;
                    // Value 100 at alpha 128 gives (12800 + 32385) / 255 = 177; alpha 255 keeps
                    // the value and alpha 0 gives 255.
                    row[x * 3 + c] = static_cast<unsigned char>((value * alpha + 255 * (255 - alpha)) / 255);
                }
            }
            JSAMPROW rows[1] = {row.data()};
            jpeg_write_scanlines(&info, rows, 1);
        }
        // Flushes the last bytes and stores the final `buffer` and `size`, which are not to be
        // read earlier.
        jpeg_finish_compress(&info);
        jpeg_destroy_compress(&info);
        return true;
    }();
    std::string bytes;
    if (encoded && buffer) bytes.assign(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return encoded && WriteFile(path, bytes, error);
}
