// What a filter plug-in's own source needs beside the interface's records:
// byte-building macros for its property list (the "PiPL" section the host
// reads before loading anything) and the inversion of one tile.
#pragma once

#include <cstdint>

#include "../../platform/FilterPluginApi/FilterRecord.h"

#define FX_U32(x) (unsigned char)((x) & 0xFF), (unsigned char)(((x) >> 8) & 0xFF), \
    (unsigned char)(((x) >> 16) & 0xFF), (unsigned char)(((x) >> 24) & 0xFF)
#define FX_CODE(a, b, c, d) FX_U32(((unsigned)(a) << 24) | ((unsigned)(b) << 16) | ((unsigned)(c) << 8) | (unsigned)(d))
// Vendor, key, id and data length of one property.
#define FX_PROPERTY(a, b, c, d, length) FX_CODE('8', 'B', 'I', 'M'), FX_CODE(a, b, c, d), FX_U32(0), FX_U32(length)
#define FX_EXPORT extern "C" __attribute__((visibility("default")))
#define FX_SECTION(name) __attribute__((section(name), used))

// Writes 255 minus each input sample of the tile the host delivered.
inline void InvertTile(FilterPluginApi::FilterRecord* record) {
    const int rows = record->outRect.bottom - record->outRect.top;
    const int columns = record->outRect.right - record->outRect.left;
    const int planes = record->outHiPlane - record->outLoPlane + 1;
    const auto* in = static_cast<const uint8_t*>(record->inData);
    auto* out = static_cast<uint8_t*>(record->outData);
    if (!in || !out) return;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            for (int p = 0; p < planes; ++p)
                out[y * record->outRowBytes + x * record->outColumnBytes + p * record->outPlaneBytes] =
                    uint8_t(255 - in[y * record->inRowBytes + x * record->inColumnBytes + p * record->inPlaneBytes]);
}
