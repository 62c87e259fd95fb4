// A 2x3 affine transform of the plane, in the order of a matrix record:
//   x' = d11*x + d12*y + tx,   y' = d21*x + d22*y + ty.
// The one home of applying, composing and inverting such a transform, for
// the document model's matrix and the feedback layer's logical-to-device
// mapping alike. Made by FromRecord only: six numbers in a row are too easy
// to read in the wrong order.
#pragma once

#include <optional>

#include "Math/Point.h"

namespace Math {

// A transform whose determinant is smaller than this in size (or not finite)
// collapses the plane and has no inverse.
inline constexpr double kSingularDeterminant = 1e-300;

struct Affine {
    double d11 = 1, d12 = 0, tx = 0, d21 = 0, d22 = 1, ty = 0;

    Affine() = default;
    static Affine FromRecord(double d11, double d12, double tx, double d21, double d22, double ty) {
        Affine m;
        m.d11 = d11, m.d12 = d12, m.tx = tx, m.d21 = d21, m.d22 = d22, m.ty = ty;
        return m;
    }

    Point Apply(Point p) const noexcept { return {d11 * p.x + d12 * p.y + tx, d21 * p.x + d22 * p.y + ty}; }
    // The linear part only (for vectors and lengths).
    Point ApplyVector(Point v) const noexcept { return {d11 * v.x + d12 * v.y, d21 * v.x + d22 * v.y}; }
    double Determinant() const noexcept { return d11 * d22 - d12 * d21; }

    // This transform followed by `next`.
    Affine Then(const Affine& next) const noexcept;
    // Null when the transform collapses the plane (see kSingularDeterminant).
    std::optional<Affine> Inverse() const noexcept;

    friend bool operator==(const Affine&, const Affine&) = default;
};

}  // namespace Math
