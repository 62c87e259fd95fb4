// A raster (an acquired image) handed to the external bitmap editor for the
// active document; the editor's result is imported when it comes back.
#pragma once

#include "Raster/RIPImage.h"

inline constexpr unsigned kBitmapEditStarted = 0;
inline constexpr unsigned kBitmapEditFailed = 28;

// Converts the raster's colours into the document's (in place) and starts
// the editor on it: kBitmapEditStarted, or kBitmapEditFailed (without an
// active document or image silently, else with the error message).
unsigned EditBitmapInExternalEditor(RIPImage* image);
