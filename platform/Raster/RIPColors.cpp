/*
 * Converts a raster between colour profiles by way of a temporary array of unpremultiplied
 * colours.
 */
#include "Raster/RIPColors.h"

#include <vector>

#include "Colour/ColorConverter.h"
#include "Raster/RIPImageData.h"

bool RIPConvertImageColors(const ColorContext& from, const ColorContext& to, const RIPImage* source,
                           RIPImage* target) {
    if (!source || !target || source->pixels.isNull()) return false;
    const SkBitmap& in = source->pixels;
    SkBitmap& out = target->pixels;
    if (in.width() != out.width() || in.height() != out.height() || out.isNull()) return false;
    // Both bitmaps are indexed as one run of pixels, which relies on rows that follow each other
    // without gaps.
    const size_t count = size_t(in.width()) * size_t(in.height());
    const auto* premultiplied = static_cast<const uint32_t*>(in.getPixels());
    // The profiles work on plain colour: premultiplied pixels are undone first.
    std::vector<std::uint32_t> colours(count);
    for (size_t i = 0; i < count; ++i) colours[i] = SkUnpremultiplyPixel(premultiplied[i]);
    // The target is written only after the conversion has succeeded, so a failure leaves it as it
    // was.
    if (!ConvertRgbPixels(from, to, colours.data(), count)) return false;
    auto* written = static_cast<uint32_t*>(out.getPixels());
    for (size_t i = 0; i < count; ++i) written[i] = SkPremultiplyColor(colours[i]);
    return true;
}
