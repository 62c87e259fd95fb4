/*
 * Previews RGB pixels as they would look in CMYK or Lab. Each public function supplies a
 * conversion from RGB to a colour value of its mode, and Reshow brings that value back to display
 * RGB through a ColorConverter, writing the pixels in place.
 */
#include "Colour/BitmapColourModes.h"

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "Colour/ColorConverter.h"

namespace BitmapColourModes {

namespace {

// Shows each distinct colour once: bitmaps repeat their colours.
template <class ToSpec>
void Reshow(std::vector<std::uint32_t>& pixels, const ColorContext& context, ToSpec toSpec) {
    const ColorConverter converter(context);
    std::unordered_map<std::uint32_t, std::uint32_t> shown;
    for (std::uint32_t& p : pixels) {
        // Drops alpha from the key, so pixels that differ only in opacity share one conversion:
        // 0x336699FF and 0x33669980 both look up 0x336699.
        const std::uint32_t rgb = p >> 8;
        auto found = shown.find(rgb);
        if (found == shown.end()) {
            const std::optional<std::uint32_t> display = converter.ToDisplayRgb(toSpec(rgb));
            // A colour the converter cannot show keeps its own RGB.
            found = shown.emplace(rgb, display.value_or(rgb)).first;
        }
        p = (found->second << 8) | (p & 0xFF);
    }
}

int Round(double v) { return int(std::lround(v)); }

}  // namespace

void ShowAsCmyk(std::vector<std::uint32_t>& pixels, const ColorContext& context) {
    Reshow(pixels, context, [](std::uint32_t rgb) {
        const double r = ((rgb >> 16) & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
        // Black takes the part common to all three channels. For 255, 128, 0 it is 0, and the inks
        // come to 0, 50 and 100 percent.
        const double k = 1.0 - std::max({r, g, b});
        CLR_COLORSPEC clr;
        clr.model = CLR_MODEL_CMYK;
        // Pure black has k = 1, which would make the divisions below divide by zero.
        if (k < 1.0) {
            clr.components[0] = Round((1.0 - r - k) / (1.0 - k) * 100.0);
            clr.components[1] = Round((1.0 - g - k) / (1.0 - k) * 100.0);
            clr.components[2] = Round((1.0 - b - k) / (1.0 - k) * 100.0);
        }
        clr.components[3] = Round(k * 100.0);
        return clr;
    });
}

void ShowAsLab(std::vector<std::uint32_t>& pixels, const ColorContext& context) {
    using ProfilePtr = std::unique_ptr<void, decltype(&cmsCloseProfile)>;
    const ProfilePtr srgb(cmsCreate_sRGBProfile(), &cmsCloseProfile), lab(cmsCreateLab4Profile(nullptr), &cmsCloseProfile);
    // Without the profiles or the transform the pixels stay as they were.
    if (!srgb || !lab) return;
    cmsHTRANSFORM toLab =
        cmsCreateTransform(srgb.get(), TYPE_RGB_8, lab.get(), TYPE_Lab_DBL, INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE);
    if (!toLab) return;
    Reshow(pixels, context, [toLab](std::uint32_t rgb) {
        const cmsUInt8Number in[3] = {cmsUInt8Number(rgb >> 16), cmsUInt8Number(rgb >> 8), cmsUInt8Number(rgb)};
        cmsCIELab value;
        cmsDoTransform(toLab, in, &value, 1);
        CLR_COLORSPEC clr;
        clr.model = CLR_MODEL_LAB;
        clr.components[0] = std::clamp(Round(value.L), 0, 100);
        clr.components[1] = std::clamp(Round(value.a), -128, 127);
        clr.components[2] = std::clamp(Round(value.b), -128, 127);
        return clr;
    });
    // Freed only here because the lambda uses the handle during Reshow.
    cmsDeleteTransform(toLab);
}

}  // namespace BitmapColourModes
