/*
 * Converts axis angles between the user's form and the profile's, and derives scales and angles
 * from them. The functions share no state. The term y - 90 that recurs is the Y axis's tilt from
 * upright, which turns the X and Z axes along with it.
 */
#include "snapping/ProjectedAxes/AxonometricAxes.h"

#include <cmath>
#include <numbers>

#include "Math/Rounding.h"

namespace AxonometricAxes {

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

// Gives -180 to 180, both included, so 330 becomes -30.
double IntoHalfTurns(double degrees) {
    double a = std::fmod(degrees, 360.0);
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return a;
}

// The sectors of X and Z angle pairs that a projection of the unit cube
// can show (strict bounds).
bool Admits(double a, double c) {
    // No admitted pair contains 90 or -90 itself, so the tangents taken in Scales stay finite.
    const double s = a + c;
    return (a > 0 && c > 0 && s < 90) || (a > 90 && c > 90 && s > 270 && s < 360) ||
           (a < 0 && c < 0 && s > -90) || (a < -90 && c < -90 && s > -360 && s < -270) ||
           (a < 0 && c > 90 && s > 90) || (a > 0 && c < -90 && s < -90) || (a > 90 && c < 0 && s > 90) ||
           (a < -90 && c > 0 && s < -90);
}

double FourDecimals(double value) { return std::floor(value * 10000 + 0.5) / 10000; }

}  // namespace


double NormalizeDegrees(double degrees) {
    if (!std::isfinite(degrees)) return 0;
    double a = std::fmod(degrees, 360.0);
    // A tiny negative remainder plus 360 can round to 360 itself, which the return turns into 0.
    if (a < 0) a += 360;
    return a >= 360 ? 0 : a;
}

// With x = 30, y = 90 and z = 30 the directions are 330, 90 and 210 degrees.
std::array<long, 3> ToProfileAngles(double x, double y, double z) {
    return {Math::RoundToMillionths(((y - 90) + 180 - x) + 180), Math::RoundToMillionths(y), Math::RoundToMillionths((y - 90) + z + 180)};
}

std::array<double, 3> FromProfileAngles(const std::array<long, 3>& profile) {
    const double y = double(profile[1]) / 1e6;
    return {(y - 90) + 180 - double(profile[0]) / 1e6 + 180, y, double(profile[2]) / 1e6 - (y - 90) - 180};
}

std::optional<std::array<double, 3>> Scales(double xAngle, double zAngle) {
    const double a = IntoHalfTurns(xAngle), c = IntoHalfTurns(zAngle);
    if (!Admits(a, c)) return std::nullopt;
    // p is the product of both tangents without its sign. For 30 and 30, p = 1/3 and r = 1/2, and
    // all three scales come to 0.8165, the isometric case.
    const double t1 = std::tan(a / kDegrees), t2 = std::tan((180 - c) / kDegrees);
    const double q = t2 * t2;
    const double p = std::sqrt(t1 * t1 * t2 * t2);
    const double r = p + q == 0 ? 0 : p / (p + q);
    if (!(p >= 0 && p <= 1 && r >= 0 && r <= 1)) return std::nullopt;
    return std::array<double, 3>{FourDecimals(std::sqrt(r * p + (1 - r))), FourDecimals(std::sqrt(1 - p)),
                                 FourDecimals(std::sqrt((1 - r) * p + r))};
}

// Taking x1 - x2 mirrors the line, since X is measured from the left side: with Y upright, a line
// at 150 degrees gives 30.
double XAngleOfLine(double x1, double y1, double x2, double y2, double yAngle) {
    return NormalizeDegrees(std::atan2(y2 - y1, x1 - x2) * kDegrees + (yAngle - 90));
}

double YAngleOfLine(double x1, double y1, double x2, double y2) {
    return NormalizeDegrees(std::atan2(y2 - y1, x2 - x1) * kDegrees);
}

double ZAngleOfLine(double x1, double y1, double x2, double y2, double yAngle) {
    return NormalizeDegrees(std::atan2(y2 - y1, x2 - x1) * kDegrees - (yAngle - 90));
}

}  // namespace AxonometricAxes
