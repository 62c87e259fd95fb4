// The units of length and the one place that converts between them: the
// document's unit, the engine's internal unit (the settings' lengths), points,
// millimetres, screen pixels and dots. Geometry, rulers, exports and the
// view's scale all go through here; nowhere else writes 96, 72, 25.4 or
// 254000 for a conversion.
#pragma once

// The engine's internal units per inch: the settings (page size, margins,
// grid spacing, ruler units) keep lengths in them.
inline constexpr double kInternalUnitsPerInch = 254000.0;
// Document units per inch: the document's geometry is in internal units too.
inline constexpr double kUnitsPerInch = kInternalUnitsPerInch;
// Device pixels per inch of a view at 100 %, and the density the display's
// logical sizes are given for.
inline constexpr double kScreenPixelsPerInch = 96.0;
// The same in whole dots per inch, for rasters and display metrics.
inline constexpr int kScreenDpi = static_cast<int>(kScreenPixelsPerInch);
inline constexpr double kPointsPerInch = 72.0;
inline constexpr double kMillimetresPerInch = 25.4;

// Internal units of the metric lengths (whole numbers: 10000 to the millimetre).
inline constexpr double kInternalUnitsPerMillimetre = kInternalUnitsPerInch / kMillimetresPerInch;
inline constexpr double kInternalUnitsPerCentimetre = kInternalUnitsPerMillimetre * 10;
inline constexpr double kInternalUnitsPerMetre = kInternalUnitsPerMillimetre * 1000;
inline constexpr double kInternalUnitsPerKilometre = kInternalUnitsPerMetre * 1000;

namespace DocUnits {

constexpr double FromInches(double inches) { return inches * kUnitsPerInch; }
constexpr double ToInches(double units) { return units / kUnitsPerInch; }
constexpr double FromPoints(double points) { return points * (kUnitsPerInch / kPointsPerInch); }
constexpr double ToPoints(double units) { return units * (kPointsPerInch / kUnitsPerInch); }
constexpr double FromMillimetres(double mm) { return mm * (kUnitsPerInch / kMillimetresPerInch); }
constexpr double ToMillimetres(double units) { return units * (kMillimetresPerInch / kUnitsPerInch); }
// Internal units (the settings' lengths).
constexpr double FromInternal(double internal) { return internal * (kUnitsPerInch / kInternalUnitsPerInch); }
constexpr double ToInternal(double units) { return units * (kInternalUnitsPerInch / kUnitsPerInch); }
// Device pixels of a view at 100 % zoom.
constexpr double FromScreenPixels(double pixels) { return pixels * (kUnitsPerInch / kScreenPixelsPerInch); }
constexpr double ToScreenPixels(double units) { return units * (kScreenPixelsPerInch / kUnitsPerInch); }
// Pixels of an image at `dpi` dots per inch.
constexpr double FromDots(double dots, double dpi) { return dots * (kUnitsPerInch / dpi); }
constexpr double ToDots(double units, double dpi) { return units * (dpi / kUnitsPerInch); }

// A view's scale (device pixels per document unit) at a zoom factor
// (1: 100 %, an inch is kScreenPixelsPerInch pixels), and back.
constexpr double ScaleAtZoom(double zoom) { return zoom * (kScreenPixelsPerInch / kUnitsPerInch); }
constexpr double ZoomAtScale(double pixelsPerUnit) { return pixelsPerUnit * (kUnitsPerInch / kScreenPixelsPerInch); }

}  // namespace DocUnits
