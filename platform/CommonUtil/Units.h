// The unit table of the utilities: unit ids, their names and their size in
// the engine's internal length unit (kInternalUnitsPerInch, Math/Units.h),
// and the engine's resolution values.
#pragma once

#include <vector>

#include "Math/Units.h"
#include "Strings/QvoString.h"

inline constexpr int UNIT_INCHES = 1;
inline constexpr int UNIT_MILLIMETERS = 2;
inline constexpr int UNIT_PICAS = 3;
inline constexpr int UNIT_POINTS = 4;
inline constexpr int UNIT_CENTIMETERS = 5;
inline constexpr int UNIT_PIXELS = 6;
inline constexpr int UNIT_FEET = 7;
inline constexpr int UNIT_MILES = 8;  // not offered for pages
inline constexpr int UNIT_METERS = 9;

// The unit ids offered for `category` (64: page units), ended by -1.
std::vector<int> UNITGetUnitArray(int category);
// Form 1: the short name ("in"); form 4: the long name ("inches"). Empty for
// an unknown unit.
QvoString UNITGetUnitAsString(int unit, int form);
bool UNITIsKnownUnit(int unit);
// Internal units of `value` in `unit`; a pixel is 1/dpi inch at the engine
// resolution `resolution`. 0 for an unknown unit.
double UNITConvertUnitToBase(int unit, double resolution, double value);
// `value` internal units expressed in `unit`.
double UNITConvertBaseToUnit(int unit, double resolution, double value);

// The engine keeps a resolution as dots per kilometre (dots per inch x
// 100000 / 2.54), rounded half away from zero, and gives dots per inch back
// the same way.
double ResolutionFromDpi(int dpi);
int DpiFromResolution(double resolution);
