#include "Effects/BitmapFXObject.h"

#include <algorithm>
#include <array>

namespace {

// Red, green, blue (0-255) of a pixel of the image's type.
bool ReadRgb(const RIPSampleImage* image, int x, int y, std::array<int, 3>& rgb) {
    const std::uint8_t* s = RIPGetSampleRow(image, y);
    switch (RIPGetImageType(image)) {
        case RIP_TYPE_RGB: rgb = {s[3 * x + 2], s[3 * x + 1], s[3 * x]}; return true;
        case RIP_TYPE_GRAY: rgb = {s[x], s[x], s[x]}; return true;
        case RIP_TYPE_GRAY16: rgb.fill(s[2 * x + 1]); return true;
        case RIP_TYPE_CMYK: {
            const int k = s[4 * x + 3];
            for (int i = 0; i < 3; ++i) rgb[size_t(i)] = std::max(0, 255 - s[4 * x + i] - k);
            return true;
        }
        default: return false;
    }
}

bool WriteRgb(RIPSampleImage* image, int x, int y, const std::array<int, 3>& rgb) {
    std::uint8_t* s = RIPGetSampleRow(image, y);
    const int grey = (rgb[0] * 299 + rgb[1] * 587 + rgb[2] * 114 + 500) / 1000;
    switch (RIPGetImageType(image)) {
        case RIP_TYPE_RGB: s[3 * x] = std::uint8_t(rgb[2]), s[3 * x + 1] = std::uint8_t(rgb[1]), s[3 * x + 2] = std::uint8_t(rgb[0]); return true;
        case RIP_TYPE_GRAY: s[x] = std::uint8_t(grey); return true;
        case RIP_TYPE_GRAY16: s[2 * x] = s[2 * x + 1] = std::uint8_t(grey); return true;
        case RIP_TYPE_CMYK: {
            const int k = 255 - std::max({rgb[0], rgb[1], rgb[2]});
            for (int i = 0; i < 3; ++i) s[4 * x + i] = std::uint8_t(255 - rgb[size_t(i)] - k);
            s[4 * x + 3] = std::uint8_t(k);
            return true;
        }
        default: return false;
    }
}

}  // namespace

BitmapFXObject::~BitmapFXObject() {
    RIPDestroyImage(m_image);
    RIPDestroyImage(m_alpha);
}

void BitmapFXObject::Initialize(RIPSampleImage* image, RIPSampleImage* alpha) {
    RIPDestroyImage(m_image);
    RIPDestroyImage(m_alpha);
    m_image = image, m_alpha = alpha;
    m_rect = image ? RIPGetBounds(image) : RIPRect();
}

bool BitmapFXObject::ConvertOriginalImage(int type) {
    RIPSampleImage* converted = RIPCreateConvertedImage(m_image, type);
    if (!converted) return false;
    RIPDestroyImage(m_image);
    m_image = converted;
    return true;
}

RIPSampleImage* RIPCreateConvertedImage(const RIPSampleImage* image, int type) {
    if (!image) return nullptr;
    if (RIPGetImageType(image) == type) return RIPDuplicateImage(image);
    const int width = RIPGetWidth(image), height = RIPGetHeight(image);
    RIPSampleImage* converted = RIPCreateSampleImage(type, width, height, RIPGetHRes(image), RIPGetVRes(image));
    if (!converted) return nullptr;
    std::array<int, 3> rgb{};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (!ReadRgb(image, x, y, rgb) || !WriteRgb(converted, x, y, rgb)) {
                RIPDestroyImage(converted);
                return nullptr;
            }
    return converted;
}
