// Packed device-independent bitmaps of rasters: a 40-byte BITMAPINFOHEADER,
// the palette, then rows of 24-bit blue-green-red pixels, bottom row first,
// each row padded to four bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Raster/RIPImage.h"

inline constexpr int kRIPDibHeaderSize = 40;

// Bits per pixel and palette entries of the DIB form of the image.
int RIPGetBitsPerPixel(const RIPImage* image);
int RIPGetPaletteSize(const RIPImage* image);
// Bytes of the DIB pixel data (rows padded); 0 for no image.
size_t RIPGetDataSize(const RIPImage* image);

// Writes the pixel data into `pixels`, which holds RIPGetDataSize bytes.
bool RIPCopyImagetoDIB(const RIPImage* image, uint8_t* pixels, size_t size);
// A new image from a packed DIB (header, palette, pixels) of 24 or 32 bits
// per pixel without compression; null when the block is short, malformed or
// too large.
RIPImage* RIPCreateImageFromDIB_New(const uint8_t* dib, size_t size);
