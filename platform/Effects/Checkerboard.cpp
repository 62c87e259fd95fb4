#include "Effects/Checkerboard.h"

#include <algorithm>
#include <cstring>

#include "DocEngine/BitmapBaseImage.h"

bool RIPFillWithTransparencyCheckerboard(RIPSampleImage* image) {
    const int type = RIPGetImageType(image);
    if (!image || (type != RIP_TYPE_RGB && type != RIP_TYPE_GRAY)) return false;
    const int planes = type == RIP_TYPE_RGB ? 3 : 1;
    for (int y = 0; y < RIPGetHeight(image); ++y) {
        std::uint8_t* row = RIPGetSampleRow(image, y);
        for (int x = 0; x < RIPGetWidth(image); ++x) {
            const bool light = ((x / kCheckerSquare) + (y / kCheckerSquare)) % 2 == 0;
            std::memset(row + size_t(x) * size_t(planes), light ? 0xFF : 0xCC, size_t(planes));
        }
    }
    return true;
}

RIPSampleImage* RIPCreateTransparencyCheckerboard(int width, int height) {
    RIPSampleImage* image =
        RIPCreateSampleImage(RIP_TYPE_RGB, width, height, kBitmapDefaultResolution, kBitmapDefaultResolution);
    if (image) RIPFillWithTransparencyCheckerboard(image);
    return image;
}

bool RIPFastBlit(const RIPSampleImage* source, int sx, int sy, RIPSampleImage* destination, int dx, int dy, int width,
                 int height) {
    if (!source || !destination || RIPGetImageType(source) != RIPGetImageType(destination)) return false;
    const int pixelBytes = RIPGetBitsPerPlane(source) / 8;
    // Clip the block to both images.
    if (sx < 0) dx -= sx, width += sx, sx = 0;
    if (sy < 0) dy -= sy, height += sy, sy = 0;
    if (dx < 0) sx -= dx, width += dx, dx = 0;
    if (dy < 0) sy -= dy, height += dy, dy = 0;
    width = std::min({width, RIPGetWidth(source) - sx, RIPGetWidth(destination) - dx});
    height = std::min({height, RIPGetHeight(source) - sy, RIPGetHeight(destination) - dy});
    for (int y = 0; y < height; ++y)
        std::memcpy(RIPGetSampleRow(destination, dy + y) + size_t(dx) * size_t(pixelBytes),
                    RIPGetSampleRow(source, sy + y) + size_t(sx) * size_t(pixelBytes), size_t(std::max(width, 0)) * size_t(pixelBytes));
    return true;
}
