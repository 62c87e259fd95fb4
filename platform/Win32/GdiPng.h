// Bitmaps to and from PNG files.
#pragma once

#include "Win32/GdiTypes.h"

#include <string>

// Writes the bitmap as an opaque RGB PNG; false when it cannot be written.
bool GdiSaveBitmapPng(HBITMAP bitmap, const std::string& utf8Path);
// Reads a PNG into a new 32-bit bitmap; null when the file is missing or
// not a PNG. Transparent pixels come out over black.
HBITMAP GdiLoadBitmapPng(const std::string& utf8Path);
