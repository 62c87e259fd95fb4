/*
 * Tests whether a colour is among those chosen in the fill or outline criteria, by colour model or
 * by palette. The criteria are arrays of switches, and ModelPlace turns a model into its offset
 * within the model switches. Spot and palette colours are judged by the palette switches instead.
 */
#include "find/Engine/ColourModelCriteria.h"

#include <algorithm>

#include "find/Engine/CFRWFindPage.h"

using namespace FindCriteria;

namespace ColourModelCriteria {

namespace {

bool IsNamed(const CLR_COLORSPEC& color) { return color.model == CLR_MODEL_SPOT || color.model == CLR_MODEL_PALETTE; }

bool AnyOf(const std::uint32_t* kinds, int first, int last) {
    // The last index is included, hence the extra 1.
    return std::any_of(kinds + first, kinds + last + 1, [](std::uint32_t v) { return v != 0; });
}

}  // namespace

// The numbers are offsets from FirstModel and must keep the order of the switches there. Both CMYK
// forms share place 1; models without a switch give -1, which callers must check before indexing.
int ModelPlace(CLR_MODEL model) {
    switch (model) {
        case CLR_MODEL_CMY: return 0;
        case CLR_MODEL_CMYK: case CLR_MODEL_CMYK255: return 1;
        case CLR_MODEL_RGB: return 2;
        case CLR_MODEL_HSB: return 3;
        case CLR_MODEL_HLS: return 4;
        case CLR_MODEL_LAB: return 5;
        case CLR_MODEL_YIQ: return 6;
        case CLR_MODEL_GREY: return 7;
        case CLR_MODEL_REGISTRATION: return 8;
        default: return -1;
    }
}

bool IsModelReplacement(const CFRWFindPage& engine) {
    return engine.colourReplacement && engine.colourModelFlag && !engine.colourFlag;
}

bool FillColourChosen(const CLR_COLORSPEC& color, const FillKinds& kinds) {
    if (kinds.kinds[FillKinds::AnyModelOrPalette]) return true;
    // For fills the colour itself decides which switches count; outlines use their ByPalette and
    // ByModel switches. A CMYK fill reads the switch at FirstModel + 1.
    if (IsNamed(color)) return AnyOf(kinds.kinds, FillKinds::FirstPalette, FillKinds::LastPalette);
    const int place = ModelPlace(color.model);
    return place >= 0 && kinds.kinds[FillKinds::FirstModel + place] != 0;
}

bool OutlineColourChosen(const CLR_COLORSPEC& color, const OutlineKinds& kinds) {
    const std::uint32_t* k = kinds.kinds;
    if (k[OutlineKinds::AnyModelOrPalette]) return true;
    // By palette the model does not count, and by model the palette not.
    if (k[OutlineKinds::ByPalette]) return IsNamed(color) && AnyOf(k, OutlineKinds::FirstPalette, OutlineKinds::LastPalette);
    const int place = ModelPlace(color.model);
    return k[OutlineKinds::ByModel] && place >= 0 && k[OutlineKinds::FirstModel + place] != 0;
}

CLR_MODEL ModelOfColorType(std::uint32_t colorType) {
    switch (colorType) {
        case 3: return CLR_MODEL_CMYK;
        case 4: return CLR_MODEL_CMY;
        case 5: return CLR_MODEL_RGB;
        case 6: return CLR_MODEL_HSB;
        case 7: return CLR_MODEL_HLS;
        case 9: return CLR_MODEL_GREY;
        case 11: return CLR_MODEL_YIQ;
        case 12: return CLR_MODEL_LAB;
        case 20: return CLR_MODEL_REGISTRATION;
        // Numbers without a model of their own are not an error.
        default: return CLR_MODEL_NONE;
    }
}

}  // namespace ColourModelCriteria
