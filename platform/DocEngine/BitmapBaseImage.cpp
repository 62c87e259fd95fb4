/*
 * Converts between a bitmap object's packed 0xRRGGBBAA pixels and raster images that store blue,
 * green and red as separate bytes. Colour and alpha travel apart: one function builds the RGB
 * raster, another the alpha mask, and the way back changes colours only. Functions that read
 * pixels first check that the array is complete, and flip the rows between the two layouts. The
 * last function works out the resolution from the pixel counts and the transformed box.
 */
#include "DocEngine/BitmapBaseImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Math/Units.h"

namespace {

// Both sides must be positive before they are cast to size_t, and the product is taken in size_t
// so that a large bitmap does not overflow int.
bool HasPixels(const BitmapContent& bitmap) {
    return bitmap.pixelWidth > 0 && bitmap.pixelHeight > 0 &&
           bitmap.pixels.size() == size_t(bitmap.pixelWidth) * size_t(bitmap.pixelHeight);
}

}  // namespace

RIPSampleImage* UDIIMGGetBaseImage(const BitmapContent& bitmap) {
    if (!HasPixels(bitmap)) return nullptr;
    RIPSampleImage* image = RIPCreateSampleImage(RIP_TYPE_RGB, bitmap.pixelWidth, bitmap.pixelHeight,
                                                 kBitmapDefaultResolution, kBitmapDefaultResolution);
    if (!image) return nullptr;
    const auto& pixels = bitmap.pixels.get();
    for (int row = 0; row < bitmap.pixelHeight; ++row) {
        // The object's rows run top-down, the raster's bottom-up.
        uint8_t* samples = RIPGetSampleRow(image, bitmap.pixelHeight - 1 - row);
        for (int x = 0; x < bitmap.pixelWidth; ++x) {
            const uint32_t rgba = pixels[size_t(row) * size_t(bitmap.pixelWidth) + size_t(x)];
            samples[3 * x + 0] = uint8_t(rgba >> 8);   // blue
            samples[3 * x + 1] = uint8_t(rgba >> 16);  // green
            samples[3 * x + 2] = uint8_t(rgba >> 24);  // red
        }
    }
    return image;
}

bool UDIIMGSetBaseImage(const RIPSampleImage* image, BitmapContent& bitmap) {
    if (!image || RIPGetImageType(image) != RIP_TYPE_RGB || !HasPixels(bitmap) ||
        RIPGetWidth(image) != bitmap.pixelWidth || RIPGetHeight(image) != bitmap.pixelHeight) {
        return false;
    }
    // Works on a copy that replaces the object's array once every row is converted.
    std::vector<uint32_t> pixels = bitmap.pixels.get();
    for (int row = 0; row < bitmap.pixelHeight; ++row) {
        const uint8_t* samples = RIPGetSampleRow(image, bitmap.pixelHeight - 1 - row);
        for (int x = 0; x < bitmap.pixelWidth; ++x) {
            uint32_t& rgba = pixels[size_t(row) * size_t(bitmap.pixelWidth) + size_t(x)];
            // The low byte is the object's alpha and stays. Samples 0x10, 0x20, 0x30 over a pixel
            // with alpha 0x80 give 0x30201080.
            rgba = (uint32_t(samples[3 * x + 2]) << 24) | (uint32_t(samples[3 * x + 1]) << 16) |
                   (uint32_t(samples[3 * x]) << 8) | (rgba & 0xFFu);
        }
    }
    bitmap.pixels = std::move(pixels);
    return true;
}

RIPSampleImage* UDIIMGGetBaseAlpha(const BitmapContent& bitmap) {
    if (!HasPixels(bitmap)) return nullptr;
    const auto& pixels = bitmap.pixels.get();
    // An opaque bitmap needs no mask, so null here does not mean failure; a caller that must tell
    // the two apart has to know whether any pixel is transparent.
    if (std::all_of(pixels.begin(), pixels.end(), [](uint32_t rgba) { return (rgba & 0xFFu) == 0xFFu; })) return nullptr;
    RIPSampleImage* alpha = RIPCreateSampleImage(RIP_TYPE_MASK, bitmap.pixelWidth, bitmap.pixelHeight,
                                                 kBitmapDefaultResolution, kBitmapDefaultResolution);
    if (!alpha) return nullptr;
    for (int row = 0; row < bitmap.pixelHeight; ++row) {
        uint8_t* samples = RIPGetSampleRow(alpha, bitmap.pixelHeight - 1 - row);
        for (int x = 0; x < bitmap.pixelWidth; ++x)
            samples[x] = uint8_t(pixels[size_t(row) * size_t(bitmap.pixelWidth) + size_t(x)]);
    }
    return alpha;
}

// Each side's length is taken after the matrix, so a rotation leaves the resolution alone while
// scaling changes it. 300 pixels over a side that comes out 2 inches long give 150.
BitmapDpi BitmapResolutionAsSized(const NodeData& data, const MATRIX& onPage) {
    const BitmapContent& bitmap = data.geometry.bitmap.get();
    const double wide = DocUnits::ToInches(std::hypot(onPage.d11, onPage.d21) * std::abs(data.geometry.w));
    const double high = DocUnits::ToInches(std::hypot(onPage.d12, onPage.d22) * std::abs(data.geometry.h));
    return {wide > 0 ? bitmap.pixelWidth / wide : 0, high > 0 ? bitmap.pixelHeight / high : 0};
}
