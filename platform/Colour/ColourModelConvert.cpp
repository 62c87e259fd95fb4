// Conversions of a colour into another colour model.
#include <algorithm>
#include <cmath>

#include "Colour/WClrConvert.h"

namespace {

// Halves round away from zero, so negative Lab values behave like positive ones: 2.5 gives 3 and
// -2.5 gives -3.
int32_t Round(double v) { return static_cast<int32_t>(std::lround(v)); }

CLR_COLORSPEC Make(CLR_MODEL model, std::array<int32_t, 5> components) {
    CLR_COLORSPEC colour;
    colour.model = model;
    colour.components = components;
    return colour;
}

// Hue in degrees of an RGB colour (0-1 each) with its largest and smallest part.
double Hue(double r, double g, double b, double high, double low) {
    const double d = high - low;
    // Greys have no hue; 0 stands for them, and the divisions below never see a zero difference.
    if (d <= 0) return 0;
    // The largest part picks the third of the circle: red lies around 0, green around 120, blue
    // around 240. The exact comparison works because high is a copy of one of the parts. Red 1,
    // green 0, blue 0.5 gives -0.5, then -30, and finally 330.
    double h = high == r ? std::fmod((g - b) / d, 6.0) : high == g ? (b - r) / d + 2 : (r - g) / d + 4;
    h *= 60;
    return h < 0 ? h + 360 : h;
}

// sRGB to CIE Lab (D50), the inverse of the colour library's Lab to sRGB.
std::array<int32_t, 5> ToLab(double r, double g, double b) {
    // The matrix below holds for linear light, so the sRGB curve has to be undone first.
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    r = linear(r), g = linear(g), b = linear(b);
    const double X = (0.4360747 * r + 0.3850649 * g + 0.1430804 * b) / 0.9642;
    const double Y = 0.2225045 * r + 0.7168786 * g + 0.0606169 * b;
    const double Z = (0.0139322 * r + 0.0971045 * g + 0.7141733 * b) / 0.8249;
    // Near black a straight line replaces the cube root. At t = 0 it gives 4/29, which makes L
    // exactly the 0 that black needs.
    auto f = [](double t) { return t > std::pow(6.0 / 29, 3) ? std::cbrt(t) : t / (3 * (6.0 / 29) * (6.0 / 29)) + 4.0 / 29; };
    const double L = 116 * f(Y) - 16, A = 500 * (f(X) - f(Y)), B = 200 * (f(Y) - f(Z));
    return {std::clamp(Round(L), 0, 100), std::clamp(Round(A), -128, 127), std::clamp(Round(B), -128, 127), 0, 0};
}

}  // namespace

CLR_COLORSPEC WClrConvert::ConvertColorSpec(const CLR_COLORSPEC& colour, CLR_MODEL model) {
    if (colour.model == model) return colour;
    const auto& c = colour.components;
    // The two CMYK scales convert directly, which keeps the split between black and the other
    // inks; a detour through RGB would work it out anew. 50 of 100 becomes 128 of 255, and 128
    // comes back as 50.
    if (colour.model == CLR_MODEL_CMYK && model == CLR_MODEL_CMYK255)
        return Make(model, {Round(c[0] * 255 / 100.0), Round(c[1] * 255 / 100.0), Round(c[2] * 255 / 100.0), Round(c[3] * 255 / 100.0), 0});
    if (colour.model == CLR_MODEL_CMYK255 && model == CLR_MODEL_CMYK)
        return Make(model, {Round(c[0] * 100 / 255.0), Round(c[1] * 100 / 255.0), Round(c[2] * 100 / 255.0), Round(c[3] * 100 / 255.0), 0});
    // The remaining pairs go through 8-bit RGB, so the result is no finer than that.
    const uint32_t rgb = ColorToRgb(colour);
    const double r = ((rgb >> 16) & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    switch (model) {
        case CLR_MODEL_RGB: return Make(model, {Round(r * 255), Round(g * 255), Round(b * 255), 0, 0});
        case CLR_MODEL_CMY: return Make(model, {Round(255 - r * 255), Round(255 - g * 255), Round(255 - b * 255), 0, 0});
        case CLR_MODEL_CMYK:
        case CLR_MODEL_CMYK255: {
            const double k = 1 - high, scale = model == CLR_MODEL_CMYK ? 100 : 255;
            // Black covers what the largest part lacks, and the inks make up the rest. RGB 204,
            // 102, 0 gives black 20 and inks 0, 50, 100. Full black leaves nothing to divide by,
            // so its inks are 0.
            auto ink = [&](double v) { return k >= 1 ? 0 : Round(scale * (1 - v - k) / (1 - k)); };
            return Make(model, {ink(r), ink(g), ink(b), Round(scale * k), 0});
        }
        case CLR_MODEL_HSB:
            return Make(model, {Round(Hue(r, g, b, high, low)), high <= 0 ? 0 : Round(100 * (high - low) / high), Round(100 * high), 0, 0});
        case CLR_MODEL_HLS: {
            const double l = (high + low) / 2, d = high - low;
            // A difference above 0 means that l lies strictly between 0 and 1, so the divisor is
            // not zero.
            const double s = d <= 0 ? 0 : d / (1 - std::fabs(2 * l - 1));
            return Make(model, {Round(Hue(r, g, b, high, low)), Round(100 * l), Round(100 * s), 0, 0});
        }
        case CLR_MODEL_GREY: return Make(model, {Round(255 * (0.299 * r + 0.587 * g + 0.114 * b)), 0, 0, 0, 0});
        case CLR_MODEL_LAB: return Make(model, ToLab(r, g, b));
        // A target without a formula here, such as YIQ or spot, returns the colour in its old
        // model; callers have to look at the model of the result.
        default: return colour;
    }
}
