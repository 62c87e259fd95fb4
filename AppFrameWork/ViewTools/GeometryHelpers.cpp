#include "AppFrameWork/ViewTools/GeometryHelpers.h"

#include <cmath>

namespace {

int RoundHalfAway(double value) { return static_cast<int>(value < 0 ? value - 0.5 : value + 0.5); }

// The inverse of a copy; the copy as it was when it cannot be inverted.
MATRIX InverseOf(const MATRIX& matrix) {
    MATRIX inverse = matrix;
    MatrixInvert(inverse);
    return inverse;
}

}  // namespace

bool MatrixInvert(MATRIX& m, double tolerance) {
    // x' = a x + c y + e, y' = b x + d y + f.
    const double det = m.a * m.d - m.b * m.c;
    if (std::fabs(det) <= tolerance) return false;
    const MATRIX inv{m.d / det, -m.b / det, -m.c / det, m.a / det, (m.c * m.f - m.d * m.e) / det,
                     (m.b * m.e - m.a * m.f) / det};
    m = inv;
    return true;
}

std::pair<double, double> MatrixTransform(const MATRIX& m, double x, double y) {
    return {m.a * x + m.c * y + m.e, m.b * x + m.d * y + m.f};
}

void InverseTransformPoints(const MATRIX& matrix, POINT* points, int count) {
    if (!points) return;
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
    // The image of the x axis is (a, b) in this matrix's naming.
    return std::atan2(matrix.b, matrix.a);
}
