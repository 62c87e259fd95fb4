// Enhanced and Windows metafiles from other programs played into drawing objects: paths
// and shapes become curves with their pen and brush, bitmaps become bitmap
// objects. The bytes are outside data: every record is bounded by the file,
// and a damaged file gives an error and makes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DocEngine/DrawModel.h"

// Where the metafile's frame is put: internal units, in the metafile's own
// orientation (top above bottom on paper, so top < bottom as numbers);
// the objects get y = -that, y up.
struct MetafileRect {
    std::int64_t left = 0, top = 0, right = 0, bottom = 0;
};

// The header's frame (hundredths of a millimetre); none when the bytes do
// not start with an enhanced-metafile header.
std::optional<MetafileRect> ReadEnhancedMetafileFrame(const std::vector<std::uint8_t>& bytes);

// Creates the objects under `parent` (inside the caller's change set), bottom
// first; false with the reason when the file is damaged (then nothing stays).
bool PlayEnhancedMetafile(CDrawModel& model, const WNodeHandle& parent, const std::vector<std::uint8_t>& bytes,
                          const MetafileRect& placement, std::string& error);
// A Windows metafile (with or without its placeable header): its window is
// played into the placement rectangle.
bool PlayWindowsMetafile(CDrawModel& model, const WNodeHandle& parent, const std::vector<std::uint8_t>& bytes,
                         const MetafileRect& placement, std::string& error);
