// The projected axes as the user sets them: the X and Z angles measured
// from the Y axis's sides, the Y angle absolute (90 = up), in degrees, and
// the three axis scales; and their form in a drawing profile, where all
// three angles are absolute directions in millionths of a degree.
#pragma once

#include <array>
#include <optional>

namespace AxonometricAxes {

// Into 0 (included) to 360 (excluded).
double NormalizeDegrees(double degrees);

// The profile's absolute angles of the X, Y and Z angles (no reduction).
std::array<long, 3> ToProfileAngles(double x, double y, double z);
// The X, Y and Z angles of a profile's absolute angles.
std::array<double, 3> FromProfileAngles(const std::array<long, 3>& profile);

// The scales of a true axonometric projection with these X and Z angles,
// each to four decimals; none when the angles admit no such projection.
std::optional<std::array<double, 3>> Scales(double xAngle, double zAngle);

// The X, Y and Z angles that two points of a line drawn along that axis
// give (document coordinates, y up); `yAngle` is the Y angle in force.
double XAngleOfLine(double x1, double y1, double x2, double y2, double yAngle);
double YAngleOfLine(double x1, double y1, double x2, double y2);
double ZAngleOfLine(double x1, double y1, double x2, double y2, double yAngle);

}  // namespace AxonometricAxes
