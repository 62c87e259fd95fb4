// Helpers over canvases.
#pragma once

#include "Skia/SkCanvas.h"

namespace SkiaUtility {
// Copies the source canvas's pixels into the target canvas at its origin,
// as far as both reach, replacing what was there; false when either is null.
bool CopySkCanvasToSkCanvas(const SkCanvas* source, SkCanvas* target);
}  // namespace SkiaUtility
