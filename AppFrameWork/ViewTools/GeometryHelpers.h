// Point and matrix helpers shared by the hit tests, the text tools and the
// automation objects. Inverses are taken of a copy of the matrix within
// the double-precision epsilon; the argument never changes.
#pragma once

#include <utility>

#include "DocEngine/DrawTypes.h"
#include "Win32/Types.h"

// The tolerance of every inversion here.
inline constexpr double kMatrixInvertTolerance = 2.220446049250313e-16;

// Inverts the matrix in place; false (the matrix unchanged) when its
// determinant is within the tolerance of 0.
bool MatrixInvert(MATRIX& matrix, double tolerance = kMatrixInvertTolerance);
// Maps (x, y) through the matrix.
std::pair<double, double> MatrixTransform(const MATRIX& matrix, double x, double y);

// Maps every point through the inverse matrix in place, rounded to the nearest integer.
void InverseTransformPoints(const MATRIX& matrix, POINT* points, int count);
// Maps the point through the inverse matrix, rounded half away from zero.
void InverseTransformPoint(const MATRIX& matrix, POINT& point);
// The exact image of the point under the inverse matrix.
void InverseTransformPointToVector(const MATRIX& matrix, std::pair<double, double>& out, const POINT& point);
// The angle (radians) of the image of the x axis: the matrix's rotation.
double LineAngleRadians(const MATRIX& matrix);
