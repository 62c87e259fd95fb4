/*
 * Maps points through a matrix or its inverse, and reads a matrix's rotation. The point functions
 * go through InverseOf, which ignores MatrixInvert's result: with a matrix that cannot be
 * inverted, points are mapped through the matrix itself and the caller is not told.
 */
#include "AppFrameWork/ViewTools/GeometryHelpers.h"

#include <cmath>
#include "Math/Rounding.h"

namespace {

using Math::RoundHalfAway;

// The inverse of a copy; the copy as it was when it cannot be inverted.
MATRIX InverseOf(const MATRIX& matrix) {
    MATRIX inverse = matrix;
    MatrixInvert(inverse);
    return inverse;
}

}  // namespace

bool MatrixInvert(MATRIX& m, double tolerance) {
    // The test is on the absolute determinant, so mirroring matrices with a negative one are
    // accepted.
    if (std::fabs(m.Determinant()) <= tolerance) return false;
    const std::optional<MATRIX> inverse = m.Inverse();
    if (!inverse) return false;
    m = *inverse;
    return true;
}

std::pair<double, double> MatrixTransform(const MATRIX& m, double x, double y) {
    return {m.ApplyX(x, y), m.ApplyY(x, y)};
}

void InverseTransformPoints(const MATRIX& matrix, POINT* points, int count) {
    if (!points) return;
    // Inverted once for the whole array, before any point is overwritten.
    const MATRIX inverse = InverseOf(matrix);
    for (int i = 0; i < count; ++i) {
        auto [x, y] = MatrixTransform(inverse, points[i].x, points[i].y);
        points[i] = POINT{RoundHalfAway(x), RoundHalfAway(y)};
    }
}

void InverseTransformPoint(const MATRIX& matrix, POINT& point) { InverseTransformPoints(matrix, &point, 1); }

void InverseTransformPointToVector(const MATRIX& matrix, std::pair<double, double>& out, const POINT& point) {
    out = MatrixTransform(InverseOf(matrix), point.x, point.y);
}

double LineAngleRadians(const MATRIX& matrix) {
    // The image of the x axis is (d11, d21).
    return std::atan2(matrix.d21, matrix.d11);
}
