#include "Graphics/LensTint.h"

#include <algorithm>
#include <cmath>

namespace {

struct Rgb {
    double r, g, b;
};
Rgb Split(std::uint32_t c) { return {double((c >> 16) & 0xFF), double((c >> 8) & 0xFF), double(c & 0xFF)}; }
std::uint32_t Join(Rgb c) {
    auto byte = [](double v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
    return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}
Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
double Grey(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

// A fully saturated colour of the hue (degrees).
Rgb Hue(double degrees) {
    const double h = std::fmod(std::fmod(degrees, 360) + 360, 360) / 60;
    const double x = 255 * (1 - std::abs(std::fmod(h, 2) - 1));
    switch (static_cast<int>(h)) {
    case 0: return {255, x, 0};
    case 1: return {x, 255, 0};
    case 2: return {0, 255, x};
    case 3: return {0, x, 255};
    case 4: return {x, 0, 255};
    default: return {255, 0, x};
    }
}
double HueOf(Rgb c) {
    const double hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    if (hi == lo) return 0;
    double h = hi == c.r ? (c.g - c.b) / (hi - lo) : hi == c.g ? 2 + (c.b - c.r) / (hi - lo) : 4 + (c.r - c.g) / (hi - lo);
    return std::fmod(h * 60 + 360, 360);
}

}  // namespace

void TNTSetTint(TINT& tint, std::uint32_t color1, int rate, int mode, std::uint32_t color2) {
    tint.mode = mode, tint.rate = rate, tint.color1 = color1 & 0xFFFFFF, tint.color2 = color2 & 0xFFFFFF;
}

void TNTClearTint(TINT& tint) { tint = TINT(); }

std::uint32_t TNTApplyTintToRGB(const TINT& tint, std::uint32_t rgb) {
    const Rgb in = Split(rgb), c1 = Split(tint.color1), c2 = Split(tint.color2);
    const double t = std::clamp(tint.rate, -1000, 1000) / 1000.0;
    const double share = std::clamp(t, 0.0, 1.0);
    switch (tint.mode) {
    case 0:  // the lens colour laid over at the rate's opacity
        return Join(Mix(in, c1, share));
    case 1:  // light added: the lens colour joins what lies beneath
        return Join({in.r + c1.r * share, in.g + c1.g * share, in.b + c1.b * share});
    case 2:  // only the lens colour passes
        return Join(Mix(in, {in.r * c1.r / 255, in.g * c1.g / 255, in.b * c1.b / 255}, share));
    case 3: return Join({255 - in.r, 255 - in.g, 255 - in.b});
    case 4:  // towards white for a positive rate, towards black for a negative one
        return Join(t >= 0 ? Mix(in, {255, 255, 255}, t) : Mix(in, {0, 0, 0}, -t));
    case 5:  // shades of the lens colour: black stays black, white becomes the colour
        return Join(Mix({0, 0, 0}, c1, Grey(in) / 255));
    case 7:  // the lightness as a hue, the rate turning the palette
        return Join(Hue(240 - Grey(in) / 255 * 240 + share * 360));
    case 8:  // the lightness between the two colours
        return Join(Mix(c1, c2, Grey(in) / 255));
    case 9:
    case 10: {  // between the two colours' hues round the wheel, forward or back
        const double from = HueOf(c1);
        double span = std::fmod(HueOf(c2) - from + 360, 360);
        if (tint.mode == 10) span -= 360;
        return Join(Hue(from + span * Grey(in) / 255));
    }
    default: return rgb & 0xFFFFFF;
    }
}
