// Colour conversion of whole rasters between two colour contexts.
#pragma once

#include "Colour/ColorContext.h"
#include "Raster/RIPImage.h"

// Writes the pixels of `source`, read in the RGB profile of `from`, into
// `target` in that of `to` (alpha kept); source and target may be the same
// raster. False, and `target` untouched, for missing or differently sized
// rasters or a profile that cannot be used.
bool RIPConvertImageColors(const ColorContext& from, const ColorContext& to, const RIPImage* source,
                           RIPImage* target);
