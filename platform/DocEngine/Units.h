// The document's unit of length and the one place that converts to and from
// it. Geometry, rulers, exports and the view's scale all go through here.
#pragma once

// Document units per inch.
inline constexpr double kUnitsPerInch = 96.0;
// Device pixels per inch of a view at 100 %.
inline constexpr double kScreenPixelsPerInch = 96.0;
inline constexpr double kPointsPerInch = 72.0;
inline constexpr double kMillimetresPerInch = 25.4;

namespace DocUnits {

constexpr double FromInches(double inches) { return inches * kUnitsPerInch; }
constexpr double ToInches(double units) { return units / kUnitsPerInch; }
constexpr double FromPoints(double points) { return points * (kUnitsPerInch / kPointsPerInch); }
constexpr double ToPoints(double units) { return units * (kPointsPerInch / kUnitsPerInch); }
constexpr double FromMillimetres(double mm) { return mm * (kUnitsPerInch / kMillimetresPerInch); }
constexpr double ToMillimetres(double units) { return units * (kMillimetresPerInch / kUnitsPerInch); }
// Device pixels of a view at 100 % zoom.
constexpr double FromScreenPixels(double pixels) { return pixels * (kUnitsPerInch / kScreenPixelsPerInch); }
constexpr double ToScreenPixels(double units) { return units * (kScreenPixelsPerInch / kUnitsPerInch); }
// Pixels of an image at `dpi` dots per inch.
constexpr double FromDots(double dots, double dpi) { return dots * (kUnitsPerInch / dpi); }
constexpr double ToDots(double units, double dpi) { return units * (dpi / kUnitsPerInch); }

}  // namespace DocUnits
