/*
 * Computes 0xRRGGBB from a colour by closed formulas, without any profile. ColorToRgb scales the
 * whole-number components to the fractions or degrees a helper expects, and the helpers all end in
 * Pack, which clamps and rounds. HLS is rewritten as HSB, and spot and palette colours as CMYK.
 * Registration, no model and unknown models give 0, which is black.
 */
#include "Colour/ColorSpec.h"

#include <algorithm>
#include <cmath>

namespace {

uint32_t Pack(double r, double g, double b) {
    // Clamping keeps an out-of-range part, as Lab colours outside sRGB produce, from spilling into
    // the bits of its neighbour.
    auto byte = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 255.0))); };
    return (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

uint32_t FromCmyk(double c, double m, double y, double k) {  // 0-1 each
    // Cyan 0.5 with black 0.2 gives red 255 * 0.5 * 0.8 = 102, while green and blue are 204.
    return Pack(255 * (1 - c) * (1 - k), 255 * (1 - m) * (1 - k), 255 * (1 - y) * (1 - k));
}

uint32_t FromHsb(double h, double s, double v) {  // degrees, 0-1, 0-1
    // The two fmod steps bring any hue into 0 up to but not including 360, so the sector is 0-5
    // and fits the table: -30 becomes 330, then 5.5, sector 5.
    h = std::fmod(std::fmod(h, 360) + 360, 360) / 60;
    const int sector = static_cast<int>(h);
    const double f = h - sector, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    const double table[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    return Pack(255 * table[sector][0], 255 * table[sector][1], 255 * table[sector][2]);
}

uint32_t FromHls(double h, double l, double s) {
    const double v = l + s * std::min(l, 1 - l);
    // Black has v = 0 and would divide by zero. Lightness 0.5 at full saturation gives v = 1 and
    // an HSB saturation of 1.
    return FromHsb(h, v == 0 ? 0 : 2 * (1 - l / v), v);
}

// CIE Lab (D50) to sRGB.
uint32_t FromLab(double L, double a, double b) {
    auto f = [](double t) { return t > 6.0 / 29 ? t * t * t : 3 * (6.0 / 29) * (6.0 / 29) * (t - 4.0 / 29); };
    const double fy = (L + 16) / 116;
    const double X = 0.9642 * f(fy + a / 500), Y = f(fy), Z = 0.8249 * f(fy - b / 200);
    const double r = 3.1339 * X - 1.6169 * Y - 0.4906 * Z;
    const double g = -0.9788 * X + 1.9161 * Y + 0.0335 * Z;
    const double bl = 0.0719 * X - 0.2290 * Y + 1.4052 * Z;
    // Negative values take the straight branch, and Pack turns them into 0.
    auto gamma = [](double c) { return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(std::max(c, 0.0), 1 / 2.4) - 0.055; };
    return Pack(255 * gamma(r), 255 * gamma(g), 255 * gamma(bl));
}

}  // namespace

uint32_t ColorToRgb(const CLR_COLORSPEC& clr) {
    const auto& c = clr.components;
    switch (clr.model) {
    case CLR_MODEL_RGB: return Pack(c[0], c[1], c[2]);
    case CLR_MODEL_CMYK: return FromCmyk(c[0] / 100.0, c[1] / 100.0, c[2] / 100.0, c[3] / 100.0);
    case CLR_MODEL_CMYK255: return FromCmyk(c[0] / 255.0, c[1] / 255.0, c[2] / 255.0, c[3] / 255.0);
    case CLR_MODEL_CMY: return Pack(255 - c[0], 255 - c[1], 255 - c[2]);
    case CLR_MODEL_HSB: return FromHsb(c[0], c[1] / 100.0, c[2] / 100.0);
    case CLR_MODEL_HLS: return FromHls(c[0], c[1] / 100.0, c[2] / 100.0);
    case CLR_MODEL_GREY: return Pack(c[0], c[0], c[0]);
    case CLR_MODEL_LAB: return FromLab(c[0], c[1], c[2]);
    case CLR_MODEL_YIQ:
        return Pack(c[0] + 0.956 * c[1] + 0.621 * c[2], c[0] - 0.272 * c[1] - 0.647 * c[2], c[0] - 1.106 * c[1] + 1.703 * c[2]);
    case CLR_MODEL_REGISTRATION: return 0;
    case CLR_MODEL_SPOT:
    case CLR_MODEL_PALETTE: {
        // The named colour's CMYK, lightened by its tint.
        const double tint = std::clamp(c[0], 0, 100) / 100.0;
        // Tint 50 with cyan 80 gives 0.4 cyan; tint 0 gives white.
        return FromCmyk(tint * c[1] / 100.0, tint * c[2] / 100.0, tint * c[3] / 100.0, tint * c[4] / 100.0);
    }
    default: return 0;
    }
}
