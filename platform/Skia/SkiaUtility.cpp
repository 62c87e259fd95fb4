/*
 * Copies the top-left area two canvases have in common, straight between their bitmaps, so neither
 * clip nor blending applies.
 */
#include "Skia/SkiaUtility.h"

#include <cstring>

namespace SkiaUtility {
bool CopySkCanvasToSkCanvas(const SkCanvas* source, SkCanvas* target) {
    if (!source || !target) return false;
    const SkBitmap& from = source->bitmap();
    const SkBitmap& to = target->bitmap();
    if (from.isNull() || to.isNull()) return false;
    const int w = std::min(from.width(), to.width());
    const int h = std::min(from.height(), to.height());
    // Goes row by row because the bitmaps may differ in width; a pixel is 4 bytes.
    for (int y = 0; y < h; ++y) std::memcpy(to.getAddr32(0, y), from.getAddr32(0, y), size_t(w) * 4);
    return true;
}
}  // namespace SkiaUtility
