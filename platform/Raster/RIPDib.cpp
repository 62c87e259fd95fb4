/*
 * Converts rasters to bottom-up 24-bit pixel rows and builds rasters from packed bitmaps with a
 * header. Export writes the rows alone, and its size check and row layout share RowBytes. Import
 * checks the header and the block's length before it creates the raster or reads a pixel.
 */
#include "Raster/RIPDib.h"

#include <cstring>

#include "Raster/RIPImageData.h"

namespace {

// Rounds a row up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, so 4 words or 16 bytes.
size_t RowBytes(int width, int bits) { return ((size_t(width) * size_t(bits) + 31) / 32) * 4; }

// Built byte by byte, so the block needs no alignment and the machine's byte order does not
// matter.
uint32_t ReadU32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t ReadU16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

}  // namespace

int RIPGetBitsPerPixel(const RIPImage* image) { return image ? 24 : 0; }
int RIPGetPaletteSize(const RIPImage*) { return 0; }

size_t RIPGetDataSize(const RIPImage* image) {
    if (!image) return 0;
    return RowBytes(image->pixels.width(), 24) * size_t(image->pixels.height());
}

bool RIPCopyImagetoDIB(const RIPImage* image, uint8_t* pixels, size_t size) {
    if (!image || !pixels || size < RIPGetDataSize(image)) return false;
    const int width = image->pixels.width(), height = image->pixels.height();
    const size_t row = RowBytes(width, 24);
    for (int y = 0; y < height; ++y) {
        uint8_t* out = pixels + size_t(height - 1 - y) * row;  // bottom row first
        // Clears the padding bytes too, which the pixel loop does not reach.
        std::memset(out, 0, row);
        for (int x = 0; x < width; ++x) {
            // getColor undoes the premultiplication; the alpha is then dropped, as 24-bit pixels
            // have no place for it.
            const SkColor c = image->pixels.getColor(x, y);
            out[3 * x] = SkColorGetB(c);
            out[3 * x + 1] = SkColorGetG(c);
            out[3 * x + 2] = SkColorGetR(c);
        }
    }
    return true;
}

RIPImage* RIPCreateImageFromDIB_New(const uint8_t* dib, size_t size) {
    if (!dib || size < size_t(kRIPDibHeaderSize) || ReadU32(dib) != uint32_t(kRIPDibHeaderSize)) return nullptr;
    const int32_t width = int32_t(ReadU32(dib + 4));
    const int32_t rawHeight = int32_t(ReadU32(dib + 8));
    const uint16_t bits = ReadU16(dib + 14);
    const uint32_t compression = ReadU32(dib + 16);
    const uint32_t colours = ReadU32(dib + 32);
    // The palette is not used for these depths, but its length decides where the pixels start.
    if (compression != 0 || (bits != 24 && bits != 32) || width <= 0 || rawHeight == 0 || colours > 256) return nullptr;
    const bool topDown = rawHeight < 0;
    // Widened before negating, because the lowest 32-bit value has no positive counterpart in 32
    // bits.
    const int64_t height = topDown ? -int64_t(rawHeight) : rawHeight;
    if (width > 1 << 15 || height > 1 << 15) return nullptr;
    const size_t offset = size_t(kRIPDibHeaderSize) + size_t(colours) * 4;
    const size_t row = RowBytes(width, bits);
    // The offset is checked first so that the subtraction cannot wrap. Dividing by the row size
    // avoids a product that might overflow.
    if (offset > size || (size - offset) / row < size_t(height)) return nullptr;
    RIPImage* image = RIPCreateImageEx(1, width, int(height), int(ReadU32(dib + 24)), int(ReadU32(dib + 28)), 0,
                                       RGB(255, 255, 255));
    if (!image) return nullptr;
    const int step = bits / 8;
    for (int y = 0; y < int(height); ++y) {
        const uint8_t* in = dib + offset + size_t(topDown ? y : int(height) - 1 - y) * row;
        for (int x = 0; x < width; ++x) {
            // Bytes come as blue, green, red; a fourth byte is ignored, so the raster is opaque.
            const uint8_t* p = in + size_t(x) * step;
            *image->pixels.getAddr32(x, y) = SkPremultiplyColor(SkColorSetRGB(p[2], p[1], p[0]));
        }
    }
    return image;
}
