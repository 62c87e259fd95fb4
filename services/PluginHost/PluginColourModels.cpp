#include "services/PluginHost/PluginColourModels.h"

#include <algorithm>
#include <cmath>

namespace PluginColourModels {

namespace {

int Clamp(double value) { return static_cast<int>(std::lround(std::clamp(value, 0.0, 255.0))); }

double Linear(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
int Gamma(double linear) {
    linear = std::clamp(linear, 0.0, 1.0);
    return Clamp(255.0 * (linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055));
}

// D65 white.
constexpr double kWhiteX = 0.95047, kWhiteY = 1.0, kWhiteZ = 1.08883;

void RgbToXyz(const Components& rgb, double& x, double& y, double& z) {
    const double r = Linear(rgb[0]), g = Linear(rgb[1]), b = Linear(rgb[2]);
    x = 0.4124 * r + 0.3576 * g + 0.1805 * b;
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    z = 0.0193 * r + 0.1192 * g + 0.9505 * b;
}
Components XyzToRgb(double x, double y, double z) {
    return {Gamma(3.2406 * x - 1.5372 * y - 0.4986 * z), Gamma(-0.9689 * x + 1.8758 * y + 0.0415 * z),
            Gamma(0.0557 * x - 0.2040 * y + 1.0570 * z), 0};
}
double LabF(double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; }
double LabInverse(double t) { return t * t * t > 0.008856 ? t * t * t : (t - 16.0 / 116.0) / 7.787; }

Components HueToRgb(double hue, double chroma, double minimum) {
    const double h = std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0) / 60.0;
    const double x = chroma * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (h < 1) r = chroma, g = x;
    else if (h < 2) r = x, g = chroma;
    else if (h < 3) g = chroma, b = x;
    else if (h < 4) g = x, b = chroma;
    else if (h < 5) r = x, b = chroma;
    else r = chroma, b = x;
    return {Clamp((r + minimum) * 255), Clamp((g + minimum) * 255), Clamp((b + minimum) * 255), 0};
}

int HueOf(double r, double g, double b, double max, double delta) {
    if (delta <= 0) return 0;
    double hue;
    if (max == r) hue = 60 * std::fmod((g - b) / delta, 6.0);
    else if (max == g) hue = 60 * ((b - r) / delta + 2);
    else hue = 60 * ((r - g) / delta + 4);
    if (hue < 0) hue += 360;
    return static_cast<int>(std::lround(hue)) % 360;
}

}  // namespace

bool IsValidSpace(int space) noexcept { return space >= RGB && space <= XYZ; }

Components ToRGB(int space, const Components& c) noexcept {
    switch (space) {
        case RGB: return {c[0], c[1], c[2], 0};
        case HSB: {
            const double v = c[2] / 255.0, s = c[1] / 255.0, chroma = v * s;
            return HueToRgb(c[0], chroma, v - chroma);
        }
        case CMYK: {
            const double k = c[3] / 255.0;
            return {Clamp(255 * (1 - c[0] / 255.0) * (1 - k)), Clamp(255 * (1 - c[1] / 255.0) * (1 - k)),
                    Clamp(255 * (1 - c[2] / 255.0) * (1 - k)), 0};
        }
        case Lab: {
            const double l = c[0] * 100.0 / 255.0, a = c[1] - 128.0, bb = c[2] - 128.0;
            const double fy = (l + 16) / 116, fx = fy + a / 500, fz = fy - bb / 200;
            return XyzToRgb(kWhiteX * LabInverse(fx), kWhiteY * LabInverse(fy), kWhiteZ * LabInverse(fz));
        }
        case Gray: return {c[0], c[0], c[0], 0};
        case HSL: {
            const double l = c[2] / 255.0, s = c[1] / 255.0, chroma = (1 - std::fabs(2 * l - 1)) * s;
            return HueToRgb(c[0], chroma, l - chroma / 2);
        }
        case XYZ: return XyzToRgb(c[0] / 255.0, c[1] / 255.0, c[2] / 255.0);
        default: return {0, 0, 0, 0};
    }
}

Components FromRGB(int space, const Components& rgb) noexcept {
    const double r = rgb[0] / 255.0, g = rgb[1] / 255.0, b = rgb[2] / 255.0;
    const double max = std::max({r, g, b}), min = std::min({r, g, b}), delta = max - min;
    switch (space) {
        case RGB: return {rgb[0], rgb[1], rgb[2], 0};
        case HSB: return {HueOf(r, g, b, max, delta), max > 0 ? Clamp(255 * delta / max) : 0, Clamp(255 * max), 0};
        case CMYK: {
            const double k = 1 - max;
            if (k >= 1) return {0, 0, 0, 255};
            return {Clamp(255 * (1 - r - k) / (1 - k)), Clamp(255 * (1 - g - k) / (1 - k)),
                    Clamp(255 * (1 - b - k) / (1 - k)), Clamp(255 * k)};
        }
        case Lab: {
            double x, y, z;
            RgbToXyz(rgb, x, y, z);
            const double fx = LabF(x / kWhiteX), fy = LabF(y / kWhiteY), fz = LabF(z / kWhiteZ);
            return {Clamp((116 * fy - 16) * 255.0 / 100.0), Clamp(500 * (fx - fy) + 128), Clamp(200 * (fy - fz) + 128), 0};
        }
        case Gray: return {Clamp(0.299 * rgb[0] + 0.587 * rgb[1] + 0.114 * rgb[2]), 0, 0, 0};
        case HSL: {
            const double l = (max + min) / 2;
            const double s = delta <= 0 ? 0 : delta / (1 - std::fabs(2 * l - 1));
            return {HueOf(r, g, b, max, delta), Clamp(255 * s), Clamp(255 * l), 0};
        }
        case XYZ: {
            double x, y, z;
            RgbToXyz(rgb, x, y, z);
            return {Clamp(255 * x), Clamp(255 * y), Clamp(255 * z), 0};
        }
        default: return {0, 0, 0, 0};
    }
}

}  // namespace PluginColourModels
