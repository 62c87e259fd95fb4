#include "Colour/WClrConvert.h"

namespace {

// How many components a model's values use.
int ComponentsOf(CLR_MODEL model) {
    switch (model) {
        case CLR_MODEL_CMYK: case CLR_MODEL_CMYK255: return 4;
        case CLR_MODEL_CMY: case CLR_MODEL_RGB: case CLR_MODEL_HSB: case CLR_MODEL_HLS: case CLR_MODEL_LAB: return 3;
        case CLR_MODEL_GREY: return 1;
        case CLR_MODEL_SPOT: case CLR_MODEL_PALETTE: return 1;  // the tint; the name says the rest
        default: return 0;
    }
}

}  // namespace

bool WClrConvert::ColorsAreSame(const CLR_COLORSPEC& a, const CLR_COLORSPEC& b) {
    if (a.model != b.model) return false;
    if ((a.model == CLR_MODEL_SPOT || a.model == CLR_MODEL_PALETTE) && a.name != b.name) return false;
    for (int i = 0; i < ComponentsOf(a.model); ++i)
        if (a.components[i] != b.components[i]) return false;
    return true;
}
