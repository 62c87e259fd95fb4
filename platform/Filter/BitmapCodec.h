// PNG and JPEG pixels to and from memory and files. Pixels are 32-bit RGBA
// packed as 0xRRGGBBAA (the engine's bitmap geometry), top row first.
//
// Decoding checks every size against the data: a damaged or truncated
// image gives an error text and no pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Strings/QvoString.h"

struct DecodedBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // width * height, 0xRRGGBBAA
};

// Images larger than this many pixels on a side, or in all, are refused.
inline constexpr int kLargestBitmapSide = 32768;
inline constexpr long long kLargestBitmapPixels = 64ll << 20;

// True when every chunk of the PNG bytes, up to the image's end, lies
// within them: libpng allocates a chunk's stated length before reading it.
bool PngChunksFit(const unsigned char* bytes, size_t size);
// The bytes are a PNG or a JPEG (sensed from the signature). False with the
// reason in `error`.
bool DecodeBitmap(const unsigned char* bytes, size_t size, DecodedBitmap& out, std::string& error);
bool DecodeBitmapFile(const QvoString& path, DecodedBitmap& out, std::string& error);

// Writes an RGBA PNG (alpha kept). False with the reason in `error`.
bool EncodePng(const DecodedBitmap& bitmap, std::string& bytes, std::string& error);
bool EncodePngFile(const QvoString& path, const DecodedBitmap& bitmap, std::string& error);
// Writes a baseline JPEG (alpha dropped over white), quality 1 to 100.
bool EncodeJpegFile(const QvoString& path, const DecodedBitmap& bitmap, int quality, std::string& error);
