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
inline constexpr int UNIT_KILOMETERS = 10;
inline constexpr int UNIT_DEGREES = 11;  // angles: values are degrees already
inline constexpr int UNIT_CICEROS = 12;
inline constexpr int UNIT_DIDOTS = 13;
inline constexpr int UNIT_AGATES = 14;
inline constexpr int UNIT_YARDS = 16;

// The precision that asks for whole numbers.
inline constexpr int UNIT_PRECISION_WHOLE = 10000;

// The unit ids offered for `category` (64: page units), ended by -1; the
// units of the table from mile on are known but not offered.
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

// `value` internal units (degrees for UNIT_DEGREES) written in `unit`, without
// the unit's name: rounded half away from zero to `precision` decimals (0 to
// 10; UNIT_PRECISION_WHOLE and anything else outside: none). With `trim` the
// trailing zeros of the decimals are dropped; "-0" is written "0". Empty for
// an unknown unit.
QvoString UNITConvToUnitAndStringEx(double value, int unit, double resolution, int precision, bool trim);
// The same with the zeros trimmed.
QvoString UNITConvToUnitAndString(double value, int unit, double resolution, int precision);

// The engine keeps a resolution as dots per kilometre (dots per inch x
// 100000 / 2.54), rounded half away from zero, and gives dots per inch back
// the same way.
double ResolutionFromDpi(int dpi);
int DpiFromResolution(double resolution);
