// The measuring units the rulers count in: the engine's unit numbers, their
// sizes in internal units (kInternalUnitsPerInch), the pixel at a resolution given
// in pixels per kilometre (any zoom, not only whole dots per inch), names,
// custom units and the decimal separator.
#pragma once

#include "Strings/QvoString.h"

namespace Framework::RulerUnits {

enum : int {
    kInch = 1,
    kMillimetre = 2,
    kPica = 3,
    kPoint = 4,
    kCentimetre = 5,
    kPixel = 6,
    kFoot = 7,
    kMile = 8,
    kMetre = 9,
    kKilometre = 10,
    kCicero = 12,
    kDidot = 13,
    kAgate = 14,
    kYard = 16,
};

// The size of one unit in internal units; 0 for an unknown unit, or for the
// pixel at a resolution that is not positive.
double InternalPerUnit(int unit, double resolution);
// value in `from` units expressed in `to` units (the target first, as the
// engine's conversion is written); 0 when either size is unknown.
double ConvertUnitToUnit(int to, int from, double resolution, double value);
double ConvertUnitToBase(int unit, double resolution, double value);
double ConvertBaseToUnit(int unit, double resolution, double internal);

// Custom units: numbers of their own mapped on another unit.
bool IsValidCustomUnit(int unit);
int CustomUnitMappedUsing(int unit);
// mappedOn 0 removes the unit; false for the number of a built-in unit.
bool SetCustomUnit(int unit, int mappedOn);

// The name the unit label shows ("in", "mm" ...); empty for an unknown unit.
QvoString UnitAsString(int unit);
// The decimal separator of labels (the locale's).
QvoString SeparatorString();

}  // namespace Framework::RulerUnits
