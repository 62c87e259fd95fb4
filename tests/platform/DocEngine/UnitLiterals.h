// Fixture lengths written as a user sees them, in document units: screen
// pixels at 100 % (`_px`) and inches (`_in`). Tests that place objects by
// what shows on screen stay true whatever kUnitsPerInch is.
#pragma once

#include "Math/Units.h"

namespace unit_literals {

constexpr double operator""_px(unsigned long long pixels) { return DocUnits::FromScreenPixels(double(pixels)); }
constexpr double operator""_px(long double pixels) { return DocUnits::FromScreenPixels(double(pixels)); }
constexpr double operator""_in(unsigned long long inches) { return DocUnits::FromInches(double(inches)); }
constexpr double operator""_in(long double inches) { return DocUnits::FromInches(double(inches)); }

}  // namespace unit_literals
