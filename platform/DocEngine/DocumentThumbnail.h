// The picture of a whole drawing that its native file keeps beside the
// drawing, for file lists and the cloud to show without opening it.
#pragma once

#include <string>

class CDrawModel;

namespace DocumentThumbnail {

// The longer side of the picture, in pixels.
inline constexpr int kPixels = 256;

// The drawing rendered by the one renderer into kPixels × kPixels (its
// aspect kept), as PNG bytes with transparency; empty for a drawing with
// nothing to draw.
std::string RenderPng(const CDrawModel& model);

}  // namespace DocumentThumbnail
