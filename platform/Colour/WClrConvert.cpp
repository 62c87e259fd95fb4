/*
 * Compares colours and converts them to another model by plain formulas, without profiles. A
 * conversion starts from the 8-bit RGB of ColorToRgb, except that a CMYK target takes the inks
 * straight from a colour that carries them. The helpers work in fractions, degrees or unrounded
 * Lab values; ConvertColorSpec scales, rounds and limits them at the end. Comparison looks only at
 * the components a model uses.
 */
#include "Colour/WClrConvert.h"

#include <algorithm>
#include <cmath>

namespace {

// How many components a model's values use.
int ComponentsOf(CLR_MODEL model) {
    // Models that end in 0 have nothing to compare, so ColorsAreSame finds two registration
    // colours equal by their model alone.
    switch (model) {
        case CLR_MODEL_CMYK: case CLR_MODEL_CMYK255: return 4;
        case CLR_MODEL_CMY: case CLR_MODEL_RGB: case CLR_MODEL_HSB: case CLR_MODEL_HLS: case CLR_MODEL_LAB:
        case CLR_MODEL_YIQ: return 3;
        case CLR_MODEL_GREY: return 1;
        case CLR_MODEL_SPOT: case CLR_MODEL_PALETTE: return 1;  // the tint; the name says the rest
        default: return 0;
    }
}

int Round(double v) { return static_cast<int>(std::lround(v)); }

// CMYK as fractions, when the colour carries it: its own values, or the
// tinted CMYK of a named colour.
bool CmykOf(const CLR_COLORSPEC& c, double cmyk[4]) {
    const auto& v = c.components;
    switch (c.model) {
        case CLR_MODEL_CMYK: for (int i = 0; i < 4; ++i) cmyk[i] = v[i] / 100.0; return true;
        case CLR_MODEL_CMYK255: for (int i = 0; i < 4; ++i) cmyk[i] = v[i] / 255.0; return true;
        case CLR_MODEL_SPOT: case CLR_MODEL_PALETTE: {
            const double tint = std::clamp(v[0], 0, 100) / 100.0;
            // Component 0 is the tint, so the inks start at component 1. Tint 25 with magenta 80
            // gives 0.25 * 0.8 = 0.2.
            for (int i = 0; i < 4; ++i) cmyk[i] = tint * v[i + 1] / 100.0;
            return true;
        }
        // The array stays unset here, and the caller has to fill it in another way.
        default: return false;
    }
}

void CmykFromRgb(double r, double g, double b, double cmyk[4]) {
    const double k = 1 - std::max({r, g, b});
    cmyk[3] = k;
    // The ink is what a part lacks beyond black, as a share of what black leaves. Red 0.5, green
    // 0.25, blue 0 give black 0.5 and inks 0, 0.5, 1. Pure black would divide by zero, so its inks
    // are set to 0.
    for (int i = 0; i < 3; ++i) cmyk[i] = k >= 1 ? 0 : (1 - (i == 0 ? r : i == 1 ? g : b) - k) / (1 - k);
}

// Hue in degrees of RGB fractions, with the largest and smallest component.
double HueOf(double r, double g, double b, double high, double low) {
    const double d = high - low;
    if (d <= 0) return 0;
    // Each branch measures from its own main colour, in steps of 60 degrees. Red 0, green 1, blue
    // 0.5 gives 0.5 + 2 = 2.5, which is 150 degrees.
    double h = high == r ? std::fmod((g - b) / d, 6.0) : high == g ? (b - r) / d + 2 : (r - g) / d + 4;
    h *= 60;
    // Only reds that lean towards blue come out negative; a full turn brings them into range.
    return h < 0 ? h + 360 : h;
}

// sRGB fractions to CIE Lab (D50), the inverse of the colour layer's Lab to RGB.
void LabFromRgb(double r, double g, double b, double lab[3]) {
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    r = linear(r), g = linear(g), b = linear(b);
    // Dividing X and Z by the D50 white brings white to about 1 in all three, so greys end with a
    // and b close to 0.
    const double X = (0.4360747 * r + 0.3850649 * g + 0.1430804 * b) / 0.9642;
    const double Y = 0.2225045 * r + 0.7168786 * g + 0.0606169 * b;
    const double Z = (0.0139322 * r + 0.0971045 * g + 0.7141733 * b) / 0.8249;
    auto f = [](double t) { return t > std::pow(6.0 / 29, 3) ? std::cbrt(t) : t / (3 * (6.0 / 29) * (6.0 / 29)) + 4.0 / 29; };
    lab[0] = 116 * f(Y) - 16, lab[1] = 500 * (f(X) - f(Y)), lab[2] = 200 * (f(Y) - f(Z));
}

}  // namespace

bool WClrConvert::ColorsAreSame(const CLR_COLORSPEC& a, const CLR_COLORSPEC& b) {
    if (a.model != b.model) return false;
    // The name decides only for spot and palette colours; for other models a differing name is
    // ignored.
    if ((a.model == CLR_MODEL_SPOT || a.model == CLR_MODEL_PALETTE) && a.name != b.name) return false;
    // Values left in unused components do not count here, whereas operator== of CLR_COLORSPEC
    // compares them too.
    for (int i = 0; i < ComponentsOf(a.model); ++i)
        if (a.components[i] != b.components[i]) return false;
    return true;
}

CLR_COLORSPEC WClrConvert::ConvertColorSpec(const CLR_COLORSPEC& color, CLR_MODEL to) {
    // A spot or palette target needs a name that numbers cannot supply, so the colour comes back
    // unchanged, as it does when either model is none.
    if (color.model == to || color.model == CLR_MODEL_NONE || to == CLR_MODEL_NONE || to == CLR_MODEL_SPOT ||
        to == CLR_MODEL_PALETTE)
        return color;
    CLR_COLORSPEC out;
    out.model = to;
    auto& v = out.components;
    const std::uint32_t rgb = ColorToRgb(color);
    const double r = ((rgb >> 16) & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    switch (to) {
        case CLR_MODEL_CMYK: case CLR_MODEL_CMYK255: {
            double cmyk[4];
            // Inks the colour already carries are kept. Through RGB, cyan, magenta and yellow at
            // 100 each would turn into black ink alone.
            if (!CmykOf(color, cmyk)) CmykFromRgb(r, g, b, cmyk);
            const double scale = to == CLR_MODEL_CMYK ? 100 : 255;
            for (int i = 0; i < 4; ++i) v[i] = Round(cmyk[i] * scale);
            break;
        }
        case CLR_MODEL_RGB: v = {Round(r * 255), Round(g * 255), Round(b * 255), 0, 0}; break;
        case CLR_MODEL_CMY: v = {Round(255 - r * 255), Round(255 - g * 255), Round(255 - b * 255), 0, 0}; break;
        case CLR_MODEL_HSB:
            // A hue of 359.6 rounds to 360, and the remainder turns it into 0, so one hue does not
            // get two values.
            v = {Round(HueOf(r, g, b, high, low)) % 360, Round(high > 0 ? (high - low) / high * 100 : 0), Round(high * 100), 0, 0};
            break;
        case CLR_MODEL_HLS: {
            const double l = (high + low) / 2, d = high - low;
            // Greys, black and white among them, have no difference and get 0; for the others l is
            // strictly between 0 and 1, so the divisor is above 0.
            const double s = d <= 0 ? 0 : d / (1 - std::fabs(2 * l - 1));
            v = {Round(HueOf(r, g, b, high, low)) % 360, Round(l * 100), Round(s * 100), 0, 0};
            break;
        }
        // The weights add up to 1, so white gives 255. The other components keep the 0 they were
        // created with.
        case CLR_MODEL_GREY: v[0] = Round(255 * (0.299 * r + 0.587 * g + 0.114 * b)); break;
        case CLR_MODEL_YIQ:
            // The limits are the component ranges of YIQ. Pure red gives 76, 152, 54.
            v = {Round(255 * (0.299 * r + 0.587 * g + 0.114 * b)), std::clamp(Round(255 * (0.596 * r - 0.274 * g - 0.322 * b)), -152, 152),
                 std::clamp(Round(255 * (0.211 * r - 0.523 * g + 0.312 * b)), -134, 134), 0, 0};
            break;
        case CLR_MODEL_LAB: {
            double lab[3];
            LabFromRgb(r, g, b, lab);
            // Limits apply after rounding, so the stored whole numbers stay within the Lab ranges.
            v = {std::clamp(Round(lab[0]), 0, 100), std::clamp(Round(lab[1]), -128, 127), std::clamp(Round(lab[2]), -128, 127), 0, 0};
            break;
        }
        case CLR_MODEL_REGISTRATION: break;
        // An unknown target returns the original colour, not the half-filled result that already
        // bears the new model.
        default: return color;
    }
    return out;
}
